#include "exercises/figuurtjes/Figuurtjes.h"

#include "platform/chance/Chance.h"
#include "platform/numbers/Numbers.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace exercises::figuurtjes {
namespace {

// The whole part of n x a fraction: 0 to n - 1 (0 when n is 0).
int trek(int n) { return static_cast<int>(std::floor(platform::Rnd() * n)); }

const Maximum* zoek(int maxGetal)
{
    for (const Maximum& m : maxima)
        if (m.maxGetal == maxGetal)
            return &m;
    return nullptr;
}

} // namespace

int Niveau2(int maxGetal, Bewerking bewerking, int niveau)
{
    const Maximum* m = zoek(maxGetal);
    if (!m)
        return niveau;
    const bool plusMin = bewerking == Bewerking::Plus || bewerking == Bewerking::Min;
    return plusMin ? m->niveauPlusMin : m->niveauMaalDeel;
}

bool Zichtbaar(int maxGetal) { return maxGetal > 20; }

Oefening VolgendeOefn(Bewerking bewerking, int maxGetal)
{
    const Maximum* m = zoek(maxGetal);
    if (!m)
        throw std::out_of_range("FIGUURTJES: no maximum " + std::to_string(maxGetal));
    Oefening o;
    o.Getal1 = trek(m->bereik) + m->basis;
    o.Getal2 = trek(m->bereik) + m->basis;

    switch (bewerking) {
    case Bewerking::Plus: o.Uitkomst = o.Getal1 + o.Getal2; break;
    case Bewerking::Maal: o.Uitkomst = o.Getal1 * o.Getal2; break;
    case Bewerking::Min:
        // Never 0 or below: the maximum minus a number from 2 to the maximum - 1.
        if (o.Getal2 >= o.Getal1) {
            o.Getal1 = maxGetal;
            o.Getal2 = 2 + trek(maxGetal - 2);
        }
        o.Uitkomst = o.Getal1 - o.Getal2;
        break;
    case Bewerking::Deel:
        // Always exact. Ends: 1 lies in every divisor range, and is the only
        // divisor left when Getal1 is the maximum.
        o.Getal1 = 1 + trek(maxGetal);
        do
            o.Getal2 = 1 + trek(maxGetal - o.Getal1);
        while (o.Getal1 % o.Getal2 != 0);
        o.Uitkomst = o.Getal1 / o.Getal2;
        break;
    }
    o.opdracht = platform::tekstVan(static_cast<long long>(o.Getal1)) + u' ' + teken(bewerking) + u' '
               + platform::tekstVan(static_cast<long long>(o.Getal2));
    return o;
}

Figuren KiesFiguren(Bewerking bewerking)
{
    Figuren f;
    f.paar = 1 + trek(8);
    if (bewerking == Bewerking::Plus || bewerking == Bewerking::Maal)
        f.omgewisseld = 1 + trek(2) == 2;
    return f;
}

} // namespace exercises::figuurtjes
