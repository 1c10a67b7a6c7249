#pragma once
// Exercise 7, TOETSEN: one sum at a time, +, -, x or :, every result from 0
// to 99, answered on a keypad.
#include "exercises/common/Bewerking.h"

#include <QString>

namespace exercises::toetsen {

// The operations are those of txtBewerking (1 to 4); the display shows teken().

// The level: 1 to 4 by the operation (txtBewerking read strictly, 0 when it
// is no number), 5 in mixed mode; `niveau` (the level so far) when neither
// holds.
int Niveau2(int bewerking, bool gemengd, int niveau);

struct Som {
    Bewerking bewerking; // in mixed mode the one drawn for this sum
    int getal1 = 0;      // lblGetal1
    int getal2 = 0;      // lblGetal2
};

// Draws a sum; in mixed mode its operation first. Never reseeds.
Som VolgendeOefn(Bewerking bewerking, bool gemengd);

// txtResultaat: the sum of the display's captions as the program computes
// it, each caption read leniently and rounded to a 16-bit whole number; the
// sign chooses, compared exactly. An unknown sign leaves `vorig`.
QString Uitrekenen(const QString& teken, const QString& getal1, const QString& getal2, const QString& vorig);

// The answer, read leniently (empty and "a5" read 0), against the result.
bool Juist(const QString& resultaat, const QString& antwoord);

} // namespace exercises::toetsen
