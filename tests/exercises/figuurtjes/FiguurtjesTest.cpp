// FIGUURTJES: the levels, the maker per operation and maximum over many seeds, and pinned sums.
#include "exercises/figuurtjes/Figuurtjes.h"
#include "tests/exercises/Kans.h"

#include <stdexcept>

namespace exercises::test {
namespace {

using namespace exercises::figuurtjes;

// The four operations, walked in this order by the range test and the pair test.
constexpr Bewerking alle[] = {Bewerking::Plus, Bewerking::Min, Bewerking::Maal, Bewerking::Deel};

// The fixture gives each test the MetKans chance, which is seeded or scripted before each sum and
// read back through its reseed and draw counts.
class Figuurtjes : public MetKans {};

// The level depends on the maximum and on the operation group: plus and minus share one level and
// times and divide share another. Digits replace figures from a maximum of 30 on.
TEST(FiguurtjesNiveaus, TheMaximumAndTheOperationChooseTheLevel)
{
    // Each row holds a maximum, its level for plus and minus, its level for times and divide, and
    // whether digits show; a maximum of 30 gives 5, 8 and digits.
    const struct { int maxGetal; int plusMin, maalDeel; bool cijfers; } cases[] = {
        {10, 1, 2, false}, {20, 3, 4, false}, {30, 5, 8, true}, {40, 6, 9, true}, {50, 7, 10, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Niveau2(c.maxGetal, Bewerking::Plus, 0), c.plusMin) << c.maxGetal;
        EXPECT_EQ(Niveau2(c.maxGetal, Bewerking::Min, 0), c.plusMin) << c.maxGetal;
        EXPECT_EQ(Niveau2(c.maxGetal, Bewerking::Maal, 0), c.maalDeel) << c.maxGetal;
        EXPECT_EQ(Niveau2(c.maxGetal, Bewerking::Deel, 0), c.maalDeel) << c.maxGetal;
        EXPECT_EQ(Zichtbaar(c.maxGetal), c.cijfers) << c.maxGetal;
    }
    // 25 is in no row, and with a third argument of 4 the level comes out as 4.
    EXPECT_EQ(Niveau2(25, Bewerking::Plus, 4), 4);
}

TEST_F(Figuurtjes, EverySumLiesInTheRangesOfItsOperationAndMaximum)
{
    // A maximum's numbers run from basis to basis + bereik - 1; for 30 that is 11 to 11 + 20 - 1 =
    // 30, which the scripted case "the base of 11 above 20" bears out.
    for (const Maximum& m : maxima)
        for (Bewerking b : alle) {
            SCOPED_TRACE(QString("%1 %2").arg(teken(b)).arg(m.maxGetal).toStdString());
            const int laagste = m.basis, hoogste = m.basis + m.bereik - 1, max = m.maxGetal;
            for (quint64 seed = 1; seed <= 3000; ++seed) {
                // The maximum and the operation are mixed into the seed so that each pairing gets
                // its own 3000 draws and not the same stream four times over.
                kans().seed(seed * 104729 + quint64(max) + quint64(b));
                nieuweTelling();
                const Oefening o = VolgendeOefn(b, max);
                const int g1 = o.Getal1, g2 = o.Getal2;
                const auto inBereik = [&](int g) { return g >= laagste && g <= hoogste; };
                switch (b) {
                case Bewerking::Plus:
                case Bewerking::Maal:
                    EXPECT_TRUE(inBereik(g1) && inBereik(g2)) << g1 << ' ' << g2;
                    EXPECT_EQ(o.Uitkomst, b == Bewerking::Plus ? g1 + g2 : g1 * g2);
                    break;
                case Bewerking::Min:
                    // Either both numbers lie in range with the second below the first, or the sum
                    // was remade as the maximum minus a number from 2 to max - 1.
                    EXPECT_TRUE((inBereik(g1) && inBereik(g2) && g2 < g1) || (g1 == max && g2 >= 2 && g2 <= max - 1))
                        << g1 << ' ' << g2;
                    EXPECT_EQ(o.Uitkomst, g1 - g2);
                    EXPECT_GE(o.Uitkomst, 1);
                    EXPECT_LE(o.Uitkomst, max - 1);
                    break;
                case Bewerking::Deel:
                    EXPECT_TRUE(g1 >= 1 && g1 <= max && g2 >= 1) << g1 << ' ' << g2;
                    // The divisor goes no higher than max - g1, or 1 when g1 is the maximum: for a
                    // maximum of 10, a first number of 6 allows 1 to 4 and a first number of 9
                    // allows only 1.
                    EXPECT_LE(g2, g1 == max ? 1 : max - g1) << g1;
                    EXPECT_EQ(g1 % g2, 0) << g1 << ' ' << g2;
                    EXPECT_EQ(o.Uitkomst, g1 / g2);
                    break;
                }
                EXPECT_LE(o.Uitkomst, 9999); // fits the four characters of the answer box
                EXPECT_EQ(o.opdracht, QString("%1 %2 %3").arg(g1).arg(teken(b)).arg(g2));
            }
        }
    // No sum in these loops reseeded the chance on its own.
    EXPECT_EQ(kans().reseeds(), 0);
    // 25 is not among the maxima, so no range exists for it and VolgendeOefn throws.
    EXPECT_THROW(VolgendeOefn(Bewerking::Plus, 25), std::out_of_range);
}

// Each fraction is one scripted draw; with deel(3, 10) against numbers 1 to 10, the fourth value,
// 4, comes out.
TEST_F(Figuurtjes, ScriptedDrawsPinTheSum)
{
    const struct {
        const char* naam;
        Bewerking bewerking;
        int maxGetal;
        std::vector<double> fracties;
        const char* opdracht;
        int Uitkomst;
    } cases[] = {
        {"4 and 7 become 10 minus 2 to 9", Bewerking::Min, 10, {deel(3, 10), deel(6, 10), deel(1, 8)}, "10 - 3", 7},
        {"equal numbers are redrawn too", Bewerking::Min, 10, {deel(4, 10), deel(4, 10), deel(7, 8)}, "10 - 9", 1},
        {"a smaller second number stays", Bewerking::Min, 10, {deel(6, 10), deel(3, 10)}, "7 - 4", 3},
        {"a redrawn second number may lie below 11", Bewerking::Min, 40,
         {deel(9, 30), deel(14, 30), deel(0, 38)}, "40 - 2", 38},
        {"a divisor is drawn until it divides", Bewerking::Deel, 10,
         {0.5, 0.5, deel(5, 10), deel(3, 4), deel(2, 4)}, "6 : 3", 2},
        {"9 of 10 leaves only the divisor 1", Bewerking::Deel, 10, {0.5, 0.5, deel(8, 10), 0.99}, "9 : 1", 9},
        {"the maximum itself is divided by 1", Bewerking::Deel, 50, {0.5, 0.5, deel(49, 50), 0.5}, "50 : 1", 50},
        {"the base of 11 above 20", Bewerking::Plus, 30, {deel(19, 20), deel(0, 20)}, "30 + 11", 41},
        {"the largest product", Bewerking::Maal, 50, {deel(39, 40), deel(39, 40)}, "50 x 50", 2500},
    };
    // For the first case, 4 and 7 come first, but 7 is not below 4, so the first number becomes 10
    // and deel(1, 8) takes 3 from 2 to 9. For the divide case, two draws come before the first
    // number 6; then deel(3, 4) gives 4, which does not divide 6, and deel(2, 4) gives 3, which
    // does.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        script(c.fracties);
        const Oefening o = VolgendeOefn(c.bewerking, c.maxGetal);
        // Every scripted draw must be used up, so a case with more or fewer draws than it needs
        // fails.
        EXPECT_TRUE(allesGetrokken());
        EXPECT_EQ(o.opdracht, QString::fromLatin1(c.opdracht));
        EXPECT_EQ(o.Uitkomst, c.Uitkomst);
    }
}

// KiesFiguren draws a pair from 1 to 8 and then, for plus and times only, a second draw for the
// order; minus and divide keep their pair's own order.
TEST_F(Figuurtjes, EveryPairComesAndOnlyPlusAndTimesSwapTheirFigures)
{
    for (Bewerking b : alle) {
        SCOPED_TRACE(teken(b).toStdString());
        const bool wisselt = b == Bewerking::Plus || b == Bewerking::Maal;
        int paren[9] = {}, omgewisseld = 0;
        const int n = 4000;
        for (int k = 0; k < n; ++k) {
            kans().seed(quint64(k) * 7907 + quint64(b));
            nieuweTelling();
            const Figuren f = KiesFiguren(b);
            ASSERT_GE(f.paar, 1);
            ASSERT_LE(f.paar, 8);
            ++paren[f.paar];
            omgewisseld += f.omgewisseld;
            EXPECT_EQ(trekkingen(), wisselt ? 2 : 1);
        }
        // Each pair must come more than half its fair share of times: 4000 / 8 / 2 = 250.
        for (int p = 1; p <= 8; ++p)
            EXPECT_GT(paren[p], n / 8 / 2) << p;
        if (wisselt) {
            // With two orders, the swaps must fall between 1600 and 2400 of the 4000 draws.
            EXPECT_GT(omgewisseld, n * 2 / 5);
            EXPECT_LT(omgewisseld, n * 3 / 5);
        } else {
            EXPECT_EQ(omgewisseld, 0);
        }
    }
    // Scripted: the pair first, then the order.
    script({deel(7, 8), deel(1, 2)});
    const Figuren f = KiesFiguren(Bewerking::Maal);
    EXPECT_TRUE(allesGetrokken());
    EXPECT_EQ(f.paar, 8);
    EXPECT_TRUE(f.omgewisseld);
    // Pair p gives pictures 2p + 2 and 2p + 3, and a swapped pair takes the second: pair 1 gives 4
    // or 5, and pair 8 swapped gives 19.
    EXPECT_EQ(figuurPlaatje(1, false), 4);
    EXPECT_EQ(figuurPlaatje(1, true), 5);
    EXPECT_EQ(figuurPlaatje(8, true), 19);
}

} // namespace
} // namespace exercises::test
