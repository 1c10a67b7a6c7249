#include "calculator/Overdracht.h"

#include "calculator/FrmRekenapparaat.h"

#include "platform/numbers/Numbers.h"

#include <array>

using namespace platform;

namespace calculator {
namespace {

constexpr const char* reeksen = "frmTallimore1";

// The openers of the second calculator, by their code in its txtKeuze.
struct Opener {
    const char* venster;
    int keuze;
    bool aftellen; // has a countdown that stops while the calculator is open
};
constexpr std::array<Opener, 3> openers{{
    {"frmTallimore6", 3, false},
    {"frmTallimore8", 4, false},
    {"frmTallimore9", 6, true},
}};

const Opener* openerNaam(const QString& venster)
{
    for (const Opener& o : openers)
        if (venster == QLatin1String(o.venster))
            return &o;
    return nullptr;
}

const Opener* openerVan(const Window& rekenapparaat2)
{
    const double keuze = leesGetal(rekenapparaat2.control<TextBox>("txtKeuze").text());
    for (const Opener& o : openers)
        if (keuze == o.keuze)
            return &o;
    return nullptr;
}

bool leestAlsEen(const Window& w, const char* tekstvak) { return leesGetal(w.control<TextBox>(tekstvak).text()) == 1; }

Timer& aftelling(const Window& w)
{
    Timer* t = w.timer("tmrTijd");
    if (t == nullptr)
        qFatal("%s has no countdown tmrTijd", qPrintable(w.name()));
    return *t;
}

// While a pyramid is open (txtStart "1") its countdown waits for the calculator.
void aftellenStoppen(Window& opener)
{
    if (leestAlsEen(opener, "txtStart"))
        aftelling(opener).setEnabled(false);
}

// The countdown goes on only where the opening stopped a running one: a
// pyramid still open, no help pause (its "Verder" hidden) and the time limit on.
void aftellenHervatten(Window& opener)
{
    if (leestAlsEen(opener, "txtStart") && opener.control<Button>("cmdPauze").isHidden() && leestAlsEen(opener, "txtTijd"))
        aftelling(opener).setEnabled(true);
}

} // namespace

void RekenapparaatOpenen()
{
    Window* oefening = Windows::find(reeksen);
    if (oefening == nullptr)
        return;
    Window& rekenapparaat = Windows::open(frmRekenapparaat);
    for (int i = 0; i < 4; ++i)
        rekenapparaat.control<Label>(QStringLiteral("lblCijfer%1").arg(i + 1))
            .caption(oefening->control<Button>("lblKeuze", 4 + i).caption());
    rekenapparaat.control<Label>("lblGetal").caption(oefening->control<Label>("lblOpdracht").caption());
    oefening->hide();
}

void Rekenapparaat2Openen(const QString& venster)
{
    const Opener* o = openerNaam(venster);
    Window* oefening = Windows::find(venster);
    if (o == nullptr || oefening == nullptr)
        return;
    if (o->aftellen)
        aftellenStoppen(*oefening);
    Window& rekenapparaat = Windows::open(frmRekenapparaat2);
    rekenapparaat.control<TextBox>("txtKeuze").setText(tekstVan(static_cast<long long>(o->keuze)));
    rekenapparaat.control<Label>("lblGetal").caption(QString());
    rekenapparaat.control<Label>("lblGetal2").caption(QString());
    oefening->hide();
}

void MeldGebruik(const Window& rekenapparaat2)
{
    if (const Opener* o = openerVan(rekenapparaat2))
        if (Window* oefening = Windows::find(o->venster))
            oefening->control<TextBox>("txtRekenapp").setText("1");
}

void Sluiten(Window& rekenapparaat)
{
    if (rekenapparaat.name() == QLatin1String(frmRekenapparaat)) {
        Windows::open(reeksen);
    } else if (const Opener* o = openerVan(rekenapparaat)) {
        Window& oefening = Windows::open(o->venster);
        if (o->aftellen)
            aftellenHervatten(oefening);
    }
    rekenapparaat.closeWindow();
}

} // namespace calculator
