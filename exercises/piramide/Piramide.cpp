/*
 * Draws a pyramid by picking one of six layouts and filling its four given blocks at random. The
 * two open bottom blocks are then found by subtraction and the upper blocks by addition. Each
 * block above the bottom row is the sum of the two beneath it.
 */
#include "exercises/piramide/Piramide.h"

#include "platform/chance/Chance.h"

#include <algorithm>
#include <cmath>

namespace exercises::piramide {
namespace {

// The whole part of (fraction x breedte + laagste).
int trek(int breedte, int laagste) { return static_cast<int>(std::floor(platform::Rnd() * breedte + laagste)); }

// The base of the second row: its given blocks are 11 to 19.
constexpr int basis = 10;

} // namespace

// Layouts 1 and 2 give blocks 1, 3, 5, 7; 3 and 4 give 2, 3, 5, 7; higher ones give 2, 4, 5, 7.
std::array<int, gegevenAantal> GegevenBlokken(int indeling)
{
    if (indeling <= 2)
        return {1, 3, 5, 7};
    if (indeling <= 4)
        return {2, 3, 5, 7};
    return {2, 4, 5, 7};
}

bool Piramide::isGegeven(int blok) const
{
    const auto g = gegeven();
    return std::find(g.begin(), g.end(), blok) != g.end();
}

Piramide VolgendeOefn()
{
    // Reseeds before every pyramid.
    platform::Randomize();
    Piramide p;
    // Layout 1 to 6.
    p.indeling = trek(6, 1);
    auto blok = [&p](int n) -> int& { return p.oplossingen[n - 1]; };
    // Given bottom blocks are 2 to 9 and given second-row blocks 11 to 19, so a bottom block found
    // by subtraction is at least 2.
    for (int n : p.gegeven())
        blok(n) = n <= 4 ? trek(8, 2) : trek(9, 1 + basis);

    // The rest of the bottom row, then block 6.
    if (p.indeling <= 2) {
        // Layout 1 with 4, 6, 13, 15 on blocks 1, 3, 5, 7 gives 9 and 9 here, then block 6 = 15, 8
        // = 28, 9 = 30 and the top 58.
        blok(2) = blok(5) - blok(1);
        blok(4) = blok(7) - blok(3);
    } else if (p.indeling <= 4) {
        blok(1) = blok(5) - blok(2);
        blok(4) = blok(7) - blok(3);
    } else {
        blok(1) = blok(5) - blok(2);
        blok(3) = blok(7) - blok(4);
    }
    blok(6) = blok(2) + blok(3);
    blok(8) = blok(5) + blok(6);
    blok(9) = blok(6) + blok(7);
    blok(10) = blok(8) + blok(9);
    return p;
}

Graad Beoordelen(int juisteBlokken)
{
    const int r = juisteBlokken;
    if (r > 9)
        return Graad::Uitstekend;
    if (r > 8)
        return Graad::ZeerGoed;
    if (r >= 7)
        return Graad::Goed;
    if (r >= 5)
        return Graad::Slecht;
    return Graad::Foei;
}

} // namespace exercises::piramide
