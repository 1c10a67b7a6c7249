/*
 * Runs exercise window 2: the settings pick a level, and each question comes from
 * kiezen::VolgendeOefn. The child answers by clicking one of five buttons. A click, or running out
 * of time, judges the answer, disables the buttons and starts tmrKleur. One second later its tick
 * shows the next question or ends the series. Hidden text boxes hold the settings and the worked
 * answer between these steps, and Niveau holds the level.
 */
#include "exercises/kiezen/FrmTallimore2.h"
#include "exercises/kiezen/Rij.h"

#include "exercises/kiezen/Kiezen.h"
#include "drawing/Kleuren.h"

#include "platform/core/Folders.h"
#include "platform/core/Services.h"
#include "platform/numbers/Numbers.h"

#include <QFontMetrics>
#include <cmath>

using namespace platform;

namespace exercises {
namespace {

// The buttons stand in the screen order 0, 3, 1, 4, 2: the slot of each index.
constexpr int plek[5] = {0, 2, 4, 1, 3};
// Their colours before the first question, by index.
const QColor ontwerpKleur[5] = {kleur::lichtgeel, QColor(0xFF, 0xC0, 0xFF), kleur::perzik, QColor(0xC0, 0xFF, 0xC0),
                                QColor(0xC0, 0xFF, 0xFF)};
// The colours that KleurKnoppen hands round.
const QColor rondKleur[5] = {kleur::geel, kleur::groen, kleur::grijs, QColor(0x00, 0xFF, 0xFF),
                             QColor(0xFF, 0xC0, 0x80)};

// The full caption size of the answer buttons, and the size pasIn starts from.
constexpr double keuzePunten = 48;

// The digit and number options: the box each writes and its value.
struct Instelling {
    const char* optie;
    const char* box;
    const char* waarde;
};
const Instelling cijferOpties[] = {
    {"opt1", "txtAantalCijfers", "1"}, {"opt2", "txtAantalCijfers", "2"}, {"opt3", "txtAantalCijfers", "3"},
    {"opt5", "txtAantalGetallen", "2"}, {"opt4", "txtAantalGetallen", "4"},
};

// A result of three digits is wider than the button at full size: the
// caption's font shrinks until it fits rather than being cut off.
void pasIn(Button& knop)
{
    double punten = keuzePunten;
    knop.arial(punten, true);
    const int ruimte = knop.width() - 8;
    // Shrinks one point at a time while the caption is wider than the button less 8 pixels. It
    // stops at 8 points even if the caption still doesn't fit.
    while (punten > 8 && QFontMetrics(knop.font()).horizontalAdvance(knop.caption()) > ruimte) {
        punten -= 1;
        knop.arial(punten, true);
    }
}

int getal(const QString& tekst) { return int(leesGetalStrikt(tekst).value_or(0)); }

} // namespace

FrmTallimore2::FrmTallimore2() : ExerciseWindow(kiezen::rij())
{
    add<Label>("Label3").transparent().place(360, 120, 7095, 495).arial(18, true).foreColor(kleur::donkerblauw)
        .caption("Klik op de knop met het juiste antwoord.");
    add<Label>("lblOpdracht").transparent().centred().place(480, 1320, 6195, 1125).arial(48, true)
        .foreColor(kleur::donkerblauw).caption("0 + 0 = ?");
    for (int i = 0; i < 5; ++i) {
        // Index i sits at x = 360 + 1320 × its slot: index 1 goes to slot 2, at 3000 twips.
        auto& knop = add<Button>("cmdKeuze", i).place(360 + 1320 * plek[i], 2520, 1215, 1245).arial(keuzePunten, true)
                         .face(ontwerpKleur[i]).caption("0");
        knop.onClick = [this, i] { cmdKeuze_Click(i); };
    }
    // Index 1 stands in the middle slot, so the default button is the centre one.
    setDefaultButton(&control<Button>("cmdKeuze", 1));
    for (const char* naam : {"txtBewerking", "txtAantalCijfers", "txtAantalGetallen", "txtTest", "txtUitkomst"})
        add<TextBox>(naam).place(0, 0, 495, 375).value("0").hidden();
    addTimer("tmrKleur", 1000, false).onTimer = [this] { tmrKleur_Timer(); };

    reeks().starten().onClick = [this] { cmdStarten_Click(); };
    reeks().opnieuwKnop().onClick = [this] { cmdOpnieuw_Click(); };
    control<OptionButton>("opt7").onClick = [this] { opt7_Click(); };
    control<OptionButton>("opt8").onClick = [this] { opt8_Click(); };
    for (const Instelling& s : cijferOpties)
        control<OptionButton>(s.optie).onClick = [this, &s] {
            zet(s.box, s.waarde);
            Niveau2();
        };
}

void FrmTallimore2::Laden()
{
    zet("txtBewerking", "1");
    zet("txtAantalCijfers", "1");
    zet("txtAantalGetallen", "2");
    Niveau = "1";
    // The geometry and centring are restored because OpmaakNiveau changes both for levels 3, 6 and
    // 7.
    setGeometryTwips(*control("lblOpdracht"), 480, 1320, 6195, 1125);
    control<Label>("lblOpdracht").centred();
    keuzes(false);
    tijd().aftellen(false);
}

// Text that isn't a number gives 0, for which OpmaakNiveau and kiezen::VolgendeOefn throw
// std::out_of_range.
int FrmTallimore2::niveau() const { return Niveau.toInt(); }

void FrmTallimore2::keuzes(bool ingeschakeld)
{
    for (int i = 0; i < 5; ++i)
        control("cmdKeuze", i)->setEnabled(ingeschakeld);
}

// --- the settings ---------------------------------------------------------------

void FrmTallimore2::opt7_Click()
{
    for (const char* naam : {"opt1", "opt2", "opt3", "opt4"})
        control(naam)->setEnabled(true);
    zet("txtBewerking", "1");
    Niveau2();
}

void FrmTallimore2::opt8_Click()
{
    // Multiplication forces two numbers with one digit and disables two digits and four numbers.
    // opt3 stays enabled, matching the "x" rows of levels 2 and 8.
    control<OptionButton>("opt8").select();
    control<OptionButton>("opt1").select();
    control<OptionButton>("opt5").select();
    control("opt2")->setEnabled(false);
    control("opt4")->setEnabled(false);
    zet("txtBewerking", "2");
    Niveau2();
}

void FrmTallimore2::Niveau2()
{
    // For example, the settings 1, 3 and 4 give level 6, while a combination with no row leaves
    // Niveau as it was.
    tijd().aftellen(false);
    const int n = kiezen::Niveau2(getal(tekst("txtBewerking")), getal(tekst("txtAantalCijfers")),
                                  getal(tekst("txtAantalGetallen")), niveau());
    Niveau = QString::number(n);
    score().toonNiveau(Niveau);
}

void FrmTallimore2::OpmaakNiveau()
{
    const kiezen::Niveauregel& regel = kiezen::OpmaakNiveau(niveau());
    auto& opdracht = control<Label>("lblOpdracht");
    // For example, level 3 gives a width of 8355 twips, left alignment and jongen2.wmf.
    setGeometryTwips(opdracht, 480, 1320, regel.breedte, 1125);
    if (regel.links)
        opdracht.alignLeft();
    else
        opdracht.centred();
    tallimore().load(programFile("Beeld", regel.plaatje));
}

// --- the series -----------------------------------------------------------------

void FrmTallimore2::cmdStarten_Click()
{
    reeks().zetLopend(true);
    uit(reeks().starten());
    keuzes(true);
    NieuweReeks();
}

void FrmTallimore2::NieuweReeks()
{
    reeksBegint();
    // Nee keeps Opnieuw disabled if the settings close during this series; tmrKleur sets Ja once
    // the series is done.
    reeks().zetOpnieuw(frame::SeriesControl::Opnieuw::Nee);
    tijd().begin();
    keuzes(true);
    TijdInstellen();
    OpmaakNiveau();
    VolgendeOefn();
}

void FrmTallimore2::cmdOpnieuw_Click()
{
    uit(reeks().opnieuwKnop());
    keuzes(true);
    NieuweReeks();
}

void FrmTallimore2::VolgendeOefn()
{
    // The settings icon is disabled while the question and its buttons are rewritten, and enabled
    // again at the end.
    werkbalk().instellen().setEnabled(false);
    oordeel().wis();
    oordeel().kleurWoord(kleur::donkergroen);
    zet("lblOpdracht", "");

    const kiezen::Vraag vraag = kiezen::VolgendeOefn(niveau());
    zet("lblOpdracht", vraag.opdracht);
    for (int i = 0; i < 5; ++i) {
        auto& knop = control<Button>("cmdKeuze", i);
        knop.caption(tekstVan(static_cast<long long>(vraag.keuzes[i])));
        pasIn(knop);
    }
    JuistePlaats = vraag.JuistePlaats;
    zet("txtTest", vraag.test);
    zet("txtUitkomst", vraag.uitkomst);

    KleurKnoppen();
    werkbalk().instellen().setEnabled(true);
}

void FrmTallimore2::KleurKnoppen()
{
    // A random start plus a rotation gives each button a different colour. With start 3, button 3
    // takes rondKleur[0], button 4 takes rondKleur[1] and button 0 takes rondKleur[2].
    const int begin = int(std::floor(Rnd() * 5));
    for (int k = 0; k < 5; ++k)
        control<Button>("cmdKeuze", (begin + k) % 5).face(rondKleur[k]);
}

void FrmTallimore2::cmdKeuze_Click(int index)
{
    tijd().aftellen(false);
    uit(reeks().opnieuwKnop());
    reeks().tel();
    const bool juist = index == JuistePlaats;
    oordeel().toon(juist);
    telling().antwoord(juist);
    control<Label>("lblOpdracht").foreColor(juist ? kleur::donkergroen : kleur::rood);
    if (!juist) {
        foutBericht(tekst("txtUitkomst"));
        oordeel().wis();
    }
    tijd().volleTijd();
    BerekenResultaat();
    // The buttons stay disabled until tmrKleur ticks, so a second click can't be counted for the
    // same question.
    keuzes(false);
    timer("tmrKleur")->setEnabled(true);
}

void FrmTallimore2::tmrKleur_Timer()
{
    control<Label>("lblOpdracht").foreColor(kleur::donkerblauw);
    // The timer disables itself first, so it fires only once per answer.
    timer("tmrKleur")->setEnabled(false);
    if (reeks().klaar()) {
        reeks().zetOpnieuw(frame::SeriesControl::Opnieuw::Ja);
        reeksEindigt();
        keuzes(false);
        return;
    }
    VolgendeOefn();
    tijd().volleTijd();
    keuzes(true);
    tijd().aftellenAlsAan();
}

void FrmTallimore2::TijdOm()
{
    tijd().aftellen(false);
    tijd().secondenVol(); // lblTijd keeps its "0" until the next question
    // Running out of time counts as a wrong answer and takes the same path through tmrKleur as a
    // wrong click.
    reeks().tel();
    telling().antwoord(false);
    BerekenResultaat();
    control<Label>("lblOpdracht").foreColor(kleur::rood);
    keuzes(false);
    oordeel().toon(false);
    foutBericht(tekst("txtUitkomst"));
    oordeel().wis();
    timer("tmrKleur")->setEnabled(true);
}

void FrmTallimore2::InstellenOpenen()
{
    keuzes(false);
    tijd().toonVolleTijd();
    uit(reeks().starten());
    tijd().aftellen(false);
    // Stopping tmrKleur keeps a pending next question from appearing while the settings are open.
    timer("tmrKleur")->setEnabled(false);
    uit(reeks().opnieuwKnop());
}

void FrmTallimore2::InstellenSluiten()
{
    aan(reeks().starten());
    if (reeks().opnieuw() == frame::SeriesControl::Opnieuw::Ja)
        aan(reeks().opnieuwKnop());
    else
        uit(reeks().opnieuwKnop());
    reeks().zetLopend(false);
}

} // namespace exercises
