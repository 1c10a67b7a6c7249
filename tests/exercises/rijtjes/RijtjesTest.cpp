// RIJTJES: the levels, the row maker per level over many seeds, and pinned rows.
#include "exercises/rijtjes/Rijtjes.h"
#include "tests/exercises/Kans.h"

#include <algorithm>

namespace exercises::test {
namespace {

using namespace exercises::rijtjes;

class Rijtjes : public MetKans {};

// Builds the caption a row should carry by joining its numbers with " - ", so {0, 2, 4, 6, 8}
// gives "0 - 2 - 4 - 6 - 8"; the tests compare rij.uitkomst against it.
QString verwachteUitkomst(const Rij& rij)
{
    QStringList delen;
    for (int g : rij.getallen)
        delen << QString::number(g);
    return delen.join(" - ");
}

TEST(RijtjesNiveaus, TheMaximumAndTheOperationChooseTheLevel)
{
    // With maxima 20, 50 and 99, the three directions give levels 1 to 9 in order, so Dalend at 50
    // is 5. In the last three cases the previous level comes back: 30 is none of those maxima, and
    // the casts from 4 and 0 are not the three directions used above.
    const struct { Richting richting; int maxGetal, vorig, niveau; } cases[] = {
        {Richting::Stijgend, 20, 5, 1}, {Richting::Dalend, 20, 1, 2}, {Richting::Gemengd, 20, 1, 3},
        {Richting::Stijgend, 50, 1, 4}, {Richting::Dalend, 50, 1, 5}, {Richting::Gemengd, 50, 1, 6},
        {Richting::Stijgend, 99, 1, 7}, {Richting::Dalend, 99, 1, 8}, {Richting::Gemengd, 99, 1, 9},
        // Any other pair: the level stays.
        {Richting::Stijgend, 30, 6, 6}, {Richting(4), 20, 2, 2}, {Richting(0), 99, 3, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Niveau2(c.richting, c.maxGetal, c.vorig), c.niveau) << int(c.richting) << ' ' << c.maxGetal;
}

TEST_F(Rijtjes, EveryLevelMakesRowsWithAConstantStepWithinItsMaximum)
{
    // Every level in niveaus is run with all three directions over 3000 seeds. The trace prints
    // the level, so a failure names it.
    for (const Niveaurij& n : niveaus)
        for (Richting b : {Richting::Stijgend, Richting::Dalend, Richting::Gemengd}) {
            SCOPED_TRACE(Niveau2(b, n.maxGetal, 0));
            int stijgende = 0, dalende = 0;
            for (quint64 seed = 1; seed <= 3000; ++seed) {
                // The seed mixes the counter with the maximum and the direction, so each level and
                // direction pair gets its own run of draws.
                kans().seed(seed * 15485863 + quint64(n.maxGetal) + quint64(b));
                nieuweTelling();
                const Rij rij = VolgendeOefn(b, n.maxGetal);
                const auto& g = rij.getallen;
                // A row has five numbers, indices 0 to 4. The step is taken from the first two,
                // and every later difference must equal it.
                const int stap = g[1] - g[0];
                for (int i = 1; i < 5; ++i)
                    EXPECT_EQ(g[i] - g[i - 1], stap) << verwachteUitkomst(rij).toStdString();
                EXPECT_EQ(rij.stijgend, stap > 0);
                if (b != Richting::Gemengd) {
                    EXPECT_EQ(rij.stijgend, b == Richting::Stijgend);
                }
                // Because the step is constant, the two ends are the extremes: the top must be at
                // least 4 and at most the maximum, and the bottom at least 0.
                const int top = std::max(g[0], g[4]), bodem = std::min(g[0], g[4]);
                EXPECT_GE(bodem, 0);
                EXPECT_GE(top, 4);
                EXPECT_LE(top, n.maxGetal);
                EXPECT_NE(stap, 0);
                // Four steps span at most the top, so a top of 8 allows a step of up to 2.
                EXPECT_LE(std::abs(stap), top / 4);
                // The tightest rows are 0-1-2-3-4 rising, where g[3] is 3, and 4-3-2-1-0 falling,
                // where g[3] is 1.
                EXPECT_GE(g[3], rij.stijgend ? 3 : 1);
                EXPECT_EQ(rij.uitkomst, verwachteUitkomst(rij));
                (rij.stijgend ? stijgende : dalende)++;
            }
            // Over 3000 seeds, mixed mode must produce at least one rising and one falling row.
            if (b == Richting::Gemengd) {
                EXPECT_TRUE(stijgende > 0 && dalende > 0);
            }
        }
    // The maker must never reseed the shared generator, or the seeded runs above would not be
    // repeatable.
    EXPECT_EQ(kans().reseeds(), 0);
}

TEST_F(Rijtjes, ScriptedDrawsPinTheRow)
{
    // g = whole part of (fraction x M + 1), s = whole part of (fraction x g / 4 + 1).
    const struct {
        const char* naam;
        Richting richting;
        int maxGetal;
        std::vector<double> fracties;
        const char* uitkomst;
    } cases[] = {
        {"a rising row after a top too small", Richting::Stijgend, 20, {0.05, 0.5, 0.375, 0.6}, "0 - 2 - 4 - 6 - 8"},
        {"the same draws falling", Richting::Dalend, 20, {0.05, 0.5, 0.375, 0.6}, "8 - 6 - 4 - 2 - 0"},
        {"mixed, 5 rises", Richting::Gemengd, 20, {0.5, 0.375, 0.6}, "0 - 2 - 4 - 6 - 8"},
        {"mixed, 6 falls", Richting::Gemengd, 20, {0.56, 0.375, 0.6}, "8 - 6 - 4 - 2 - 0"},
        {"the largest row", Richting::Dalend, 99, {0.995, 0.95}, "99 - 75 - 51 - 27 - 3"},
    };
    // Largest row: top = whole part of (0.995 x 99 + 1) = 99 and step = whole part of (0.95 x 99 /
    // 4 + 1) = 24, giving 99 - 75 - 51 - 27 - 3. In the mixed cases the first fraction picks the
    // direction, with 0.5 rising and 0.56 falling; 0.375 and 0.6 then give top 8 and step 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        script(c.fracties);
        const Rij rij = VolgendeOefn(c.richting, c.maxGetal);
        // Every scripted fraction must be used up, so one redraw too many or too few fails the
        // case.
        EXPECT_TRUE(allesGetrokken());
        EXPECT_EQ(rij.uitkomst, QString::fromLatin1(c.uitkomst));
    }
    // The builders take the top and the step directly: the fourth number of the 8/2 row is 6
    // rising and 2 falling, as in the pinned rows.
    EXPECT_EQ(RijStijgend(8, 2).getallen[3], 6);
    EXPECT_EQ(RijDalend(8, 2).getallen[3], 2);
}

TEST_F(Rijtjes, AMaximumBelowFourStillEnds)
{
    // Maxima below 4, including zero and negative ones, must still end with a row from 0 to 4.
    // With a top of 4 the step can only be 1 in size.
    for (int maxGetal : {3, 1, 0, -7})
        for (quint64 seed = 1; seed <= 200; ++seed) {
            kans().seed(seed);
            nieuweTelling();
            const Rij rij = VolgendeOefn(Richting::Gemengd, maxGetal);
            EXPECT_EQ(std::max(rij.getallen[0], rij.getallen[4]), 4) << maxGetal;
            EXPECT_EQ(std::min(rij.getallen[0], rij.getallen[4]), 0) << maxGetal;
        }
}

} // namespace
} // namespace exercises::test
