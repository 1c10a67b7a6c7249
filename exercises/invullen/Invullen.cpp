/*
 * Draws the operation tables of exercise 6 and grades them. VolgendeOefn clamps the maximum and
 * picks the column and row ranges for the operation. It then draws distinct numbers with
 * trekVerschillend and writes each cell's answer as text. Beoordelen and Niveau2 are lookups in
 * the header's tables.
 */
#include "exercises/invullen/Invullen.h"

#include "platform/chance/Chance.h"
#include "platform/numbers/Numbers.h"

#include <algorithm>
#include <cmath>

namespace exercises::invullen {
namespace {

// A number from a to b: the whole part of (fraction x (b - a + 1)), plus a.
int trek(int a, int b) { return static_cast<int>(std::floor(platform::Rnd() * (b - a + 1))) + a; }

template <std::size_t N>
bool alleVerschillend(const std::array<int, N>& getallen)
{
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (getallen[i] == getallen[j])
                return false;
    return true;
}

// The first number once, then the others together until all differ.
template <std::size_t N>
void trekVerschillend(std::array<int, N>& getallen, int a, int b)
{
    getallen[0] = trek(a, b);
    do {
        for (std::size_t i = 1; i < N; ++i)
            getallen[i] = trek(a, b);
    } while (!alleVerschillend(getallen));
}

int maximum(int maxGetal)
{
    // Clamps to 20, 50 or 99: for example, 30 gives 20 and 75 gives 50.
    if (maxGetal >= 99)
        return 99;
    return maxGetal >= 50 ? 50 : 20;
}

} // namespace

std::optional<int> Niveau2(Bewerking bewerking, int maxGetal)
{
    for (const Niveaurij& r : niveaus)
        if (r.bewerking == bewerking && r.maxGetal == maxGetal)
            return r.niveau;
    return std::nullopt;
}

int trekLimiet(int maxGetal) { return maximum(maxGetal) / 2; }

int uitkomst(Bewerking bewerking, int kolom, int rij)
{
    switch (bewerking) {
    case Bewerking::Min: return kolom - rij;
    case Bewerking::Maal: return kolom * rij;
    case Bewerking::Plus:
    case Bewerking::Deel: break; // no grid divides
    }
    return kolom + rij;
}

Rooster VolgendeOefn(Bewerking bewerking, int maxGetal)
{
    const int m = maximum(maxGetal);
    const int g = trekLimiet(m);
    // Column numbers from laag to hoog, row numbers from 1 to rijHoog.
    int laag = 1, hoog = g, rijHoog = g;
    // For "-" the columns lie above the rows. At maximum 20 the columns run from 11 to 20 and the
    // rows from 1 to 10, so each difference is 1 to 19.
    if (bewerking == Bewerking::Min) {
        laag = g + 1;
        hoog = m;
    } else if (bewerking == Bewerking::Maal) {
        hoog = rijHoog = 10;
    }

    Rooster r;
    trekVerschillend(r.kolom, laag, hoog);
    trekVerschillend(r.rij, 1, rijHoog);

    // A column whose product with the largest row is above the maximum is redrawn from 1 to 5. At
    // 99, a column of 10 with a row of 10 gives 100, so that column is replaced.
    if (bewerking == Bewerking::Maal) {
        const int grootsteRij = *std::max_element(r.rij.begin(), r.rij.end());
        for (int c = 0; c < kolommen; ++c) {
            if (r.kolom[c] * grootsteRij <= m)
                continue;
            // Five candidates, at most four taken: a free one always comes.
            auto bezet = [&](int getal) {
                for (int andere = 0; andere < kolommen; ++andere)
                    if (andere != c && r.kolom[andere] == getal)
                        return true;
                return false;
            };
            int nieuw = 0;
            do
                nieuw = trek(1, 5);
            while (bezet(nieuw));
            r.kolom[c] = nieuw;
        }
    }

    // Cell k takes its column and row from k: cell 7 is column 2 combined with row 2.
    for (int k = 1; k <= cellen; ++k)
        r.antwoord[k - 1] = platform::tekstVan(
            static_cast<long long>(uitkomst(bewerking, r.kolom[kolomVan(k) - 1], r.rij[rijVan(k) - 1])));
    return r;
}

Graad Beoordelen(int juist)
{
    for (const Graadrij& r : graden)
        if (juist > r.meerDan)
            return r.graad;
    // Reached only for a negative count, since the last row accepts anything above -1.
    return Graad::Foei;
}

} // namespace exercises::invullen
