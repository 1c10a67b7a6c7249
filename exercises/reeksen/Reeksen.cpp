/*
 * Turns a chain from maakKetting into the exercise the window shows, and works a filled row out as
 * an exact fraction, strictly from left to right.
 */
#include "exercises/reeksen/Reeksen.h"

#include "exercises/common/Ketting.h"
#include "platform/chance/Chance.h"
#include "platform/numbers/Numbers.h"

#include <algorithm>
#include <cmath>

namespace exercises::reeksen {
// Copies the chain's digits, marks, target and solution text into the fields the window reads.
Oefening VolgendeOefn()
{
    const auto ketting = maakKetting(knopBewerkingen);
    Oefening o;
    o.cijfers = ketting.getallen;
    o.gemerkt = ketting.gemerkt;
    o.opdracht = ketting.opdracht;
    o.oplossing = ketting.oplossing;
    return o;
}

Breuk Uitrekenen(const std::array<int, 4>& cijfers,
                 const std::array<std::optional<Bewerking>, 3>& bewerkingen)
{
    // Starts from the first digit, with no precedence: 5, 3, 2, 4 under +, X, - gives 8, then 16,
    // then 12.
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
