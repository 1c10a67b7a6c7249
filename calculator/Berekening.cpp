/*
 * Keeps the calculator's state between key presses. cijfer builds the typed number, bewerking
 * applies the pending operation through Bereken and combineer, and uitkomst finishes the
 * calculation. Each key leaves the display, sign, font size and usable keys for the window to
 * read.
 */
#include "calculator/Berekening.h"

#include "platform/numbers/Numbers.h"

#include <cmath>

namespace calculator {

Berekening::Berekening(Getallen getallen) : getallen_(getallen) {}

QString Berekening::teken(Bewerking k)
{
    switch (k) {
    case Plus: return QStringLiteral("+");
    case Min: return QStringLiteral("-");
    case Maal: return QStringLiteral("x");
    case Gedeeld: return QStringLiteral(":");
    case Geen: break;
    }
    return {};
}

// Geen yields b alone, so "=" with no operation pending shows the typed number.
double Berekening::combineer(double a, Bewerking op, double b)
{
    double r = 0;
    switch (op) {
    case Plus: r = a + b; break;
    case Min: r = a - b; break;
    case Maal: r = a * b; break;
    case Gedeeld: r = b == 0 ? 0 : a / b; break;
    case Geen: r = b; break;
    }
    // Also turns -0 into 0.
    return std::isfinite(r) && r != 0 ? r : 0.0;
}

void Berekening::cijfer(int d)
{
    // With one digit per number, the digit keys lock after one digit until an operation key
    // unlocks them.
    if (getallen_ == Getallen::EenCijfer)
        toetsen_.cijfers = false;
    toetsen_.bewerkingen = true;
    // A digit right after "=" starts a fresh calculation instead of extending the result.
    if (naUitkomst_) {
        invoer_.clear();
        display_.clear();
        naUitkomst_ = false;
    }
    const QChar c(u'0' + d);
    if (nieuwGetal_) {
        invoer_ = c;
        nieuwGetal_ = false;
    } else {
        invoer_ += c;
    }
    getal_ = platform::leesGetal(invoer_);
    display_ = invoer_;
    DisplayGrootte();
    toetsen_.uitkomst = true;
}

void Berekening::bewerking(Bewerking k)
{
    // The order is left to right: 2 + 3 x 4 = stores 2 at +, turns 2 + 3 into 5 at x, and gives 5
    // x 4 = 20 at =.
    vorigeBewerking_ = bewerking_;
    bewerking_ = k;
    Bereken();
    getal_.reset();
    nieuwGetal_ = true;
    toetsen_.cijfers = true;
    toetsen_.bewerkingen = false;
    toetsen_.uitkomst = true;
}

void Berekening::Bereken()
{
    if (!totaal_) {
        totaal_ = getal_.value_or(0);
    } else {
        totaal_ = combineer(*totaal_, vorigeBewerking_, getal_.value_or(0));
        toon(*totaal_);
    }
    teken_ = teken(bewerking_);
}

void Berekening::uitkomst()
{
    const double uitkomst = bewerking_ != Geen ? combineer(totaal_.value_or(0), bewerking_, getal_.value_or(0))
                                               : combineer(0, Geen, getal_.value_or(0));
    toon(uitkomst);
    Beginstand();
    WisBewerking();
    naUitkomst_ = true;
    toetsen_ = {true, true, false};
}

void Berekening::wissen()
{
    toetsen_.cijfers = true;
    toetsen_.bewerkingen = true;
    invoer_.clear();
    Beginstand();
    WisBewerking();
    display_ = QStringLiteral("0");
}

void Berekening::Beginstand()
{
    getal_.reset();
    totaal_.reset();
    bewerking_ = Geen;
    vorigeBewerking_ = Geen;
    nieuwGetal_ = true;
}

void Berekening::WisBewerking() { teken_.clear(); }

// Up to 10 typed characters are shown at 24 points, longer input at 18.
void Berekening::DisplayGrootte() { punten_ = invoer_.size() <= 10 ? 24 : 18; }

void Berekening::toon(double getal) { display_ = platform::tekstVan(getal); }

} // namespace calculator
