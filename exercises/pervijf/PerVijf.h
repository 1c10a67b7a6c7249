#pragma once
// Exercise 8, PER VIJF: sets of five sums of one operation, and the grade of
// a judged set.
#include "exercises/common/Bewerking.h"
#include "exercises/common/Graad.h"

#include <array>

namespace exercises::pervijf {

// One row as the window shows it: txtGetal1, the sign, txtGetal2.
struct Som {
    int getal1 = 0;
    int getal2 = 0;
};
using Set = std::array<Som, 5>;

// The four makers. Each draws the five rows in order, the first number of a
// row before the second; the sums are drawn independently, so one may repeat.
Set Optellen();         // 10..49 + 10..49
Set Aftrekken();        // 51..99 - 10..49
Set Vermenigvuldigen(); // 2..9 x 2..9
// Reseeds from the clock once, then per row the divisor 2..11 and the
// quotient 2..7; the first number is their product.
Set Delen();

// The maker of the operation.
Set VolgendeOefn(Bewerking bewerking);

// The right result of a row from its two shown numbers. A division is
// rounded to two decimals and then to a whole number, halves to even; the
// rows Delen makes divide exactly.
int Uitkomst(Bewerking bewerking, int getal1, int getal2);

// The grade of a set by its right answers, 0 to 5.
Graad Beoordelen(int juist);

} // namespace exercises::pervijf
