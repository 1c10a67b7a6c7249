/*
 * Exact fraction arithmetic. Every Breuk is kept reduced with a positive denominator, and each
 * operation works in 128 bits before reducing and narrowing back to long long. A result that does
 * not fit throws std::overflow_error, and a zero denominator throws std::domain_error.
 */
#include "exercises/common/Breuk.h"

#include "platform/numbers/Numbers.h"

#include <limits>
#include <stdexcept>

namespace exercises {
namespace {

using Groot = __int128;

Groot ggd(Groot a, Groot b)
{
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    // Euclid's algorithm on the absolute values. ggd(0, n) is n, so 0/n reduces to 0/1.
    while (b != 0) {
        const Groot r = a % b;
        a = b;
        b = r;
    }
    return a;
}

long long smal(Groot x)
{
    // The range is checked before the cast, so a value that does not fit is never narrowed.
    if (x > std::numeric_limits<long long>::max() || x < std::numeric_limits<long long>::min())
        throw std::overflow_error("Breuk: value too large");
    return static_cast<long long>(x);
}

// Reduces in 128 bits first, so an intermediate product never wraps.
Breuk maak(Groot teller, Groot noemer)
{
    if (noemer == 0)
        throw std::domain_error("Breuk: division by 0");
    // The sign moves to the numerator, so cross-multiplying in operator<=> keeps its direction.
    if (noemer < 0) {
        teller = -teller;
        noemer = -noemer;
    }
    const Groot g = ggd(teller, noemer);
    if (g > 1) {
        teller /= g;
        noemer /= g;
    }
    return Breuk(smal(teller), smal(noemer));
}

} // namespace

Breuk::Breuk(long long teller, long long noemer) : teller_(teller), noemer_(noemer)
{
    if (noemer == 0)
        throw std::domain_error("Breuk: division by 0");
    // The parts are widened first, so negating the smallest long long cannot wrap; a result that
    // does not fit only fails in smal. For example, (4, -6) becomes -4/6, g is 2, and -2/3 is
    // stored.
    Groot t = teller, n = noemer;
    if (n < 0) {
        t = -t;
        n = -n;
    }
    const Groot g = ggd(t, n);
    teller_ = smal(t / g);
    noemer_ = smal(n / g);
}

double Breuk::naarDouble() const
{
    // Both parts are exact as doubles for every value the exercises reach, so
    // this is the correctly rounded quotient.
    return double(teller_) / double(noemer_);
}

Breuk operator+(const Breuk& a, const Breuk& b)
{
    return maak(Groot(a.teller_) * b.noemer_ + Groot(b.teller_) * a.noemer_, Groot(a.noemer_) * b.noemer_);
}

Breuk operator-(const Breuk& a, const Breuk& b)
{
    return maak(Groot(a.teller_) * b.noemer_ - Groot(b.teller_) * a.noemer_, Groot(a.noemer_) * b.noemer_);
}

Breuk operator*(const Breuk& a, const Breuk& b)
{
    return maak(Groot(a.teller_) * b.teller_, Groot(a.noemer_) * b.noemer_);
}

Breuk operator/(const Breuk& a, const Breuk& b)
{
    return maak(Groot(a.teller_) * b.noemer_, Groot(a.noemer_) * b.teller_);
}

std::strong_ordering operator<=>(const Breuk& a, const Breuk& b)
{
    // With positive denominators, a/b < c/d exactly when a*d < c*b. Comparing 1/2 with 2/3
    // compares 3 with 4, which gives less.
    const Groot links = Groot(a.teller_) * b.noemer_, rechts = Groot(b.teller_) * a.noemer_;
    return links < rechts ? std::strong_ordering::less
         : links > rechts ? std::strong_ordering::greater
                          : std::strong_ordering::equal;
}

std::optional<Breuk> reken(const Breuk& l, Bewerking op, const Breuk& r)
{
    switch (op) {
    case Bewerking::Plus: return l + r;
    case Bewerking::Min: return l - r;
    case Bewerking::Maal: return l * r;
    case Bewerking::Deel:
        // Dividing by zero gives nullopt instead of the domain_error that maak would throw.
        if (r == Breuk(0))
            return std::nullopt;
        return l / r;
    }
    return std::nullopt;
}

QString tekstVan(const Breuk& waarde)
{
    // A whole value is written from its numerator as an integer; any other value is written
    // through its double.
    if (waarde.isGeheel())
        return platform::tekstVan(waarde.teller());
    return platform::tekstVan(waarde.naarDouble());
}

QString tekstVan(const Breuk& waarde, const QString& decimalPoint)
{
    if (waarde.isGeheel())
        return platform::tekstVan(waarde.teller());
    return platform::tekstVan(waarde.naarDouble(), decimalPoint);
}

} // namespace exercises
