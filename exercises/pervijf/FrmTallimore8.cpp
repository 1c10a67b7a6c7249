/*
 * Runs exercise window 8: five rows of one operation, each with two shown numbers, a sign and a
 * yellow answer box. The chosen operation lives as a number in the hidden txtBewerking, and
 * bewerking() reads it back. VolgendeOefn draws a set for that operation, shows the numbers and
 * keeps the right results both in JuisteAntwoorden and in the hidden lblOplossing labels.
 * Controleer judges all five boxes at once, counts the right ones in the hidden txtResultaat and
 * grades them. Volgende clears that count and moves on through the series until it is done.
 */
#include "exercises/pervijf/FrmTallimore8.h"
#include "exercises/pervijf/Rij.h"

#include "calculator/Overdracht.h"
#include "drawing/Kleuren.h"

#include "platform/numbers/Numbers.h"

using namespace platform;

namespace exercises {
namespace {

// Five rows, matching the five sums of a pervijf::Set and the size of JuisteAntwoorden.
constexpr int rijen = 5;
constexpr int toetsOmhoog = 38, toetsOmlaag = 40;

// Row tops in steps of 720: row 0 at 1200, row 4 at 4080.
int rijTop(int i) { return 1200 + 720 * i; }

// The operation options, "+", "-", "x" and ":": txtBewerking's code is the
// operation's own number.
constexpr std::array<std::pair<const char*, Bewerking>, 4> opties{{
    {"opt5", Bewerking::Plus},
    {"opt6", Bewerking::Min},
    {"opt7", Bewerking::Maal},
    {"opt8", Bewerking::Deel},
}};

} // namespace

FrmTallimore8::FrmTallimore8() : ExerciseWindow(pervijf::rij())
{
    // The five rows; every text in Arial 27.75 bold, dark blue.
    auto rijtekst = [](auto& c) -> auto& { return c.arial(27.75, true).foreColor(kleur::marine); };
    for (int i = 0; i < rijen; ++i) {
        const int y = rijTop(i);
        rijtekst(add<TextBox>("txtGetal1", i).locked().noBorder().alignRight().place(360, y, 735, 615))
            .backColor(kleur::perzik).value("00");
        rijtekst(add<Label>("lblBewerking", i).centred().place(1200, y, 375, 615)).backColor(kleur::perzik)
            .caption("+");
        rijtekst(add<TextBox>("txtGetal2", i).locked().noBorder().place(1680, y, 735, 615))
            .backColor(kleur::perzik).value("00");
        rijtekst(add<Label>("Label3", i).place(2520, y, 330, 660)).backColor(kleur::perzik).caption("=");
        auto& vak = rijtekst(add<TextBox>("txtAntwoord", i).centred().place(3000, y, 735, 705))
                        .backColor(kleur::lichtgeel).maxLength(2);
        // The row index is captured so each box's handlers know which neighbour to move to.
        vak.onKeyDown = [this, i](int toets) { txtAntwoord_KeyDown(i, toets); };
        vak.onKeyUp = [this, i](int toets) { txtAntwoord_KeyUp(i, toets); };
        // The solution labels stay hidden; cmdControle_Click copies their text into the answer
        // boxes.
        rijtekst(add<Label>("lblOplossing", i).place(2280, 8520 + 240 * i, 375, 255)).caption("00").hidden();
    }
    // The numbers are only shown: when the check disables the answer boxes
    // the focus must not land on one and mark its text.
    for (const char* naam : {"txtGetal1", "txtGetal2"})
        for (int i = 0; i < rijen; ++i)
            control(naam, i)->setFocusPolicy(Qt::NoFocus);
    // Tab goes through the answer boxes in row order, top to bottom.
    std::vector<QWidget*> volgorde;
    for (int i = 0; i < rijen; ++i)
        volgorde.push_back(&antwoord(i));
    setTabOrder(volgorde);

    auto instructie = [this](const QString& naam, int index, int x, int y, const char* tekst) {
        add<Label>(naam, index).transparent().autoSize().at(x, y).arial(18, true).foreColor(kleur::donkerblauw)
            .caption(tekst);
    };
    // Index 5 keeps this instruction apart from the five "=" labels, Label3 0 to 4.
    instructie("Label3", 5, 360, 120, "Los de vijf opgaven op.");
    instructie("Label2", -1, 360, 600, "Tik ze in het GELE vakje.");
    instructie("Label1", -1, 4800, 600, "Let op de bewerking !");

    add<TextBox>("txtBewerking").place(0, 0, 495, 375).value("0").hidden();
    add<TextBox>("txtResultaat").place(0, 0, 495, 375).value("0").hidden();

    // Each option button passes its own operation to bewerking_Click.
    for (const auto& [optie, b] : opties)
        control<OptionButton>(optie).onClick = [this, b = b] { bewerking_Click(b); };
    reeks().controle().onClick = [this] { cmdControle_Click(); };
    reeks().volgende().onClick = [this] { cmdVolgende_Click(); };
    reeks().opnieuwKnop().onClick = [this] { cmdOpnieuw_Click(); };
    werkbalk().rekenen().onClick = [this] { calculator::Rekenapparaat2Openen(name()); };
}

void FrmTallimore8::Laden()
{
    // The window opens on code "1" with "+" in every row; if no operation has that code,
    // bewerking() gives none and VolgendeOefn only clears the boxes.
    zet("txtBewerking", "1");
    for (int i = 0; i < rijen; ++i)
        zet("lblBewerking", "+", i);
    oordeel().wis();
    VolgendeOefn();
    geefFocus("txtAntwoord", 0);
}

std::optional<Bewerking> FrmTallimore8::bewerking() const
{
    // Read leniently, then compared with each operation's number in turn; the first match wins.
    const double code = leesGetal(tekst("txtBewerking"));
    for (Bewerking b : bewerkingen)
        if (code == int(b))
            return b;
    return std::nullopt;
}

void FrmTallimore8::bewerking_Click(Bewerking b)
{
    // Choosing an operation stores its number, puts its sign in all five rows, sets the level from
    // it, clears the counters and draws a new set.
    zet("txtBewerking", QString::number(int(b)));
    for (int i = 0; i < rijen; ++i)
        zet("lblBewerking", teken(b), i);
    Niveau2();
    TellersWissen();
    VolgendeOefn();
}

void FrmTallimore8::Niveau2()
{
    // For a code that is no operation, Niveau keeps its old value but is shown again.
    if (bewerking())
        Niveau = tekst("txtBewerking");
    score().toonNiveau(Niveau);
}

void FrmTallimore8::AntwoordenWissen()
{
    for (int i = 0; i < rijen; ++i) {
        zet("lblOplossing", "", i);
        antwoord(i).value("").backColor(kleur::lichtgeel);
    }
}

void FrmTallimore8::VolgendeOefn()
{
    AntwoordenWissen();
    const std::optional<Bewerking> b = bewerking();
    if (!b)
        return;
    const pervijf::Set set = pervijf::VolgendeOefn(*b);
    for (int i = 0; i < rijen; ++i) {
        zet("txtGetal1", tekstVan(static_cast<long long>(set[i].getal1)), i);
        zet("txtGetal2", tekstVan(static_cast<long long>(set[i].getal2)), i);
    }
    // The results from the numbers as they are shown.
    for (int i = 0; i < rijen; ++i) {
        // Read back from the boxes, so the results fit the numbers as shown: a division row of 18
        // and 6 gives 3.
        JuisteAntwoorden[i] = pervijf::Uitkomst(*b, int(leesGetal(tekst("txtGetal1", i))),
                                                int(leesGetal(tekst("txtGetal2", i))));
        zet("lblOplossing", tekstVan(static_cast<long long>(JuisteAntwoorden[i])), i);
    }
}

void FrmTallimore8::cmdControle_Click()
{
    for (int i = 0; i < rijen; ++i) {
        TextBox& vak = antwoord(i);
        vak.setEnabled(false);
        // Leniently: "07" and "7a" are 7, an empty box is 0.
        const bool juist = leesGetal(vak.text()) == JuisteAntwoorden[i];
        vak.backColor(juist ? kleur::lichtgroen : kleur::zalm);
        telling().antwoord(juist);
        if (juist)
            verhoog("txtResultaat");
        // After judging, each box shows the right result, its colour still telling whether the
        // child's answer was right.
        vak.setText(tekst("lblOplossing", i));
    }
    // The count is reset only by ControleWissen, so here it holds this set's right answers: 4
    // gives ZeerGoed.
    oordeel().toonGraad(pervijf::Beoordelen(int(leesGetal(tekst("txtResultaat")))));
    uit(reeks().controle());
    aan(reeks().volgende());
    BerekenResultaat();
}

void FrmTallimore8::antwoordenAan(bool ingeschakeld)
{
    for (int i = 0; i < rijen; ++i)
        antwoord(i).setEnabled(ingeschakeld);
}

void FrmTallimore8::txtAntwoord_KeyDown(int i, int toets)
{
    // At every repeat too, so a held key runs down the boxes.
    if (toets == toetsOmlaag && i < rijen - 1 && antwoord(i + 1).isEnabled())
        setFocus(antwoord(i + 1));
}

void FrmTallimore8::txtAntwoord_KeyUp(int i, int toets)
{
    if (toets == toetsOmhoog && i > 0 && antwoord(i - 1).isEnabled())
        setFocus(antwoord(i - 1));
}

void FrmTallimore8::ControleWissen()
{
    zet("txtResultaat", "0");
    oordeel().wis();
}

void FrmTallimore8::NiveauVerlagen()
{
    // Only after the calculator was used; the flag is then forgotten.
    if (!rekenapparaatGebruikt())
        return;
    // Computed from Niveau, not from the level shown, so repeated use shows at most one below
    // Niveau and never below 0: Niveau "1" shows "0".
    const int lager = int(leesGetal(Niveau)) - 1;
    score().toonNiveau(QString::number(lager < 0 ? 0 : lager));
    rekenapparaatVergeten();
}

void FrmTallimore8::cmdVolgende_Click()
{
    // Boxes back on, last count and grade cleared, level lowered and the series counted; only then
    // is it known whether the series goes on.
    antwoordenAan(true);
    ControleWissen();
    NiveauVerlagen();
    reeks().tel();
    if (!reeks().klaar()) {
        aan(reeks().controle());
        uit(reeks().volgende());
        VolgendeOefn();
    } else {
        // At the series' end no new set is drawn.
        reeksEindigt();
    }
    geefFocus("txtAntwoord", 0);
}

void FrmTallimore8::NieuweReeks()
{
    // The calculator flag is forgotten before the series begins, so earlier use cannot lower the
    // level in the first set.
    rekenapparaatVergeten();
    reeksBegint();
    VolgendeOefn();
    BerekenResultaat();
}

void FrmTallimore8::cmdOpnieuw_Click()
{
    // Resets the series count, then restores the buttons as at the start: Opnieuw off, Controleer
    // on.
    reeks().nulAantal();
    uit(reeks().opnieuwKnop());
    aan(reeks().controle());
    ControleWissen();
    NieuweReeks();
}

void FrmTallimore8::InstellenSluiten()
{
    // Closing the settings starts a new series and puts the buttons and boxes back as they are
    // before any check.
    ControleWissen();
    NieuweReeks();
    antwoordenAan(true);
    aan(reeks().controle());
    uit(reeks().volgende());
    geefFocus("txtAntwoord", 0);
}

} // namespace exercises
