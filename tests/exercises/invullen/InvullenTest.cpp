// INVULLEN: the levels, the grid maker per level over many seeds, scripted
// grids, and the grades.
#include "exercises/invullen/Invullen.h"
#include "tests/exercises/Kans.h"

#include <algorithm>
#include <set>

namespace exercises::test {
namespace {

using namespace exercises::invullen;

class Invullen : public MetKans {};

// The fraction that draws `getal` from a to b.
double trekt(int getal, int a, int b) { return deel(getal - a, b - a + 1); }

// Niveau2 takes an operation and a maximum and returns a level or none, and teken returns the
// symbol that is shown for an operation.
TEST(InvullenNiveaus, TheOperationAndTheMaximumChooseTheLevel)
{
    // Each row pairs an operation and a maximum with the level Niveau2 must return, or nullopt
    // where there is none. Levels 1 to 6 alternate plus and minus over the maxima 20, 50 and 99.
    // Times has a level only at 99, and the raw value Bewerking(0) is also checked to give no
    // level.
    const struct { Bewerking bewerking; int maxGetal; std::optional<int> niveau; } cases[] = {
        {Bewerking::Plus, 20, 1}, {Bewerking::Min, 20, 2}, {Bewerking::Plus, 50, 3},
        {Bewerking::Min, 50, 4}, {Bewerking::Plus, 99, 5}, {Bewerking::Min, 99, 6},
        {Bewerking::Maal, 99, 7},
        // Choosing "+" after "x" passes "x" with 20 before "+" with 20.
        {Bewerking::Maal, 20, std::nullopt}, {Bewerking::Maal, 50, std::nullopt},
        {Bewerking(0), 20, std::nullopt},
    };
    // The streamed operation and maximum name the row that fails.
    for (const auto& c : cases)
        EXPECT_EQ(Niveau2(c.bewerking, c.maxGetal), c.niveau) << int(c.bewerking) << ' ' << c.maxGetal;
    EXPECT_EQ(teken(Bewerking::Plus), "+");
    EXPECT_EQ(teken(Bewerking::Min), "-");
    // Times is shown as the letter x, not as an asterisk.
    EXPECT_EQ(teken(Bewerking::Maal), "x");
}

TEST(InvullenGraden, TheNumberOfRightCellsChoosesTheGrade)
{
    // Rows sit at both ends of each band, so every boundary is pinned: 18 to 20 is Uitstekend, 15
    // to 17 ZeerGoed, 11 to 14 Goed, 7 to 10 Slecht and 0 to 6 Foei.
    const struct { int juist; Graad graad; } cases[] = {
        {20, Graad::Uitstekend}, {19, Graad::Uitstekend}, {18, Graad::Uitstekend},
        {17, Graad::ZeerGoed},   {15, Graad::ZeerGoed},   {14, Graad::Goed},
        {11, Graad::Goed},       {10, Graad::Slecht},     {7, Graad::Slecht},
        {6, Graad::Foei},        {0, Graad::Foei},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Beoordelen(c.juist), c.graad) << c.juist;
}

// Every level over many seeds: the ranges of its headers, distinct headers,
// answers that are column with row, none outside the level's bounds.
TEST_F(Invullen, EveryLevelMakesGridsWithinItsRanges)
{
    for (const Niveaurij& n : niveaus) {
        SCOPED_TRACE(n.niveau);
        // For plus, columns and rows both run from 1 to g, so the answers run from 1 + 1 = 2 to g
        // + g = 2g.
        const int g = trekLimiet(n.maxGetal);
        int kolomLaag = 1, kolomHoog = g, rijHoog = g, laagste = 2, hoogste = 2 * g;
        // Subtraction draws its columns above g, up to the maximum, so column minus row stays
        // positive. The least is (g + 1) - g = 1 and the most is maxGetal - 1, the largest column
        // minus row 1.
        if (n.bewerking == Bewerking::Min) {
            kolomLaag = g + 1;
            kolomHoog = n.maxGetal;
            laagste = 1;
            hoogste = n.maxGetal - 1;
        } else if (n.bewerking == Bewerking::Maal) {
            // Times uses headers from 1 to 10 and caps the answers at 99, so 10 x 10 = 100 must
            // never appear; the check for that is below.
            kolomHoog = rijHoog = 10;
            laagste = 1;
            hoogste = 99;
        }
        // These collect every header seen over all seeds, so that the coverage of the ranges can
        // be checked after the loop.
        std::set<int> kolomGezien, rijGezien;
        // There are 3000 seeds per level; each seed is spread by the prime 7919 and shifted by the
        // level.
        for (quint64 seed = 1; seed <= 3000; ++seed) {
            kans().seed(seed * 7919 + quint64(n.niveau));
            nieuweTelling();
            const Rooster r = VolgendeOefn(n.bewerking, n.maxGetal);
            // A set drops duplicates, so its size shows whether the 5 columns and the 4 rows are
            // each pairwise distinct.
            EXPECT_EQ(std::set<int>(r.kolom.begin(), r.kolom.end()).size(), 5u) << "columns differ";
            EXPECT_EQ(std::set<int>(r.rij.begin(), r.rij.end()).size(), 4u) << "rows differ";
            for (int k : r.kolom) {
                EXPECT_GE(k, kolomLaag);
                EXPECT_LE(k, kolomHoog);
                kolomGezien.insert(k);
            }
            for (int k : r.rij) {
                EXPECT_GE(k, 1);
                EXPECT_LE(k, rijHoog);
                rijGezien.insert(k);
            }
            // Cells run from 1 to cellen and map to a 1-based column and row through kolomVan and
            // rijVan, hence the - 1. Each stored answer must be the text of uitkomst on that pair.
            for (int k = 1; k <= cellen; ++k) {
                const int waarde = uitkomst(n.bewerking, r.kolom[kolomVan(k) - 1], r.rij[rijVan(k) - 1]);
                EXPECT_EQ(r.antwoord[k - 1], QString::number(waarde)) << "cell " << k;
                EXPECT_GE(waarde, laagste);
                EXPECT_LE(waarde, hoogste);
            }
            // On times, 10 may stand as a column or as a row, but not as both.
            if (n.bewerking == Bewerking::Maal) {
                EXPECT_FALSE(std::count(r.kolom.begin(), r.kolom.end(), 10)
                             && std::count(r.rij.begin(), r.rij.end(), 10))
                    << "10 as a row and as a column";
            }
        }
        // Every value of the ranges comes, the ends included.
        EXPECT_EQ(int(rijGezien.size()), rijHoog);
        // Columns are checked only at their ends; for subtraction the lowest must be g + 1.
        EXPECT_EQ(*kolomGezien.begin(), kolomLaag);
        EXPECT_EQ(*kolomGezien.rbegin(), kolomHoog);
    }
    // KIEZEN expects a reseed per question on most levels, but no grid on any level or seed may
    // reseed kans.
    EXPECT_EQ(kans().reseeds(), 0);
}

TEST_F(Invullen, ScriptedDrawsPinTheGrid)
{
    // The numbers in the order drawn: columns, rows, then replacements.
    const struct {
        const char* naam;
        Bewerking bewerking;
        int maxGetal;
        // Each list holds plain numbers, turned into fractions by trekt over its own range:
        // columns over the column range, rows over 1 to rijHoog, replacements over 1 to 5.
        std::vector<int> kolomTrekkingen, rijTrekkingen, vervangingen;
        // These are the expected headers once the grid maker has consumed every scripted draw.
        std::array<int, 5> kolom;
        std::array<int, 4> rij;
    } cases[] = {
        {"a repeated number draws columns 2 to 5 again, rows 7 to 9 again, never the first", Bewerking::Plus,
         20, {3, 4, 3, 5, 6, 4, 5, 6, 7}, {1, 2, 2, 3, 2, 3, 4}, {}, {3, 4, 5, 6, 7}, {1, 2, 3, 4}},
        {"a column may equal a row", Bewerking::Plus, 99, {49, 1, 2, 3, 4}, {49, 1, 2, 3}, {},
         {49, 1, 2, 3, 4}, {49, 1, 2, 3}},
        {"subtraction draws its columns above its rows", Bewerking::Min, 50, {26, 50, 27, 28, 29},
         {25, 1, 2, 3}, {}, {26, 50, 27, 28, 29}, {25, 1, 2, 3}},
        // 10 x 10 is over 99: column 1 becomes a number from 1 to 5 that no
        // other column holds, drawn again while it does.
        {"a column 10 with a row 10 is replaced", Bewerking::Maal, 99, {10, 1, 2, 3, 4},
         {10, 5, 6, 7}, {2, 1, 5}, {5, 1, 2, 3, 4}, {10, 5, 6, 7}},
        {"a column 10 without a row 10 stays", Bewerking::Maal, 99, {10, 1, 2, 3, 4}, {9, 5, 6, 7},
         {}, {10, 1, 2, 3, 4}, {9, 5, 6, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        // These are the same header ranges as in the seeded test; the bounds on the answers are
        // not needed here.
        const int g = trekLimiet(c.maxGetal);
        int kolomLaag = 1, kolomHoog = g, rijHoog = g;
        if (c.bewerking == Bewerking::Min) {
            kolomLaag = g + 1;
            kolomHoog = c.maxGetal;
        } else if (c.bewerking == Bewerking::Maal) {
            kolomHoog = rijHoog = 10;
        }
        // The fractions are queued in draw order. In the times case the columns are 10, 1, 2, 3, 4
        // and the replacements 2 and 1 are already held, so the third replacement, 5, takes column
        // 1.
        std::vector<double> fracties;
        for (int k : c.kolomTrekkingen)
            fracties.push_back(trekt(k, kolomLaag, kolomHoog));
        for (int k : c.rijTrekkingen)
            fracties.push_back(trekt(k, 1, rijHoog));
        for (int k : c.vervangingen)
            fracties.push_back(trekt(k, 1, 5));

        script(fracties);
        const Rooster r = VolgendeOefn(c.bewerking, c.maxGetal);
        // Every scripted fraction must be consumed, neither fewer nor more; on failure the stream
        // shows how many were drawn out of how many were queued.
        EXPECT_TRUE(allesGetrokken()) << trekkingen() << " of " << fracties.size();
        EXPECT_EQ(r.kolom, c.kolom);
        EXPECT_EQ(r.rij, c.rij);
    }
}

TEST_F(Invullen, CellsAreNumberedRowByRowColumnFirst)
{
    // The columns are 26, 30, 35, 40 and 50 and the rows are 1, 5, 9 and 25, on subtraction up to
    // 50, whose columns run from 26 to 50 and whose rows run from 1 to 25.
    script({trekt(26, 26, 50), trekt(30, 26, 50), trekt(35, 26, 50), trekt(40, 26, 50), trekt(50, 26, 50),
            trekt(1, 1, 25), trekt(5, 1, 25), trekt(9, 1, 25), trekt(25, 1, 25)});
    const Rooster r = VolgendeOefn(Bewerking::Min, 50);
    EXPECT_TRUE(allesGetrokken());
    EXPECT_EQ(r.antwoord[0], "25");  // txtGetal1: column 1 - row 1
    EXPECT_EQ(r.antwoord[6], "25");  // txtGetal7: 30 - 5
    EXPECT_EQ(r.antwoord[4], "49");  // txtGetal5: 50 - 1
    // Cell 16 is row 4, column 1, so its answer is 26 - 25.
    EXPECT_EQ(r.antwoord[15], "1");  // txtGetal16: 26 - 25
    EXPECT_EQ(r.antwoord[19], "25"); // txtGetal20: 50 - 25
    // A row holds five cells, so cell k is row (k - 1) / 5 + 1 and column (k - 1) % 5 + 1; for
    // cell 7 that gives row 2 and column 2.
    EXPECT_EQ(rijVan(7), 2);
    EXPECT_EQ(kolomVan(7), 2);
    EXPECT_EQ(rijVan(20), 4);
    EXPECT_EQ(kolomVan(20), 5);
}

} // namespace
} // namespace exercises::test
