/*
 * Makes a WISSELEN puzzle from a chain that maakKetting builds over the operation pool, then
 * rotates its numbers onto the buttons. Tussentotalen works a row out in exact fractions, strictly
 * from left to right.
 */
#include "exercises/wisselen/Wisselen.h"

#include "exercises/common/Ketting.h"
#include "platform/chance/Chance.h"
#include "platform/numbers/Numbers.h"

#include <algorithm>
#include <cmath>

namespace exercises::wisselen {

Puzzel VolgendeOefn()
{
    const auto ketting = maakKetting(pool);
    Puzzel p;
    p.getallen = ketting.getallen;
    p.gemerkt = ketting.gemerkt;
    p.opdracht = ketting.opdracht;
    p.oplossing = ketting.oplossing;
    p.knoppen = GetallenPlaatsen(p.getallen);
    return p;
}

std::array<int, 5> GetallenPlaatsen(const std::array<int, 5>& getallen)
{
    const int s = 1 + trek(5);
    std::array<int, 5> knoppen{};
    for (int i = 0; i < 5; ++i)
        knoppen[i] = getallen[(s - 1 + i) % 5];
    return knoppen;
}

Tussenstand Tussentotalen(const std::array<int, 5>& knoppen, const std::array<Bewerking, 4>& bewerkingen,
                          int opdracht)
{
    Tussenstand stand;
    Breuk waarde = knoppen[0];
    for (int i = 0; i < 4; ++i) {
        // A failed step keeps the value, so its subtotal repeats the one before.
        if (const auto volgende = reken(waarde, bewerkingen[i], knoppen[i + 1]))
            waarde = *volgende;
        stand.subtotalen[i] = waarde;
    }
    const Breuk verschil = Breuk(opdracht) - waarde;
    // This is the absolute difference: target 10 with result 13 gives 3, and so does target 16
    // with result 13.
    stand.verschil = verschil < Breuk(0) ? Breuk(0) - verschil : verschil;
    return stand;
}

} // namespace exercises::wisselen
