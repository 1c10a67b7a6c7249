#include "exercises/reeksen/Reeksen.h"

#include "platform/core/Services.h"
#include "platform/numbers/Numbers.h"

#include <algorithm>
#include <cmath>

namespace exercises::reeksen {
namespace {

// The whole part of n x a fraction: 0 to n - 1.
int trek(int n) { return static_cast<int>(std::floor(n * platform::Rnd())); }

const QString plus = QStringLiteral("+"), min = QStringLiteral("-"), maal = QStringLiteral("X"),
              deel = QStringLiteral(":");

} // namespace

Oefening VolgendeOefn()
{
    Oefening o;
    platform::Randomize();
    for (int& cijfer : o.cijfers)
        cijfer = 1 + trek(9);
    platform::Randomize();

    const int eerste = trek(4);
    long long waarde = o.cijfers[eerste];
    o.gemerkt[4 + eerste] = true;
    o.oplossing = platform::tekstVan(waarde);

    const auto cijferVrij = [&o] {
        return std::any_of(o.gemerkt.begin() + 4, o.gemerkt.end(), [](bool d) { return !d; });
    };
    // Ends: while a digit is free, at most two operations are used, and of
    // the two or more free ones at least one is not ":", which always fits.
    while (cijferVrij()) {
        const int knop = trek(4);
        if (o.gemerkt[4 + knop])
            continue;
        const int n = 1 + trek(4);
        int& d = o.cijfers[knop];
        if (o.gemerkt[n - 1])
            continue;
        const Bewerking bewerking = knopBewerkingen[n - 1];
        if (bewerking == Bewerking::Deel && waarde % d != 0)
            continue;
        switch (bewerking) {
        case Bewerking::Plus: waarde += d; break;
        case Bewerking::Min:
            // Never below 0: the digit on its button is lowered to match.
            d = int(std::min<long long>(d, waarde));
            waarde -= d;
            break;
        case Bewerking::Maal: waarde *= d; break;
        case Bewerking::Deel: waarde /= d; break;
        }
        o.oplossing += u' ' + teken(bewerking) + u' ' + platform::tekstVan(static_cast<long long>(d));
        o.gemerkt[4 + knop] = true;
        o.gemerkt[n - 1] = true;
    }

    o.opdracht = int(waarde);
    o.oplossing += QStringLiteral(" = ") + platform::tekstVan(waarde);
    return o;
}

QString teken(Bewerking bewerking)
{
    switch (bewerking) {
    case Bewerking::Plus: return plus;
    case Bewerking::Min: return min;
    case Bewerking::Maal: return maal;
    case Bewerking::Deel: return deel;
    }
    return {};
}

std::optional<Bewerking> bewerkingVan(const QString& caption)
{
    for (Bewerking b : knopBewerkingen)
        if (caption == teken(b))
            return b;
    return std::nullopt;
}

Breuk Uitrekenen(const std::array<int, 4>& cijfers,
                 const std::array<std::optional<Bewerking>, 3>& bewerkingen)
{
    Breuk waarde = cijfers[0];
    for (int i = 1; i < 4; ++i) {
        if (!bewerkingen[i - 1])
            continue;
        const auto volgende = reken(waarde, *bewerkingen[i - 1], cijfers[i]);
        if (!volgende)
            break;
        waarde = *volgende;
    }
    return waarde;
}

} // namespace exercises::reeksen
