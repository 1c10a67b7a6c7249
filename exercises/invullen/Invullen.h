#pragma once
// Exercise 6, INVULLEN: an operation table of five column numbers by four
// row numbers; each of its twenty cells holds its column combined with its
// row by the operation.
#include "exercises/common/Bewerking.h"
#include "exercises/common/Graad.h"

#include <QString>
#include <array>
#include <optional>

namespace exercises::invullen {

// The operation options "+", "-" and "x" are Plus, Min and Maal, as
// txtBewerking holds them (1 to 3); the corner shows teken().

struct Niveaurij {
    Bewerking bewerking;
    int maxGetal; // txtMaxGetal
    int niveau;
};

inline constexpr std::array<Niveaurij, 7> niveaus{{
    {Bewerking::Plus, 20, 1},
    {Bewerking::Min, 20, 2},
    {Bewerking::Plus, 50, 3},
    {Bewerking::Min, 50, 4},
    {Bewerking::Plus, 99, 5},
    {Bewerking::Min, 99, 6},
    {Bewerking::Maal, 99, 7},
}};

// The level of the pair; none for a pair outside the table, such as "x"
// with 20 for the moment between choosing "+" after "x" and its sign being
// written: the level then stays as it was.
std::optional<int> Niveau2(Bewerking bewerking, int maxGetal);

// The draw limit of a maximum: 10 for 20, 25 for 50, 49 for 99.
int trekLimiet(int maxGetal);

inline constexpr int kolommen = 5;
inline constexpr int rijen = 4;
inline constexpr int cellen = kolommen * rijen;

// Cell k (1 to 20) lies in row (k - 1) div 5 + 1 and column (k - 1) mod 5 + 1.
constexpr int rijVan(int k) { return (k - 1) / kolommen + 1; }
constexpr int kolomVan(int k) { return (k - 1) % kolommen + 1; }

struct Rooster {
    std::array<int, kolommen> kolom{}; // lblGetal1 to lblGetal5
    std::array<int, rijen> rij{};      // lblGetal6 to lblGetal9
    // txtGetal1 to txtGetal20 as decimal text: column with row, column first.
    std::array<QString, cellen> antwoord;
};

// Column combined with row by the operation.
int uitkomst(Bewerking bewerking, int kolom, int rij);

// Draws a grid for the maximum 20, 50 or 99 (any other maximum is taken as
// its nearest of these below, 20 at least). Never reseeds.
Rooster VolgendeOefn(Bewerking bewerking, int maxGetal);

// The grade of a grid by its number of right cells: the first row whose
// threshold the number exceeds.
struct Graadrij {
    int meerDan;
    Graad graad;
};
inline constexpr std::array<Graadrij, 5> graden{{
    {17, Graad::Uitstekend},
    {14, Graad::ZeerGoed},
    {10, Graad::Goed},
    {6, Graad::Slecht},
    {-1, Graad::Foei},
}};
Graad Beoordelen(int juist);

} // namespace exercises::invullen
