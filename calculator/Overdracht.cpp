/*
 * Moves the user between an exercise window and its calculator. Window 1 is always reached by its
 * name. A second-calculator opener is found from the code that Rekenapparaat2Openen writes into
 * the calculator's txtKeuze, which MeldGebruik and Sluiten read back, so that text box is the only
 * link to the opener while the calculator is open. An opener hears of opening, use and closing
 * only when its window is an Opener.
 */
#include "calculator/Overdracht.h"

#include "calculator/FrmRekenapparaat.h"
#include "calculator/Opener.h"

#include "platform/numbers/Numbers.h"

#include <array>

using namespace platform;

namespace calculator {
namespace {

constexpr const char* reeksen = "frmTallimore1";

// The openers of the second calculator, by their code in its txtKeuze.
struct OpenerCode {
    const char* venster;
    int keuze;
};
constexpr std::array<OpenerCode, 3> openers{{
    {"frmTallimore6", 3},
    {"frmTallimore8", 4},
    {"frmTallimore9", 6},
}};

// nullptr for a window that has no code, and then Rekenapparaat2Openen does nothing.
const OpenerCode* openerNaam(const QString& venster)
{
    for (const OpenerCode& o : openers)
        if (venster == QLatin1String(o.venster))
            return &o;
    return nullptr;
}

const OpenerCode* openerVan(const Window& rekenapparaat2)
{
    // The text is read as a number and compared with each code, so "4" gives frmTallimore8. Any
    // other text gives nullptr, and then no opener hears of "=" or of closing.
    const double keuze = leesGetal(rekenapparaat2.control<TextBox>("txtKeuze").text());
    for (const OpenerCode& o : openers)
        if (keuze == o.keuze)
            return &o;
    return nullptr;
}

// The opener as the calculator speaks to it.
Opener* alsOpener(Window* venster) { return dynamic_cast<Opener*>(venster); }

} // namespace

void RekenapparaatOpenen()
{
    Window* oefening = Windows::find(reeksen);
    if (oefening == nullptr)
        return;
    Window& rekenapparaat = Windows::open(frmRekenapparaat);
    // i runs from 0 to 3, so lblCijfer1 gets the caption of lblKeuze(4) and lblCijfer4 gets that
    // of lblKeuze(7).
    for (int i = 0; i < 4; ++i)
        rekenapparaat.control<Label>(QStringLiteral("lblCijfer%1").arg(i + 1))
            .caption(oefening->control<Button>("lblKeuze", 4 + i).caption());
    rekenapparaat.control<Label>("lblGetal").caption(oefening->control<Label>("lblOpdracht").caption());
    oefening->hide();
}

void Rekenapparaat2Openen(const QString& venster)
{
    const OpenerCode* o = openerNaam(venster);
    Window* oefening = Windows::find(venster);
    if (o == nullptr || oefening == nullptr)
        return;
    // The opener hears first, so its countdown waits before the calculator shows.
    if (Opener* opener = alsOpener(oefening))
        opener->rekenapparaatOpent();
    Window& rekenapparaat = Windows::open(frmRekenapparaat2);
    // This code leads back to the opener at "=" and on closing.
    rekenapparaat.control<TextBox>("txtKeuze").setText(tekstVan(static_cast<long long>(o->keuze)));
    rekenapparaat.control<Label>("lblGetal").caption(QString());
    rekenapparaat.control<Label>("lblGetal2").caption(QString());
    oefening->hide();
}

void MeldGebruik(const Window& rekenapparaat2)
{
    // Either lookup may fail, and then nothing is reported.
    if (const OpenerCode* o = openerVan(rekenapparaat2))
        if (Opener* opener = alsOpener(Windows::find(o->venster)))
            opener->meldRekenapparaatGebruik();
}

void Sluiten(Window& rekenapparaat)
{
    if (rekenapparaat.name() == QLatin1String(frmRekenapparaat)) {
        Windows::open(reeksen);
    } else if (const OpenerCode* o = openerVan(rekenapparaat)) {
        Window& oefening = Windows::open(o->venster);
        // The opener is shown before it is told, so its countdown goes on once it is visible
        // again.
        if (Opener* opener = alsOpener(&oefening))
            opener->rekenapparaatSluit();
    }
    // The calculator closes last, because openerVan above still reads this window's txtKeuze.
    rekenapparaat.closeWindow();
}

} // namespace calculator
