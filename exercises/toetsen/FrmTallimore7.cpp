#include "exercises/toetsen/FrmTallimore7.h"
#include "exercises/toetsen/Rij.h"

#include "exercises/toetsen/Toetsen.h"

#include "drawing/Kleuren.h"

#include "platform/numbers/Numbers.h"

using namespace platform;

namespace exercises {
namespace {

const QColor oranje(0xFF, 0xC0, 0x80);

constexpr int wissen = 10;
constexpr int aantalToetsen = 11;

// The keypad as on a calculator: 7 8 9, 4 5 6, 1 2 3, then 0 and "Wissen".
const struct { const char* caption; int x, y, breedte, hoogte; } toets[aantalToetsen] = {
    {"7", 120, 120, 700, 700},   {"8", 960, 120, 700, 700},   {"9", 1800, 120, 700, 700},
    {"4", 120, 960, 700, 700},   {"5", 960, 960, 700, 700},   {"6", 1800, 960, 700, 700},
    {"1", 120, 1800, 700, 700},  {"2", 960, 1800, 700, 700},  {"3", 1800, 1800, 700, 700},
    {"0", 120, 2640, 720, 675},  {"Wissen", 960, 2640, 1560, 660},
};

int strikt(const QString& tekst) { return static_cast<int>(leesGetalStrikt(tekst).value_or(0)); }

} // namespace

FrmTallimore7::FrmTallimore7() : ExerciseWindow(toetsen::rij())
{
    // The instruction in chalk on the board, under the sum: above the board
    // the countdown has the room, beside it the keypad.
    add<Label>("Label1").transparent().centred().place(480, 2400, 5175, 975).arial(15.75, true).foreColor(kleur::wit)
        .caption("Geef het juiste antwoord door op de cijfers te klikken.");
    bouwDisplay();
    bouwToetsen();
    bouwOpties();
    for (const char* naam : {"txtResultaat", "txtBewerking", "txtGemengd"})
        add<TextBox>(naam).place(0, 0, 495, 375).hidden();
    zet("txtResultaat", "0");
    zet("txtBewerking", "1");
    zet("txtGemengd", "0");
    reeks().volgende().onClick = [this] { cmdVolgende_Click(); };
    reeks().controle().onClick = [this] { cmdControle_Click(); };
    reeks().opnieuwKnop().onClick = [this] { cmdOpnieuw_Click(); };
    // The settings, when shown, lie over the keypad.
    instellingen().bovenop();
}

void FrmTallimore7::bouwDisplay()
{
    auto& display = add<Frame>("Frame1").borderless().place(600, 1320, 4155, 1005).backColor(Qt::black);
    auto teken = [&](const char* naam, int x, int breedte, int hoogte, const char* tekst) -> Label& {
        return addTo<Label>(display, naam).place(x, 120, breedte, hoogte).foreColor(kleur::wit)
            .arial(36, true).caption(tekst);
    };
    teken("lblGetal1", 120, 840, 795, "00").alignRight();
    teken("lblBewerking", 1080, 495, 675, "+").centred();
    teken("lblGetal2", 1680, 855, 795, "00").alignLeft();
    teken("lblGelijk", 2640, 465, 555, "=").centred();
    addTo<TextBox>(display, "txtAntwoord").noBorder().centred().place(3120, 120, 975, 780)
        .backColor(Qt::black).foreColor(kleur::wit).arial(36, true).maxLength(2);
}

void FrmTallimore7::bouwToetsen()
{
    auto& cijfers = add<Frame>("fraCijfers").borderless().place(6000, 960, 2610, 3435).backColor(kleur::marine);
    for (int i = 0; i < aantalToetsen; ++i) {
        const auto& t = toets[i];
        auto& knop = addTo<Button>(cijfers, "cmdCijfer", i).place(t.x, t.y, t.breedte, t.hoogte);
        if (i == wissen)
            knop.arial(18, true).face(oranje);
        else
            knop.arial(24, true).face(kleur::grijs);
        knop.caption(t.caption);
        // A key takes no focus: the answer box keeps it, so Enter checks.
        knop.setFocusPolicy(Qt::NoFocus);
        knop.onClick = [this, i] { cmdCijfer_Click(i); };
    }
}

void FrmTallimore7::bouwOpties()
{
    const struct { const char* optie; const char* bewerking; } opties[] = {
        {"opt1", "1"}, {"opt2", "2"}, {"opt3", "3"}, {"opt4", "4"}, {"opt5", nullptr},
    };
    for (const auto& o : opties)
        control<OptionButton>(o.optie).onClick = [this, bewerking = o.bewerking] {
            if (bewerking) {
                zet("txtBewerking", bewerking);
                zet("txtGemengd", "0");
            } else {
                zet("txtGemengd", "1"); // txtBewerking keeps its operation
            }
            Niveau2();
        };
}

TextBox& FrmTallimore7::antwoord() const { return control<TextBox>("txtAntwoord"); }

void FrmTallimore7::Laden()
{
    antwoord().value("").foreColor(kleur::wit);
    tijd().aftellen(false);
}

void FrmTallimore7::Niveau2()
{
    const int vorig = Niveau.isEmpty() ? 0 : strikt(Niveau);
    const int n = toetsen::Niveau2(strikt(tekst("txtBewerking")), isEen("txtGemengd"), vorig);
    Niveau = tekstVan(static_cast<long long>(n));
    score().toonNiveau(Niveau);
}

void FrmTallimore7::TijdInstellen()
{
    tijd().volleTijd();
    ExerciseWindow::TijdInstellen();
}

// --- the keypad -----------------------------------------------------------------

void FrmTallimore7::cmdCijfer_Click(int index)
{
    // No limit here: the box's two characters hold only for the keyboard.
    if (index == wissen)
        antwoord().setText(QString());
    else
        antwoord().setText(antwoord().text() + toets[index].caption);
}

void FrmTallimore7::toetsenAan(bool aan)
{
    for (int i = 0; i < aantalToetsen; ++i)
        control("cmdCijfer", i)->setEnabled(aan);
}

// --- the sum ----------------------------------------------------------------------

void FrmTallimore7::VolgendeOefn()
{
    aan(reeks().controle());
    uit(reeks().volgende());
    toetsenAan(true);
    antwoord().setText(QString());
    const auto bewerking = exercises::Bewerking(strikt(tekst("txtBewerking")));
    const toetsen::Som som = toetsen::VolgendeOefn(bewerking, isEen("txtGemengd"));
    if (isEen("txtGemengd"))
        zet("txtBewerking", tekstVan(static_cast<long long>(som.bewerking)));
    zet("lblGetal1", tekstVan(static_cast<long long>(som.getal1)));
    zet("lblGetal2", tekstVan(static_cast<long long>(som.getal2)));
    zet("lblBewerking", exercises::teken(som.bewerking));
    Uitrekenen();
    geefFocus("txtAntwoord");
}

void FrmTallimore7::Uitrekenen()
{
    zet("txtResultaat", toetsen::Uitrekenen(tekst("lblBewerking"), tekst("lblGetal1"), tekst("lblGetal2"),
                                            tekst("txtResultaat")));
}

void FrmTallimore7::antwoordAfsluiten()
{
    uit(reeks().controle());
    aan(reeks().volgende());
    toetsenAan(false);
}

void FrmTallimore7::cmdControle_Click()
{
    tijd().aftellen(false);
    const bool juist = toetsen::Juist(tekst("txtResultaat"), antwoord().text());
    telling().antwoord(juist);
    oordeel().toon(juist, false);
    antwoord().value(tekst("txtResultaat")).foreColor(juist ? kleur::groen : kleur::rood);
    antwoordAfsluiten();
}

void FrmTallimore7::TijdOm()
{
    tijd().secondenVol();
    oordeel().toon(false, false);
    telling().antwoord(false);
    antwoord().value(tekst("txtResultaat")).foreColor(kleur::rood);
    antwoordAfsluiten();
    tijd().aftellen(false);
}

// --- the series ---------------------------------------------------------------------

void FrmTallimore7::cmdVolgende_Click()
{
    Button& volgende = reeks().volgende();
    const bool start = volgende.caption() == "Starten";
    reeks().zetLopend(true);
    volgende.caption("Volgende");
    zet("txtResultaat", "0");
    antwoord().foreColor(kleur::wit);
    oordeel().wis();
    if (!start)
        reeks().tel();
    if (!reeks().klaar()) {
        VolgendeOefn();
        BerekenResultaat();
        TijdInstellen();
        return;
    }
    reeksEindigt();
    BerekenResultaat();
}

void FrmTallimore7::NieuweReeks()
{
    reeksBegint();
    zet("txtResultaat", "0");
    oordeel().wis();
    VolgendeOefn();
    BerekenResultaat();
}

void FrmTallimore7::cmdOpnieuw_Click()
{
    uit(reeks().opnieuwKnop());
    aan(reeks().controle());
    NieuweReeks();
    TijdInstellen();
}

void FrmTallimore7::InstellenOpenen() { tijd().aftellen(false); }

void FrmTallimore7::InstellenSluiten()
{
    reeks().volgende().caption("Volgende");
    NieuweReeks();
    TijdInstellen();
}

void FrmTallimore7::InvoerBevriezen() { control("fraCijfers")->setEnabled(false); }
void FrmTallimore7::InvoerVrijgeven() { control("fraCijfers")->setEnabled(true); }

} // namespace exercises
