/*
 * Builds the WISSELEN window: five number buttons, the four operation buttons between them, swap
 * arrows under each pair, subtotal labels, and hidden labels that store the puzzle. VolgendeOefn
 * fills the store, target and solution from wisselen::VolgendeOefn and puts the numbers on the
 * buttons. The button captions are the row's state: every swap or operation change reads them
 * back, and Tussentotalen stores the exact subtotals and difference in stand_.
 * BewerkingenControleren then flags steps that go below 0 or leave a fraction. cmdControle_Click
 * judges only from stand_, so stand_ must be recomputed after each change.
 */
#include "exercises/wisselen/FrmTallimore4.h"
#include "exercises/wisselen/Rij.h"

#include "drawing/Kleuren.h"

#include "platform/numbers/Numbers.h"

using namespace platform;

namespace exercises {
namespace {

// These are the left edges of the five number buttons and of the four operation buttons between
// them. lblSubtotaal1 to lblSubtotaal3 reuse getalX[1] to getalX[3], so they sit under numbers 2
// to 4.
constexpr int getalX[] = {360, 1920, 3480, 5040, 6600};
constexpr int bewerkingX[] = {1200, 2760, 4320, 5880};

// The swap arrows, two under each pair of neighbours: caption, left, and the
// left number of the pair they swap (1 to 4).
const struct {
    const char* caption;
    int x;
    int links;
} pijlen[] = {
    {">", 720, 1}, {"<", 1920, 1}, {">", 2280, 2}, {"<", 3480, 2},
    {">", 3840, 3}, {"<", 5040, 3}, {">", 5400, 4}, {"<", 6600, 4},
};

const char* const aftrekkingFout = "Fout ! Deze aftrekking wordt kleiner dan 0 !";
const char* const delingFout = "Fout ! Deze deling is niet geheel !";

// Control names are numbered from 1: getalNaam(1) is cmdGetal1, the leftmost number.
QString getalNaam(int i) { return QStringLiteral("cmdGetal%1").arg(i); }
QString bewerkingNaam(int i) { return QStringLiteral("cmdBewerking%1").arg(i); }
QString subtotaalNaam(int i) { return QStringLiteral("lblSubtotaal%1").arg(i); }

Label& tekstLabel(Window& w, const char* naam, int x, int y, int breedte, int hoogte, QColor kleur,
                  const char* tekst)
{
    return w.add<Label>(naam).transparent().place(x, y, breedte, hoogte).arial(18, true).foreColor(kleur)
        .caption(tekst);
}

} // namespace

FrmTallimore4::FrmTallimore4() : ExerciseWindow(wisselen::rij())
{
    bouwOefening();
    reeks().controle().onClick = [this] { cmdControle_Click(); };
    reeks().volgende().onClick = [this] { cmdVolgende_Click(); };
    reeks().opnieuwKnop().onClick = [this] { NieuweReeks(); };
}

void FrmTallimore4::bouwOefening()
{
    tekstLabel(*this, "Label3", 360, 120, 3015, 495, kleur::donkerblauw, "Probeer het getal");
    // The label is autosized, so its width follows the target's digits; VolgendeOefn uses that
    // width to place lblOpdracht3 after it.
    add<Label>("lblOpdracht").transparent().autoSize().at(3480, 0).arial(27.75, true).foreColor(kleur::rood)
        .caption("0");
    add<Label>("lblOpdracht3").transparent().autoSize().at(3960, 120).arial(18, true)
        .foreColor(kleur::donkerblauw).caption("te vinden.");

    // The number buttons drag, but nothing here takes a drop: pressing them changes nothing.
    for (int i = 1; i <= 5; ++i)
        add<Button>(getalNaam(i)).place(getalX[i - 1], 720, 735, 885).face(kleur::geel).arial(36).caption("0")
            .dragsItself();
    // Each operation button cycles its own sign on click, and its caption is the only record of
    // the chosen operation.
    for (int i = 1; i <= 4; ++i)
        add<Button>(bewerkingNaam(i)).place(bewerkingX[i - 1], 720, 615, 885).face(kleur::groen).arial(36)
            .caption("+").onClick = [this, i] { cmdBewerking_Click(i); };
    add<Label>("label1").transparent().place(7440, 720, 615, 615).arial(36).foreColor(Qt::black).caption("=");
    // The final result sits after the "=" sign, apart from the three subtotals placed under the
    // numbers below.
    add<Label>("lblSubtotaal4").transparent().autoSize().at(8040, 720).arial(36).foreColor(Qt::black)
        .caption("00");

    for (int k = 0; k < 8; ++k) {
        const int links = pijlen[k].links;
        // Both arrows of a pair call cmdWissel_Click with the same left number, so the arrow's
        // direction makes no difference to the swap.
        add<Button>(QStringLiteral("cmdWissel%1").arg(k + 1)).place(pijlen[k].x, k == 0 ? 1665 : 1680, 375, 510)
            .arial(20.25).caption(pijlen[k].caption).onClick = [this, links] { cmdWissel_Click(links); };
    }
    for (int i = 1; i <= 3; ++i)
        add<Label>(subtotaalNaam(i)).transparent().centred().place(getalX[i], 2280, 735, 495).arial(24, true)
            .foreColor(kleur::donkerblauw).caption("00");
    add<Label>("Label7").transparent().place(6600, 2160, 1260, 735).arial(15.75, true)
        .foreColor(kleur::donkerblauw).caption("tussen- totalen");
    add<Line>("Line1").from(6960, 2520, 6000, 2520).pen(kleur::donkerblauw, 5);
    add<Line>("Line2").from(6000, 2520, 6120, 2640).pen(kleur::donkerblauw, 5);
    add<Line>("Line3").from(6000, 2520, 6120, 2400).pen(kleur::donkerblauw, 5);
    add<Label>("lblDelen").transparent().autoSize().at(360, 2760).arial(18, true).foreColor(kleur::rood)
        .caption("00").hidden();

    tekstLabel(*this, "Label4", 360, 3240, 5895, 975, kleur::donkerblauw,
               "Klik op de pijltjes < of > om de getallen van plaats te verwisselen");
    tekstLabel(*this, "Label2", 360, 4200, 6015, 855, kleur::donkergroen,
               "Klik op de bewerking ( + - x : ) om deze te veranderen");
    tekstLabel(*this, "Label6", 360, 5160, 2535, 495, kleur::donkerblauw, "Het verschil is ");
    add<Label>("lblResultaat").transparent().autoSize().at(2880, 5040).arial(24, true)
        .foreColor(kleur::donkerrood).caption("0");
    tekstLabel(*this, "lblAntwoord2", 360, 5640, 3855, 495, kleur::donkerrood, "De juiste oplossing is").hidden();
    add<Label>("lblAntwoord").transparent().autoSize().at(4200, 5520).arial(24, true)
        .foreColor(kleur::donkerblauw).caption("0").hidden();

    // The maker's store: the operation pool, then the five numbers.
    const char* store[] = {"+", "-", "x", ":", "+", "0", "0", "0", "0", "0"};
    // These are the indexed labels lblGetal(0) to lblGetal(9): slots 0 to 4 hold the pool signs,
    // and slots 5 to 9 are filled with each puzzle's numbers.
    for (int i = 0; i < 10; ++i)
        add<Label>("lblGetal", i).caption(store[i]).hidden();
    // A hidden scratch box that cmdWissel_Click uses to hold one caption during a swap.
    add<TextBox>("txtWissel").place(0, 0, 495, 375).hidden();
}

void FrmTallimore4::Laden()
{
    // Volgende is switched off and Controle on, then BerekenResultaat runs before the first puzzle
    // is drawn.
    uit(reeks().volgende());
    aan(reeks().controle());
    BerekenResultaat();
    VolgendeOefn();
}

void FrmTallimore4::VolgendeOefn()
{
    const wisselen::Puzzel p = wisselen::VolgendeOefn();
    for (int i = 0; i < 5; ++i)
        zet("lblGetal", tekstVan(Breuk(p.getallen[i])), 5 + i);
    for (int i = 0; i < 10; ++i)
        setTag(*control("lblGetal", i), p.gemerkt[i] ? "d" : "");
    zet("lblAntwoord", p.oplossing);

    zet("lblOpdracht", tekstVan(Breuk(p.opdracht)));
    const QRect opdracht = twipsOf(*control("lblOpdracht"));
    // lblOpdracht3 is moved 100 twips past the target's right edge: a target at x 3480 that is 600
    // wide puts it at 4180.
    moveTwips(*control("lblOpdracht3"), opdracht.x() + opdracht.width() + 100, twipsOf(*control("lblOpdracht3")).y());

    // The puzzle is counted as soon as it is shown, before any answer.
    reeks().tel();
    GetallenPlaatsen(p);
    // Tussentotalen must follow the placing so that stand_ matches the new captions before any
    // click reads it.
    Tussentotalen();
}

void FrmTallimore4::GetallenPlaatsen(const wisselen::Puzzel& puzzel)
{
    for (int i = 0; i < 5; ++i)
        zet(getalNaam(i + 1), tekstVan(Breuk(puzzel.knoppen[i])));
}

std::array<int, 5> FrmTallimore4::getallen() const
{
    std::array<int, 5> rij{};
    for (int i = 0; i < 5; ++i)
        rij[i] = int(leesGetal(tekst(getalNaam(i + 1))));
    return rij;
}

Bewerking FrmTallimore4::bewerking(int plaats) const
{
    // A caption that names no operation counts as plus.
    return bewerkingVan(tekst(bewerkingNaam(plaats))).value_or(Bewerking::Plus);
}

void FrmTallimore4::Tussentotalen()
{
    std::array<Bewerking, 4> bewerkingen{};
    for (int i = 0; i < 4; ++i)
        bewerkingen[i] = bewerking(i + 1);
    // Exact values, not their texts read back: the same on every machine.
    stand_ = wisselen::Tussentotalen(getallen(), bewerkingen, int(leesGetal(tekst("lblOpdracht"))));
    for (int i = 0; i < 4; ++i)
        zet(subtotaalNaam(i + 1), tekstVan(stand_.subtotalen[i]));
    zet("lblResultaat", tekstVan(stand_.verschil));
}

void FrmTallimore4::BewerkingenControleren()
{
    const std::array<int, 5> rij = getallen();
    auto& melding = control<Label>("lblDelen");
    for (int plaats = 1; plaats <= 4; ++plaats) {
        const Bewerking op = bewerking(plaats);
        if (op != Bewerking::Min && op != Bewerking::Deel)
            continue;
        // The left side of step 1 is the first number; for later steps it is the subtotal before
        // it, taken from stand_, so Tussentotalen must have run first.
        const Breuk l = plaats == 1 ? Breuk(rij[0]) : stand_.subtotalen[plaats - 2];
        const Breuk r = rij[plaats];
        const auto uitkomst = reken(l, op, r);
        // A subtraction is at fault when it goes below 0. A division is at fault when it gives no
        // result or a fraction, such as 7 : 2 = 7/2.
        const bool fout = op == Bewerking::Min ? *uitkomst < Breuk(0) : !uitkomst || !uitkomst->isGeheel();
        if (fout) {
            control<Button>(bewerkingNaam(plaats)).face(kleur::rood);
            melding.caption(op == Bewerking::Min ? aftrekkingFout : delingFout);
            melding.setVisible(true);
        } else {
            melding.caption("");
        }
    }
}

void FrmTallimore4::cmdWissel_Click(int links)
{
    const QString a = getalNaam(links), b = getalNaam(links + 1);
    zet("txtWissel", tekst(a));
    zet(a, tekst(b));
    // The three-step swap through txtWissel exchanges the two captions; then the row is recomputed
    // and checked.
    zet(b, tekst("txtWissel"));
    Tussentotalen();
    BewerkingenControleren();
}

void FrmTallimore4::cmdBewerking_Click(int plaats)
{
    auto& melding = control<Label>("lblDelen");
    melding.caption("");
    melding.setVisible(false);
    auto& knop = control<Button>(bewerkingNaam(plaats));
    knop.face(kleur::groen);
    // The cycle order is + to -, - to x, x to :, and : back to +.
    static const char* const volgende[][2] = {{"+", "-"}, {"-", "x"}, {"x", ":"}, {":", "+"}};
    for (const auto& stap : volgende)
        if (knop.caption() == stap[0]) {
            knop.caption(stap[1]);
            // Without the break, "+" would become "-" and then, on the next row, "x" within the
            // same click.
            break;
        }
    Tussentotalen();
    BewerkingenControleren();
}

void FrmTallimore4::cmdControle_Click()
{
    // The answer is right only when the exact difference is 0.
    const bool juist = stand_.verschil == Breuk(0);
    telling().antwoord(juist);
    oordeel().toon(juist);
    control("lblAntwoord")->setVisible(true);
    control("lblAntwoord2")->setVisible(true);
    uit(reeks().controle());
    aan(reeks().volgende());
    BerekenResultaat();
}

void FrmTallimore4::cmdVolgende_Click()
{
    // While the series has puzzles left, the window is rebuilt with herbouw; after the last one,
    // the series ends.
    if (!reeks().klaar()) {
        herbouw();
        return;
    }
    reeksEindigt();
}

void FrmTallimore4::NieuweReeks()
{
    instellingen().verberg();
    reeksBegint();
    herbouw();
}

} // namespace exercises
