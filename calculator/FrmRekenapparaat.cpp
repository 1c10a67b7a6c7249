/*
 * Builds and runs the two calculator windows, each on its own Berekening. The constructor places
 * the pictures, the variant's left panel, the display, and the digit, operation, "=", Wissen and
 * Sluiten keys. Every key handler passes the key to the Berekening, and toonBerekening then copies
 * its display, sign, font size and usable keys onto the controls. registerWindows registers one
 * factory for each entry of uitvoeringen.
 */
#include "calculator/FrmRekenapparaat.h"

#include "calculator/Geluid.h"
#include "calculator/Overdracht.h"
#include "drawing/Kleuren.h"

#include "platform/core/Folders.h"

#include <QFrame>
#include <array>

using namespace platform;

namespace calculator {
namespace {

const QColor toetsKleur(0xE0, 0xE0, 0xE0);
const QColor wissenKleur(0xFF, 0xC0, 0x80);
const QColor getalKleur(0xC0, 0x00, 0x00);

struct Plaats {
    int left, top;
};
// By digit, and by operation code.
constexpr std::array<Plaats, 10> cijferPlaatsen{{
    {3960, 5040},
    {3960, 4080}, {4920, 4080}, {5880, 4080},
    {3960, 3120}, {4920, 3120}, {5880, 3120},
    {3960, 2160}, {4920, 2160}, {5880, 2160},
}};
// Indexed by Bewerking: Plus at the top and Gedeeld at the bottom, in one column to the right of
// the digits.
constexpr std::array<Plaats, 4> operatorPlaatsen{{{7080, 2160}, {7080, 3120}, {7080, 4080}, {7080, 5040}}};
// On the bottom row with 0, under the column of 9, 6 and 3.
constexpr Plaats uitkomstPlaats{5880, 5040};

Label& uitleg(Window& w, const char* naam, const char* tekst)
{
    return w.add<Label>(naam).transparent().arial(20.25, true).foreColor(kleur::donkerblauw).caption(tekst);
}

Label& getal(Window& w, const QString& naam)
{
    return w.add<Label>(naam).transparent().arial(27.75, true).foreColor(getalKleur).caption("0");
}

// The exercise's four digits and the number to find.
void paneelReeksen(Window& w)
{
    uitleg(w, "Label4", "dit zijn de cijfers uit de oefening :").place(240, 480, 3375, 1095);
    for (int i = 0; i < 4; ++i)
        getal(w, QStringLiteral("lblCijfer%1").arg(i + 1)).place(600 + 720 * i, 1680, 375, 615);
    uitleg(w, "Label1", "het getal dat je moet vinden is :").place(240, 2400, 3255, 975);
    getal(w, "lblGetal").centred().place(1320, 3480, 975, 615);
}

// Emptied by the opener; txtKeuze names the opener.
void paneelZoeken(Window& w)
{
    uitleg(w, "lblGetal2", "zoek de uitkomst van :").centred().place(480, 480, 2895, 975);
    getal(w, "lblGetal").centred().place(600, 1560, 2625, 2145);
    w.add<TextBox>("txtKeuze").value("0").hidden();
}

// The first variant takes one digit per number, shows the exercise's digits and reports nothing.
// The second takes any number of digits, shows the number to find and reports its use after each
// "=".
const std::array<Uitvoering, 2> uitvoeringen{{
    {frmRekenapparaat, 13545, 9930, Berekening::Getallen::EenCijfer, paneelReeksen, false},
    {frmRekenapparaat2, 11880, 9240, Berekening::Getallen::Onbeperkt, paneelZoeken, true},
}};

Button& toets(Window& w, const QString& naam, int index, Plaats p, const QString& tekst)
{
    // Every key starts disabled; toonBerekening, called from load, enables the keys from the
    // Berekening's Toetsen.
    return w.add<Button>(naam, index).place(p.left, p.top, 735, 720).face(toetsKleur).arial(27.75, true)
        .caption(tekst).disabled();
}

} // namespace

FrmRekenapparaat::FrmRekenapparaat(const Uitvoering& uitvoering)
    : Window(uitvoering.naam), uitvoering_(uitvoering), berekening_(uitvoering.getallen)
{
    setCaption("   DE TALLIMORE - REKENAPPARAATJE");
    setDesignSize(uitvoering.breedte, uitvoering.hoogte);
    setBackColor(kleur::perzik);

    add<Picture>("imgTallimore").place(3720, 480, 4335, 6495).stretch();
    add<Picture>("imgEinde").place(600, 4320, 2775, 3975).stretch();
    add<Picture>("imgEinde2").place(8160, 120, 3735, 8175).stretch();
    add<Picture>("imgEinde3").place(4080, 7080, 3615, 1215).stretch();

    // Called through the variant, so both windows share the rest of this layout.
    uitvoering.linkerPaneel(*this);

    auto& lblDisplay = add<Label>("lblDisplay").place(3960, 1320, 3375, 615).arial(24, true)
        .foreColor(kleur::donkerblauw).backColor(kleur::lichtgeel).caption("0");
    lblDisplay.setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblDisplay.setFrameStyle(QFrame::Box | QFrame::Plain);
    // A long fraction is drawn smaller rather than losing its first digits.
    lblDisplay.shrinksToFit();
    // The hidden box holds the display text, and its onChange copies that text to the visible
    // label, which is captured by reference and owned by the window.
    add<TextBox>("txtDisplay").value("0").hidden().onChange = [this, &lblDisplay] {
        lblDisplay.caption(control<TextBox>("txtDisplay").text());
    };
    add<Label>("lblOperator").transparent().centred().place(7320, 1200, 495, 855).arial(36, true)
        .foreColor(kleur::blauw).caption("=");

    for (int d = 0; d <= 9; ++d)
        toets(*this, "cmdCijfer", d, cijferPlaatsen[d], QString::number(d)).onClick = [this, d] {
            cmdCijfer_Click(d);
        };
    for (int k = Plus; k <= Gedeeld; ++k)
        toets(*this, "cmdOperator", k, operatorPlaatsen[k], Berekening::teken(Bewerking(k))).onClick = [this, k] {
            cmdOperator_Click(k);
        };
    toets(*this, "cmdUitkomst", -1, uitkomstPlaats, "=").onClick = [this] { cmdUitkomst_Click(); };

    auto& cmdWissen = add<Button>("cmdWissen").place(3960, 6000, 1695, 720).face(wissenKleur).arial(20.25)
        .caption("Wissen");
    cmdWissen.onClick = [this] { cmdWissen_Click(); };
    setDefaultButton(&cmdWissen);
    add<Button>("cmdSluiten").place(6120, 6000, 1695, 720).arial(20.25).caption("Sluiten").onClick = [this] {
        cmdSluiten_Click();
    };
}

void FrmRekenapparaat::load()
{
    loadPictures();
    // Puts the Berekening's start state, display 0 with every key usable, onto the keys that were
    // created disabled.
    toonBerekening();
    GeluidWissen = LaadGeluid("whoosh.wav");
    GeluidUitkomst = LaadGeluid("cashregister.wav");
}

void FrmRekenapparaat::loadPictures()
{
    control<Picture>("imgTallimore").load(programFile("Beeld", "rekenmachine.gif"));
    control<Picture>("imgEinde").load(programFile("Beeld", "hond.gif"));
    control<Picture>("imgEinde2").load(programFile("Beeld", "boom2.wmf"));
    control<Picture>("imgEinde3").load(programFile("Beeld", "plantenbak.wmf"));
    // Read once per run; the load takes them from memory.
    LaadGeluid("whoosh.wav");
    LaadGeluid("cashregister.wav");
}

void FrmRekenapparaat::unload()
{
    GeluidWissen.clear();
    GeluidUitkomst.clear();
}

void FrmRekenapparaat::toonBerekening()
{
    control<TextBox>("txtDisplay").setText(berekening_.display());
    // The font size follows the typed length: 24 or 18 points.
    control<Label>("lblDisplay").arial(berekening_.displayPunten(), true);
    control<Label>("lblOperator").caption(berekening_.bewerkingTeken());
    const Toetsen& t = berekening_.toetsen();
    // Digit keys and operation keys are enabled as whole groups, and "=" on its own.
    for (int d = 0; d <= 9; ++d)
        control("cmdCijfer", d)->setEnabled(t.cijfers);
    for (int k = Plus; k <= Gedeeld; ++k)
        control("cmdOperator", k)->setEnabled(t.bewerkingen);
    control("cmdUitkomst")->setEnabled(t.uitkomst);
}

void FrmRekenapparaat::cmdCijfer_Click(int d)
{
    berekening_.cijfer(d);
    toonBerekening();
}

void FrmRekenapparaat::cmdOperator_Click(int k)
{
    berekening_.bewerking(Bewerking(k));
    toonBerekening();
}

void FrmRekenapparaat::cmdUitkomst_Click()
{
    berekening_.uitkomst();
    toonBerekening();
    speelGeluid(GeluidUitkomst);
    // Only the second variant reports its use.
    if (uitvoering_.meldtGebruik)
        MeldGebruik(*this);
}

void FrmRekenapparaat::cmdWissen_Click()
{
    berekening_.wissen();
    toonBerekening();
    speelGeluid(GeluidWissen);
}

void FrmRekenapparaat::cmdSluiten_Click() { Sluiten(*this); }

void registerWindows()
{
    // u refers into uitvoeringen, which has static storage, so each factory builds its window from
    // the entry it was registered with.
    for (const Uitvoering& u : uitvoeringen)
        Windows::registerWindow(u.naam, [&u] { return new FrmRekenapparaat(u); });
}

} // namespace calculator
