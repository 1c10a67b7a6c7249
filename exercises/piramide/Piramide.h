#pragma once
// Exercise 9, PIRAMIDE: a pyramid of ten blocks, each above the bottom row the
// sum of the two beneath it; four are given, six are open. Blocks are
// numbered as the window's cmdGetal1 to cmdGetal10: 1 to 4 the bottom row,
// 5 to 7 the second, 8 and 9 the third, 10 the top.
#include "exercises/common/Graad.h"

#include <array>

namespace exercises::piramide {

inline constexpr int blokken = 10;
inline constexpr int gegevenAantal = 4;
inline constexpr int openAantal = blokken - gegevenAantal;

// The given blocks of a layout number (1 to 6), in the order they are drawn:
// the two bottom blocks, lower number first, then blocks 5 and 7.
std::array<int, gegevenAantal> GegevenBlokken(int indeling);

struct Piramide {
    int indeling = 1; // the layout number, 1 to 6
    std::array<int, blokken> oplossingen{}; // blocks 1 to 10 at 0 to 9

    int oplossing(int blok) const { return oplossingen[blok - 1]; }
    std::array<int, gegevenAantal> gegeven() const { return GegevenBlokken(indeling); }
    bool isGegeven(int blok) const;
};

// Reseeds from the clock, then draws the layout number and the four given
// blocks and derives the other six.
Piramide VolgendeOefn();

// The grade of a judged pyramid by its right blocks R, given ones included.
Graad Beoordelen(int juisteBlokken);

} // namespace exercises::piramide
