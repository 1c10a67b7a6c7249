#pragma once
// Exercise 3, FIGUURTJES: a sum of two numbers by operation and maximum.
#include "exercises/common/Bewerking.h"

#include <QString>
#include <array>

namespace exercises::figuurtjes {

struct Maximum {
    int maxGetal;   // txtMaxGetal
    int bereik;     // each number is drawn from basis to basis + bereik - 1
    int basis;
    int niveauPlusMin;  // the level with + or -
    int niveauMaalDeel; // the level with x or :
};

// The maximum options "10" to "50".
inline constexpr std::array<Maximum, 5> maxima{{
    {10, 10, 1, 1, 2},
    {20, 20, 1, 3, 4},
    {30, 20, 11, 5, 8},
    {40, 30, 11, 6, 9},
    {50, 40, 11, 7, 10},
}};

// The level of the two settings; `niveau` (the level so far) for a maximum
// that is not an option.
int Niveau2(int maxGetal, Bewerking bewerking, int niveau);
// txtZichtbaar: true ("1") when the numbers are shown as digits, above 20.
bool Zichtbaar(int maxGetal);

struct Oefening {
    int Getal1 = 0;    // the first number, also lblGetal1 and lblGetal3
    int Getal2 = 0;    // the second number, also lblGetal2 and lblGetal4
    int Uitkomst = 0;  // the right result
    QString opdracht;  // txtOpdracht, such as "7 + 5"
};

// Draws one sum for a maximum of the table (std::out_of_range otherwise).
// Never reseeds.
Oefening VolgendeOefn(Bewerking bewerking, int maxGetal);

// The figures of a sum, drawn after its numbers: one of the eight pairs, and
// with + and x whether the pair is swapped (the first number gets figure B).
struct Figuren {
    int paar = 1;             // 1 to 8
    bool omgewisseld = false; // never with - and :
};
Figuren KiesFiguren(Bewerking bewerking);
// The stock picture (img4 to img19) of figure A or B of a pair 1 to 8.
inline int figuurPlaatje(int paar, bool b) { return 2 * paar + 2 + (b ? 1 : 0); }

} // namespace exercises::figuurtjes
