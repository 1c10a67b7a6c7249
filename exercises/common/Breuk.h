#pragma once
// An exact fraction, so that a chain worked from left to right keeps its true
// value: 7 : 3 X 3 is 7, not 6.999...
#include "exercises/common/Bewerking.h"

#include <QString>
#include <compare>
#include <optional>

namespace exercises {

class Breuk {
public:
    constexpr Breuk(long long geheel = 0) : teller_(geheel) {}
    // The noemer must not be 0. Kept in lowest terms with a positive noemer,
    // so equal values compare equal member by member.
    Breuk(long long teller, long long noemer);

    long long teller() const { return teller_; }
    long long noemer() const { return noemer_; }
    bool isGeheel() const { return noemer_ == 1; }
    // The nearest double.
    double naarDouble() const;

    // Exact; a result beyond 64-bit teller or noemer throws std::overflow_error
    // (chains of digits stay far below that). Division by 0 throws
    // std::domain_error: callers that may divide by 0 use reken().
    friend Breuk operator+(const Breuk& a, const Breuk& b);
    friend Breuk operator-(const Breuk& a, const Breuk& b);
    friend Breuk operator*(const Breuk& a, const Breuk& b);
    friend Breuk operator/(const Breuk& a, const Breuk& b);
    friend bool operator==(const Breuk&, const Breuk&) = default;
    friend std::strong_ordering operator<=>(const Breuk& a, const Breuk& b);

private:
    long long teller_;
    long long noemer_ = 1;
};

// l op r, exactly; nullopt for a division by 0.
std::optional<Breuk> reken(const Breuk& l, Bewerking op, const Breuk& r);

// Written as the program writes numbers: a whole number as its digits, any
// other value in its shortest decimal form of at most 15 significant digits
// with the locale's decimal sign (or the given one).
QString tekstVan(const Breuk& waarde);
QString tekstVan(const Breuk& waarde, const QString& decimalPoint);

} // namespace exercises
