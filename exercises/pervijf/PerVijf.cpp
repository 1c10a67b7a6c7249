/*
 * Draws the sets of exercise 8 and judges them. Each maker fills five rows through vijf with
 * numbers from trek, and VolgendeOefn picks the maker for an operation. Uitkomst computes a row's
 * result, and Beoordelen turns a count of right rows into a grade.
 */
#include "exercises/pervijf/PerVijf.h"

#include "platform/chance/Chance.h"
#include "platform/numbers/Numbers.h"

#include <cmath>

namespace exercises::pervijf {
namespace {

// The whole part of (fraction x breedte + laagste): laagste .. laagste + breedte - 1.
int trek(int breedte, int laagste) { return static_cast<int>(std::floor(platform::Rnd() * breedte + laagste)); }

// Calls rij once per row, in row order.
template <class Rij>
Set vijf(Rij rij)
{
    Set set;
    for (Som& som : set)
        som = rij();
    return set;
}

} // namespace

Set Optellen()
{
    return vijf([] {
        const int eerste = trek(40, 10);
        return Som{eerste, trek(40, 10)};
    });
}

Set Aftrekken()
{
    return vijf([] {
        // Width 49 from 51: 51 to 99.
        const int eerste = trek(99 - 50, 1 + 50);
        return Som{eerste, trek(40, 10)};
    });
}

Set Vermenigvuldigen()
{
    return vijf([] {
        const int eerste = trek(8, 2);
        return Som{eerste, trek(8, 2)};
    });
}

Set Delen()
{
    // Only the division maker reseeds; the others go on from the generator's current state.
    platform::Randomize();
    return vijf([] {
        const int deler = trek(10, 2);
        const int quotient = trek(6, 2);
        return Som{deler * quotient, deler};
    });
}

Set VolgendeOefn(Bewerking bewerking)
{
    switch (bewerking) {
    case Bewerking::Plus: return Optellen();
    case Bewerking::Min: return Aftrekken();
    case Bewerking::Maal: return Vermenigvuldigen();
    case Bewerking::Deel: return Delen();
    }
    return {};
}

int Uitkomst(Bewerking bewerking, int getal1, int getal2)
{
    switch (bewerking) {
    case Bewerking::Plus: return getal1 + getal2;
    case Bewerking::Min: return getal1 - getal2;
    case Bewerking::Maal: return getal1 * getal2;
    case Bewerking::Deel: {
        // 18 and 6 give 300 / 100 = 3; when naarInteger gives no value the result is 0.
        const double tweeDecimalen = std::nearbyint(100.0 * getal1 / getal2) / 100;
        return platform::naarInteger(tweeDecimalen).value_or(0);
    }
    }
    return 0;
}

Graad Beoordelen(int juist)
{
    // 5 right is Uitstekend, 4 ZeerGoed, 3 Goed, 2 Slecht, 1 or 0 Foei.
    if (juist > 4)
        return Graad::Uitstekend;
    if (juist > 3)
        return Graad::ZeerGoed;
    if (juist > 2)
        return Graad::Goed;
    if (juist > 1)
        return Graad::Slecht;
    return Graad::Foei;
}

} // namespace exercises::pervijf
