/*
 * Builds and runs the REEKSEN window: four yellow digit boxes and three green operation boxes in
 * one row, with eight draggable buttons below them (lblKeuze 0 to 3 are operations, 4 to 7 are
 * digits). Each drop goes through lblVak_DragDrop, which fills an empty box when the caption
 * belongs to the right group, and then through Controleren, which works the chain out exactly and
 * gives at most one verdict. Geplaatst counts drops, Gevuld counts filled boxes and oordeel_ holds
 * the verdict. The Volgende and Opnieuw buttons close the calculator window and call herbouw.
 */
#include "exercises/reeksen/FrmTallimore1.h"
#include "exercises/reeksen/Rij.h"

#include "exercises/reeksen/Reeksen.h"

#include "calculator/Overdracht.h"
#include "drawing/Kleuren.h"

#include "platform/core/Window.h"
#include "platform/numbers/Numbers.h"

using namespace platform;

namespace exercises {
namespace {

const QColor lichtgroen(0x80, 0xFF, 0x80); // the operation buttons

// The row of boxes: digit, operation, digit, ... and the buttons below it.
constexpr int cijferX[] = {360, 2040, 3720, 5400};
// Each operation box lies midway between its two digits: 1200 is 360 + 840, half of the 1680 step
// between digit boxes. The buttons below sit 840 apart.
constexpr int bewerkingX[] = {1200, 2880, 4560};
constexpr int knopX[] = {360, 1200, 2040, 2880};

// Adds one line of the task text as a transparent, bold, 18-point, dark-blue label 495 twips high,
// and returns it so the caller can chain more settings.
Label& taakregel(Window& w, const char* naam, int x, int y, int breedte, const char* tekst)
{
    return w.add<Label>(naam).transparent().place(x, y, breedte, 495).arial(18, true)
        .foreColor(kleur::donkerblauw).caption(tekst);
}

} // namespace

// The base is built from the REEKSEN frame row first; then the controls are added, and the series'
// next and again buttons and the toolbar's calculator icon are wired.
FrmTallimore1::FrmTallimore1() : ExerciseWindow(reeksen::rij())
{
    bouwOefening();
    reeks().volgende().onClick = [this] { cmdVolgende_Click(); };
    reeks().opnieuwKnop().onClick = [this] { NieuweReeks(); };
    werkbalk().rekenen().onClick = [] { calculator::RekenapparaatOpenen(); };
}

void FrmTallimore1::bouwOefening()
{
    taakregel(*this, "Label3", 360, 120, 3015, "Probeer het getal");
    add<Label>("lblOpdracht").transparent().autoSize().at(3480, 0).arial(27.75, true).foreColor(kleur::rood)
        .caption("0");
    add<Label>("lblOpdracht3").transparent().autoSize().at(3960, 120).arial(18, true)
        .foreColor(kleur::donkerblauw).caption("te vinden.");

    // Each box accepts drops, and its lambda captures the index, so one handler serves all boxes
    // and knows which one was hit.
    for (int i = 0; i < 4; ++i) {
        auto& vak = add<Label>("lblCijfer", i).place(cijferX[i], 720, 735, 1095).backColor(kleur::helgeel)
            .foreColor(kleur::donkerblauw).border().centred().arial(48, true).caption("0").acceptsDrops();
        vak.onDragDrop = [this, i](QWidget& bron) { lblVak_DragDrop(true, i, bron); };
    }
    for (int i = 0; i < 3; ++i) {
        auto& vak = add<Label>("lblBewerking", i).place(bewerkingX[i], 960, 735, 615).backColor(kleur::groen)
            .foreColor(kleur::donkerblauw).border().centred().arial(26.25).caption("+").acceptsDrops();
        vak.onDragDrop = [this, i](QWidget& bron) { lblVak_DragDrop(false, i, bron); };
    }
    add<Label>("label1").transparent().place(6240, 840, 615, 615).arial(36).foreColor(kleur::donkerblauw)
        .caption("=");
    add<Label>("lblResultaat").transparent().autoSize().at(6840, 720).arial(48, true)
        .foreColor(kleur::donkerblauw).caption("0");

    taakregel(*this, "Label4", 360, 2040, 5175, "Sleep de cijfers hieronder");
    taakregel(*this, "Label2", 360, 2400, 8775, "in het juiste GELE vakje hierboven");
    // The digit buttons take indexes 4 to 7, after the four operation buttons; these are the
    // ranges lblVak_DragDrop checks a dropped caption against.
    for (int i = 0; i < 4; ++i)
        add<Button>("lblKeuze", 4 + i).place(knopX[i], 3000, 735, 885).face(kleur::geel).arial(36).caption("0")
            .dragsItself();
    taakregel(*this, "Label5", 360, 4080, 6975, "Doe hetzelfde met de bewerkingen");
    for (int i = 0; i < 4; ++i) {
        // Operation i takes its caption from knopBewerkingen, with multiplication written as
        // maalteken.
        const QString opschrift = exercises::teken(reeksen::knopBewerkingen[i], reeksen::maalteken);
        // The last two operations get a smaller font, and the fourth button is 15 twips narrower.
        add<Button>("lblKeuze", i).place(knopX[i], 4680, 735, i == 3 ? 600 : 615).face(lichtgroen)
            .arial(i >= 2 ? 26.25 : 36).caption(opschrift).dragsItself();
    }

    // Both answer lines stay hidden until ToonOplossing.
    add<Label>("lblAntwoord2").transparent().place(360, 6840, 4095, 495).arial(18, true)
        .foreColor(kleur::donkerrood).caption("Een juiste oplossing is").hidden();
    add<Label>("lblAntwoord").transparent().autoSize().at(4440, 6720).arial(24, true)
        .foreColor(kleur::donkerblauw).caption("0").hidden();
}

// The window is shown and the series count copied before the calculator appears, and the result's
// red from an earlier wrong verdict is reset. A finished series shows its end state instead of a
// new exercise; oefeningGemaakt_ then stays false, so drops are ignored.
void FrmTallimore1::Laden()
{
    showWindow();
    reeks().kopieerAantal();
    RekenapparaatTonen();
    control<Label>("lblResultaat").foreColor(kleur::donkerblauw);
    Geplaatst = 0;
    if (!reeks().klaar())
        VolgendeOefn();
    else
        reeksEindigt();
    BerekenResultaat();
}

bool FrmTallimore1::RekenapparaatZichtbaar() const
{
    // The calculator shows only while the series' own count reads below 4. A count that doesn't
    // read strictly as a number is taken as 0, so the calculator shows.
    return leesGetalStrikt(reeks().eigenAantal()).value_or(0) < 4;
}

// Empties the seven boxes and restores their colours and borders, shows all eight buttons again,
// writes the drawn digits on lblKeuze(4) to lblKeuze(7) and stores each button's mark in its tag.
// The operation captions stay as they were built.
void FrmTallimore1::VolgendeOefn()
{
    const reeksen::Oefening o = reeksen::VolgendeOefn();
    for (int i = 0; i < 4; ++i)
        control<Label>("lblCijfer", i).caption("").backColor(kleur::helgeel).foreColor(kleur::donkerblauw).border();
    for (int i = 0; i < 3; ++i)
        control<Label>("lblBewerking", i).caption("").backColor(kleur::groen).foreColor(kleur::donkerblauw).border();
    for (int i = 0; i < 8; ++i)
        aan("lblKeuze", i);
    for (int i = 0; i < 4; ++i)
        zet("lblKeuze", tekstVan(static_cast<long long>(o.cijfers[i])), 4 + i);
    for (int i = 0; i < 8; ++i)
        setTag(*control("lblKeuze", i), o.gemerkt[i] ? "d" : "");
    zet("lblAntwoord", o.oplossing);

    // lblOpdracht sizes itself to the target, so the rest of the sentence moves to 100 twips past
    // its right edge: at x 3480 with width 600 it moves to 4180.
    zet("lblOpdracht", tekstVan(static_cast<long long>(o.opdracht)));
    const QRect opdracht = twipsOf(*control("lblOpdracht"));
    moveTwips(*control("lblOpdracht3"), opdracht.x() + opdracht.width() + 100, twipsOf(*control("lblOpdracht3")).y());

    // Only a made exercise opens the boxes to drops.
    reeks().tel();
    oefeningGemaakt_ = true;
}

// A drop is placed only if the dragged caption equals one of the four buttons of its group and the
// box is still empty. A placed button is disabled and hidden so it can't be used twice. Every
// drop, placed or not, counts in Geplaatst.
void FrmTallimore1::lblVak_DragDrop(bool cijfer, int index, QWidget& bron)
{
    if (!oefeningGemaakt_)
        return;
    const QString teken = textOf(bron);
    bool past = false;
    // For a digit the loop runs over buttons 4 to 7, for an operation over 0 to 3.
    for (int i = cijfer ? 4 : 0, eind = i + 4; i < eind; ++i)
        past = past || teken == tekst("lblKeuze", i);
    const QString vak = cijfer ? "lblCijfer" : "lblBewerking";
    if (past && tekst(vak, index).isEmpty()) {
        zet(vak, teken, index);
        bron.setEnabled(false);
        bron.setVisible(false);
    }
    ++Geplaatst;
    Controleren();
}

void FrmTallimore1::Controleren()
{
    std::array<int, 4> cijfers{};
    std::array<std::optional<Bewerking>, 3> bewerkingen{};
    for (int i = 0; i < 4; ++i)
        cijfers[i] = int(leesGetal(tekst("lblCijfer", i)));
    for (int i = 0; i < 3; ++i)
        bewerkingen[i] = bewerkingVan(tekst("lblBewerking", i), reeksen::maalteken);
    // Exactly: a chain that reaches its target through a fraction is right.
    Waarde = reeksen::Uitrekenen(cijfers, bewerkingen);
    zet("lblResultaat", tekstVan(Waarde));

    // Judged only while no verdict has been given. Gevuld counts the filled boxes only when the
    // value equals the target, so a full row with a wrong value leaves it at 0.
    if (!oordeel_) {
        Gevuld = 0;
        if (Breuk(static_cast<long long>(leesGetal(tekst("lblOpdracht")))) == Waarde) {
            for (int i = 0; i < 4; ++i)
                Gevuld += !tekst("lblCijfer", i).isEmpty();
            for (int i = 0; i < 3; ++i)
                Gevuld += !tekst("lblBewerking", i).isEmpty();
        }
        // Seven filled boxes that reach the target are right. Otherwise the seventh drop, even a
        // rejected one, ends the exercise as wrong.
        if (Gevuld == 7)
            beoordeel(true);
        else if (Geplaatst == 7)
            beoordeel(false);
    }
    BerekenResultaat();
}

// Stores the verdict so Controleren judges no more, then counts and shows it. A wrong result turns
// red, and in either case the solution and the next button are shown.
void FrmTallimore1::beoordeel(bool juist)
{
    oordeel_ = juist;
    if (juist) {
        // The chain becomes a written sum.
        for (int i = 0; i < 4; ++i)
            control<Label>("lblCijfer", i).backColor(kleur::perzik).foreColor(kleur::donkerblauw).border(false);
        for (int i = 0; i < 3; ++i)
            control<Label>("lblBewerking", i).backColor(kleur::perzik).foreColor(kleur::donkerblauw).border(false);
    }
    telling().antwoord(juist);
    oordeel().toon(juist);
    if (!juist)
        control<Label>("lblResultaat").foreColor(kleur::rood);
    ToonOplossing();
}

void FrmTallimore1::ToonOplossing()
{
    control("lblAntwoord2")->setVisible(true);
    control("lblAntwoord")->setVisible(true);
    aan(reeks().volgende());
}

// Closes the calculator window, then calls herbouw for the next exercise.
void FrmTallimore1::cmdVolgende_Click()
{
    Windows::close("frmRekenapparaat");
    herbouw();
}

// Hides the settings and starts a new series, then does the same close and herbouw as
// cmdVolgende_Click.
void FrmTallimore1::NieuweReeks()
{
    instellingen().verberg();
    reeksBegint();
    Windows::close("frmRekenapparaat");
    herbouw();
}

// Choosing a length, through LengteGekozen, starts a new series.
void FrmTallimore1::AantalOefnInstellen() { NieuweReeks(); }

} // namespace exercises
