// PER VIJF: the four set makers over many seeds, their draws pinned by
// script, the result of a row, and the grade of a set.
#include "exercises/pervijf/PerVijf.h"
#include "tests/exercises/Kans.h"

#include <algorithm>
#include <climits>

namespace exercises::test {
namespace {

using namespace exercises::pervijf;
using exercises::Graad;

// A fixture over MetKans, which supplies the kans(), nieuweTelling(), trekkingen(), script() and
// allesGetrokken() that the tests below call unqualified.
class PerVijf : public MetKans {};

// Keeps the running lowest and highest value it is shown. Starting at INT_MAX and INT_MIN lets the
// first call to zie set both ends.
struct Bereik {
    int laagste = INT_MAX, hoogste = INT_MIN;
    void zie(int x)
    {
        laagste = std::min(laagste, x);
        hoogste = std::max(hoogste, x);
    }
};

TEST_F(PerVijf, EveryOperationKeepsItsRangesAndDivisionsComeOutEven)
{
    // Per operation: the inclusive ranges of both numbers and of the result, and the reseeds one
    // set costs. For division, 4..77 is divisor 2..11 times quotient 2..7, from 2 * 2 up to 11 *
    // 7.
    const struct {
        Bewerking bewerking;
        int eersteVan, eersteTot, tweedeVan, tweedeTot, uitkomstVan, uitkomstTot;
        int reseeds; // per set
    } cases[] = {
        {Bewerking::Plus, 10, 49, 10, 49, 20, 98, 0},
        {Bewerking::Min, 51, 99, 10, 49, 2, 89, 0},
        {Bewerking::Maal, 2, 9, 2, 9, 4, 81, 0},
        {Bewerking::Deel, 4, 77, 2, 11, 2, 7, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.bewerking));
        Bereik eerste, tweede, uitkomst;
        const int voor = kans().reseeds();
        const int sets = 4000;
        for (int s = 0; s < sets; ++s) {
            // Gives a different seed per set and per operation, so the four operations do not
            // replay one stream. The 4000 seeds must reach every range end in the table.
            kans().seed(quint64(s) * 7919 + quint64(c.bewerking));
            nieuweTelling();
            const Set set = VolgendeOefn(c.bewerking);
            // Five rows of two numbers make ten draws per set. For division those two draws are
            // the divisor and the quotient.
            EXPECT_EQ(trekkingen(), 10) << "two draws a row";
            for (const Som& som : set) {
                const int u = Uitkomst(c.bewerking, som.getal1, som.getal2);
                eerste.zie(som.getal1);
                tweede.zie(som.getal2);
                uitkomst.zie(u);
                EXPECT_LE(u, 99) << "fits the answer box";
                if (c.bewerking == Bewerking::Deel) {
                    // The dividend is built as divisor times quotient, so it divides exactly. For
                    // example, 56 : 8 gives 7, and 7 * 8 = 56.
                    EXPECT_EQ(som.getal1 % som.getal2, 0) << som.getal1 << " : " << som.getal2;
                    EXPECT_EQ(u * som.getal2, som.getal1);
                }
            }
        }
        // Only division reseeds, once per set, so it adds 4000 over the loop. The other operations
        // add 0.
        EXPECT_EQ(kans().reseeds() - voor, c.reseeds * sets);
        // The ends of every range are reached, and nothing lies beyond them.
        EXPECT_EQ(eerste.laagste, c.eersteVan);
        EXPECT_EQ(eerste.hoogste, c.eersteTot);
        EXPECT_EQ(tweede.laagste, c.tweedeVan);
        EXPECT_EQ(tweede.hoogste, c.tweedeTot);
        EXPECT_EQ(uitkomst.laagste, c.uitkomstVan);
        EXPECT_EQ(uitkomst.hoogste, c.uitkomstTot);
    }
}

TEST_F(PerVijf, ScriptedDrawsFillTheRowsInOrder)
{
    // First number, then second, row by row; a division draws the divisor
    // and then the quotient.
    const struct {
        const char* naam;
        Bewerking bewerking;
        std::vector<double> fracties;
        Som eerste, laatste;
    } cases[] = {
        {"the smallest and the largest sum", Bewerking::Plus,
         {0, 0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, deel(39, 40), deel(39, 40)}, {10, 10}, {49, 49}},
        {"subtraction from 51 and from 99", Bewerking::Min,
         {0, deel(39, 40), 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, deel(48, 49), 0}, {51, 49}, {99, 10}},
        {"the first row before the second", Bewerking::Maal,
         {deel(1, 8), deel(7, 8), 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, deel(7, 8), 0}, {3, 9}, {9, 2}},
        {"56 : 8 and 4 : 2", Bewerking::Deel,
         {deel(6, 10), deel(5, 6), 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0, 0}, {56, 8}, {4, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        // Each fraction picks a value within its row's range. deel(39, 40) is the last of the 40
        // values 10..49, so 49. For division, deel(6, 10) picks divisor 8 out of 2..11 and deel(5,
        // 6) picks quotient 7 out of 2..7, giving the row 56 : 8.
        script(c.fracties);
        const Set set = VolgendeOefn(c.bewerking);
        EXPECT_TRUE(allesGetrokken());
        EXPECT_EQ(set[0].getal1, c.eerste.getal1);
        EXPECT_EQ(set[0].getal2, c.eerste.getal2);
        // set[4] is the fifth and last row, drawn from the last two fractions.
        EXPECT_EQ(set[4].getal1, c.laatste.getal1);
        EXPECT_EQ(set[4].getal2, c.laatste.getal2);
    }
}

TEST(PerVijfUitkomst, TheResultOfARowFromItsTwoNumbers)
{
    // Halves go to even: 7 : 2 = 3.5 becomes 4, 5 : 2 = 2.5 becomes 2, and 20 : 3 = 6.67 becomes
    // 7.
    const struct { Bewerking bewerking; int a, b, uitkomst; } cases[] = {
        {Bewerking::Plus, 49, 49, 98}, {Bewerking::Min, 51, 49, 2}, {Bewerking::Maal, 9, 9, 81},
        {Bewerking::Deel, 56, 8, 7},   {Bewerking::Deel, 77, 11, 7},
        // Rows no maker writes: to two decimals, then whole, halves to even.
        {Bewerking::Deel, 7, 2, 4},    {Bewerking::Deel, 5, 2, 2}, {Bewerking::Deel, 20, 3, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Uitkomst(c.bewerking, c.a, c.b), c.uitkomst) << c.a << ' ' << int(c.bewerking) << ' ' << c.b;
}

TEST(PerVijfGraad, TheRightAnswersOfASetGiveItsGrade)
{
    // All five right gives the top grade; one right and none right both give Foei.
    const struct { int juist; Graad graad; } cases[] = {
        {5, Graad::Uitstekend}, {4, Graad::ZeerGoed}, {3, Graad::Goed},
        {2, Graad::Slecht},     {1, Graad::Foei},     {0, Graad::Foei},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Beoordelen(c.juist), c.graad) << c.juist;
}

} // namespace
} // namespace exercises::test
