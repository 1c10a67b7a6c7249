// RIJTJES: the levels, the row maker per level over many seeds, and pinned rows.
#include "exercises/rijtjes/Rijtjes.h"
#include "tests/exercises/Kans.h"

#include <algorithm>

namespace exercises::test {
namespace {

using namespace exercises::rijtjes;

class Rijtjes : public MetKans {};

QString verwachteUitkomst(const Rij& rij)
{
    QStringList delen;
    for (int g : rij.getallen)
        delen << QString::number(g);
    return delen.join(" - ");
}

TEST(RijtjesNiveaus, TheMaximumAndTheOperationChooseTheLevel)
{
    const struct { Bewerking bewerking; int maxGetal, vorig, niveau; } cases[] = {
        {Bewerking::Stijgend, 20, 5, 1}, {Bewerking::Dalend, 20, 1, 2}, {Bewerking::Gemengd, 20, 1, 3},
        {Bewerking::Stijgend, 50, 1, 4}, {Bewerking::Dalend, 50, 1, 5}, {Bewerking::Gemengd, 50, 1, 6},
        {Bewerking::Stijgend, 99, 1, 7}, {Bewerking::Dalend, 99, 1, 8}, {Bewerking::Gemengd, 99, 1, 9},
        // Any other pair: the level stays.
        {Bewerking::Stijgend, 30, 6, 6}, {Bewerking(4), 20, 2, 2}, {Bewerking(0), 99, 3, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Niveau2(c.bewerking, c.maxGetal, c.vorig), c.niveau) << int(c.bewerking) << ' ' << c.maxGetal;
}

TEST_F(Rijtjes, EveryLevelMakesRowsWithAConstantStepWithinItsMaximum)
{
    for (const Niveaurij& n : niveaus)
        for (Bewerking b : {Bewerking::Stijgend, Bewerking::Dalend, Bewerking::Gemengd}) {
            SCOPED_TRACE(Niveau2(b, n.maxGetal, 0));
            int stijgende = 0, dalende = 0;
            for (quint64 seed = 1; seed <= 3000; ++seed) {
                kans().seed(seed * 15485863 + quint64(n.maxGetal) + quint64(b));
                nieuweTelling();
                const Rij rij = VolgendeOefn(b, n.maxGetal);
                const auto& g = rij.getallen;
                const int stap = g[1] - g[0];
                for (int i = 1; i < 5; ++i)
                    EXPECT_EQ(g[i] - g[i - 1], stap) << verwachteUitkomst(rij).toStdString();
                EXPECT_EQ(rij.stijgend, stap > 0);
                if (b != Bewerking::Gemengd) {
                    EXPECT_EQ(rij.stijgend, b == Bewerking::Stijgend);
                }
                const int top = std::max(g[0], g[4]), bodem = std::min(g[0], g[4]);
                EXPECT_GE(bodem, 0);
                EXPECT_GE(top, 4);
                EXPECT_LE(top, n.maxGetal);
                EXPECT_NE(stap, 0);
                EXPECT_LE(std::abs(stap), top / 4);
                EXPECT_GE(g[3], rij.stijgend ? 3 : 1);
                EXPECT_EQ(rij.uitkomst, verwachteUitkomst(rij));
                (rij.stijgend ? stijgende : dalende)++;
            }
            if (b == Bewerking::Gemengd) {
                EXPECT_TRUE(stijgende > 0 && dalende > 0);
            }
        }
    EXPECT_EQ(kans().reseeds(), 0);
}

TEST_F(Rijtjes, ScriptedDrawsPinTheRow)
{
    // g = whole part of (fraction x M + 1), s = whole part of (fraction x g / 4 + 1).
    const struct {
        const char* naam;
        Bewerking bewerking;
        int maxGetal;
        std::vector<double> fracties;
        const char* uitkomst;
    } cases[] = {
        {"a rising row after a top too small", Bewerking::Stijgend, 20, {0.05, 0.5, 0.375, 0.6}, "0 - 2 - 4 - 6 - 8"},
        {"the same draws falling", Bewerking::Dalend, 20, {0.05, 0.5, 0.375, 0.6}, "8 - 6 - 4 - 2 - 0"},
        {"mixed, 5 rises", Bewerking::Gemengd, 20, {0.5, 0.375, 0.6}, "0 - 2 - 4 - 6 - 8"},
        {"mixed, 6 falls", Bewerking::Gemengd, 20, {0.56, 0.375, 0.6}, "8 - 6 - 4 - 2 - 0"},
        {"the largest row", Bewerking::Dalend, 99, {0.995, 0.95}, "99 - 75 - 51 - 27 - 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        script(c.fracties);
        const Rij rij = VolgendeOefn(c.bewerking, c.maxGetal);
        EXPECT_TRUE(allesGetrokken());
        EXPECT_EQ(rij.uitkomst, QString::fromLatin1(c.uitkomst));
    }
    EXPECT_EQ(RijStijgend(8, 2).getallen[3], 6);
    EXPECT_EQ(RijDalend(8, 2).getallen[3], 2);
}

TEST_F(Rijtjes, AMaximumBelowFourStillEnds)
{
    for (int maxGetal : {3, 1, 0, -7})
        for (quint64 seed = 1; seed <= 200; ++seed) {
            kans().seed(seed);
            nieuweTelling();
            const Rij rij = VolgendeOefn(Bewerking::Gemengd, maxGetal);
            EXPECT_EQ(std::max(rij.getallen[0], rij.getallen[4]), 4) << maxGetal;
            EXPECT_EQ(std::min(rij.getallen[0], rij.getallen[4]), 0) << maxGetal;
        }
}

} // namespace
} // namespace exercises::test
