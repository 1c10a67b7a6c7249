#pragma once
// Exercise 5, RIJTJES: five numbers with a constant step, rising or falling;
// the fourth is the one the child types.
#include <QString>
#include <array>

namespace exercises::rijtjes {

// The direction of the row, as the operation options "+", "-" and "gemengd"
// choose it; the values are those of txtBewerking.
enum class Richting { Stijgend = 1, Dalend = 2, Gemengd = 3 };

struct Niveaurij {
    int maxGetal;              // txtMaxGetal
    std::array<int, 3> niveau; // the level with "+", "-", "gemengd"
};

// The maximum options "20", "50", "99".
inline constexpr std::array<Niveaurij, 3> niveaus{{
    {20, {1, 2, 3}},
    {50, {4, 5, 6}},
    {99, {7, 8, 9}},
}};

// The level of the two settings; `niveau` (the level so far) for any other pair.
int Niveau2(Richting richting, int maxGetal, int niveau);

struct Rij {
    // Left to right: lblGetal1, lblGetal2, lblGetal3, txtGetal4 (the missing
    // number; lblGetal4 shows "?") and lblGetal5. All at least 0.
    std::array<int, 5> getallen{};
    bool stijgend = true;
    // txtUitkomst: the five joined by " - ", such as "3 - 7 - 11 - 15 - 19".
    QString uitkomst;
};

// The rows from a top number g and a step s.
Rij RijStijgend(int g, int s);
Rij RijDalend(int g, int s);

// Draws one row with numbers up to `maxGetal`. Never reseeds. A maximum
// below 4 holds no row of five; it is taken as 4.
Rij VolgendeOefn(Richting richting, int maxGetal);

} // namespace exercises::rijtjes
