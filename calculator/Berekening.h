#pragma once
// The arithmetic of the calculator windows, without a window: keys go in; the
// display text, the sign of the pending operation, the display's font size
// and the usable keys come out. Evaluates strictly from left to right: every
// operation key first applies the operation that was pending.
#include <QString>
#include <optional>

namespace calculator {

// The operation keys, by their index in the key array.
enum Bewerking { Geen = -1, Plus = 0, Min = 1, Maal = 2, Gedeeld = 3 };

// Which keys can be pressed; "Wissen" and "Sluiten" always can.
struct Toetsen {
    bool cijfers = true;
    bool bewerkingen = true;
    bool uitkomst = true; // "="
    bool operator==(const Toetsen&) const = default;
};

class Berekening {
public:
    // One digit per number (the first calculator) or any number of digits.
    enum class Getallen { EenCijfer, Onbeperkt };
    explicit Berekening(Getallen getallen);

    void cijfer(int d); // 0 to 9
    void bewerking(Bewerking k);
    void uitkomst(); // "="
    void wissen();   // "Wissen"

    const QString& display() const { return display_; }
    // The operation label: the pending sign, empty after "=" and "Wissen".
    const QString& bewerkingTeken() const { return teken_; }
    double displayPunten() const { return punten_; }
    const Toetsen& toetsen() const { return toetsen_; }

    // The sign on the key of k: "+", "-", "x", ":".
    static QString teken(Bewerking k);
    // a combined with b by op. A divisor of 0 gives 0, and so does a result
    // that is no finite number (overflow): the child never sees "inf" or "-0".
    static double combineer(double a, Bewerking op, double b);

private:
    void Beginstand();
    void WisBewerking();
    void DisplayGrootte();
    void Bereken();
    void toon(double getal);

    Getallen getallen_;
    QString invoer_;              // the digits of the current number, as typed
    std::optional<double> getal_; // empty counts as 0
    std::optional<double> totaal_;
    Bewerking bewerking_ = Geen;
    Bewerking vorigeBewerking_ = Geen;
    bool nieuwGetal_ = true;
    bool naUitkomst_ = false;

    QString display_ = QStringLiteral("0");
    QString teken_ = QStringLiteral("=");
    double punten_ = 24;
    Toetsen toetsen_;
};

} // namespace calculator
