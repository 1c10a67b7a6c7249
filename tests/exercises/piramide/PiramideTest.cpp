// PIRAMIDE: the pyramid maker over many seeds, its draws pinned by script,
// and the grade of a judged pyramid.
#include "exercises/piramide/Piramide.h"
#include "tests/exercises/Kans.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>

namespace exercises::test {
namespace {

using namespace exercises::piramide;
using exercises::Graad;

// A fixture over MetKans, supplying the seeding, scripting and draw counting that the tests below
// call.
class PiramideMaker : public MetKans {};

// The fraction that draws layout number n.
constexpr double indeling(int n) { return deel(n - 1, 6); }
// The fractions of a given bottom block (2..9) and a given second-row block (11..19).
constexpr double onder(int g) { return deel(g - 2, 8); }
// Nine values, 11..19, so for example tweede(17) is deel(6, 9).
constexpr double tweede(int g) { return deel(g - 11, 9); }

TEST_F(PiramideMaker, EveryBlockIsTheSumOfTheTwoBeneathItWithinItsRange)
{
    // Lowest and highest solution per block, for layouts 3 and 4 and for the others.
    std::map<bool, std::array<std::pair<int, int>, blokken>> bereik;
    for (bool midden : {false, true})
        bereik[midden].fill({INT_MAX, INT_MIN});
    std::set<int> indelingen;
    const int piramides = 150000;
    const int voor = kans().reseeds();
    for (int s = 0; s < piramides; ++s) {
        // 150000 seeds must reach every range end checked below, including the top's 90.
        kans().seed(quint64(s) * 104729 + 3);
        nieuweTelling();
        const Piramide p = VolgendeOefn();
        EXPECT_EQ(trekkingen(), 5) << "the layout and four blocks";
        ASSERT_GE(p.indeling, 1);
        ASSERT_LE(p.indeling, 6);
        indelingen.insert(p.indeling);
        // o(n) is block n's solution. Blocks 5..7 rest on the bottom pairs, 8 and 9 on the second
        // row, and 10 on 8 and 9.
        auto o = [&p](int n) { return p.oplossing(n); };
        EXPECT_EQ(o(5), o(1) + o(2));
        EXPECT_EQ(o(6), o(2) + o(3));
        EXPECT_EQ(o(7), o(3) + o(4));
        EXPECT_EQ(o(8), o(5) + o(6));
        EXPECT_EQ(o(9), o(6) + o(7));
        EXPECT_EQ(o(10), o(8) + o(9));
        for (int n = 1; n <= blokken; ++n) {
            EXPECT_GE(o(n), 2) << n;
            EXPECT_LE(o(n), 99) << n << ": fits the answer box";
            auto& b = bereik[p.indeling == 3 || p.indeling == 4][n - 1];
            b = {std::min(b.first, o(n)), std::max(b.second, o(n))};
        }
        // Given bottom blocks come from 2..9 and given second-row blocks from 11..19; every other
        // block is derived from them.
        for (int n : p.gegeven()) {
            if (n <= 4) {
                EXPECT_TRUE(o(n) >= 2 && o(n) <= 9) << n << " = " << o(n);
            } else {
                EXPECT_TRUE(o(n) >= 11 && o(n) <= 19) << n << " = " << o(n);
            }
        }
    }
    EXPECT_EQ(kans().reseeds() - voor, piramides) << "one reseed a pyramid";
    EXPECT_EQ(indelingen, (std::set<int>{1, 2, 3, 4, 5, 6}));

    // Bottom, second row, third row, top: the ranges the layouts allow.
    using R = std::pair<int, int>;
    // In layouts 1, 2, 5 and 6 each bottom block is given in two and derived in the others.
    const std::array<R, blokken> buiten{R{2, 17}, R{2, 17}, R{2, 17}, R{2, 17}, R{11, 19},
                                        R{4, 26}, R{11, 19}, R{15, 45}, R{15, 45}, R{30, 90}};
    // In layouts 3 and 4, blocks 1 and 4 run from 11 - 9 = 2 to 19 - 2 = 17 and block 6 stays
    // within 4..18. The top, 5 + 2 * 6 + 7, reaches 19 + 36 + 19 = 74. Elsewhere block 6 reaches
    // 17 + 9 = 26 and the top reaches 19 + 52 + 19 = 90.
    const std::array<R, blokken> midden{R{2, 17}, R{2, 9}, R{2, 9}, R{2, 17}, R{11, 19},
                                        R{4, 18}, R{11, 19}, R{15, 37}, R{15, 37}, R{30, 74}};
    for (int n = 1; n <= blokken; ++n) {
        EXPECT_EQ(bereik[false][n - 1], buiten[n - 1]) << "block " << n << " in layouts 1, 2, 5, 6";
        EXPECT_EQ(bereik[true][n - 1], midden[n - 1]) << "block " << n << " in layouts 3, 4";
    }
}

TEST_F(PiramideMaker, EachLayoutGivesItsFourBlocksInTheirDrawingOrder)
{
    const struct { int indeling; std::array<int, 4> gegeven; } cases[] = {
        {1, {1, 3, 5, 7}}, {2, {1, 3, 5, 7}}, {3, {2, 3, 5, 7}},
        {4, {2, 3, 5, 7}}, {5, {2, 4, 5, 7}}, {6, {2, 4, 5, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.indeling);
        // The given blocks in drawing order, bottom ones first.
        EXPECT_EQ(GegevenBlokken(c.indeling), c.gegeven);
        // The draws go to the given blocks in that order: 3, 5, 12, 17.
        script({indeling(c.indeling), onder(3), onder(5), tweede(12), tweede(17)});
        const Piramide p = VolgendeOefn();
        EXPECT_TRUE(allesGetrokken());
        EXPECT_EQ(p.indeling, c.indeling);
        const std::array<int, 4> getallen{3, 5, 12, 17};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(p.oplossing(c.gegeven[k]), getallen[k]) << "block " << c.gegeven[k];
        for (int n = 1; n <= blokken; ++n)
            EXPECT_EQ(p.isGegeven(n), std::count(c.gegeven.begin(), c.gegeven.end(), n) == 1) << n;
    }
}

TEST_F(PiramideMaker, ScriptedDrawsPinEveryBlock)
{
    const struct {
        const char* naam;
        std::vector<double> fracties;
        std::array<int, blokken> oplossingen;
    } cases[] = {
        {"layout 1 with 3, 5, 12, 17", {indeling(1), onder(3), onder(5), tweede(12), tweede(17)},
         {3, 9, 5, 12, 12, 14, 17, 26, 31, 57}},
        {"layout 4, block 6 at its largest", {indeling(4), onder(9), onder(9), tweede(11), tweede(11)},
         {2, 9, 9, 2, 11, 18, 11, 29, 29, 58}},
        {"layout 6 with 2, 2, 19, 19", {indeling(6), onder(2), onder(2), tweede(19), tweede(19)},
         {17, 2, 17, 2, 19, 19, 19, 38, 38, 76}},
        {"layout 1 from the smallest fractions", {0, 0, 0, 0, 0}, {2, 9, 2, 9, 11, 11, 11, 22, 22, 44}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        // Layout 4 with 9, 9, 11, 11 makes blocks 1 and 4 equal 11 - 9 = 2 and block 6 equal 18.
        // All-zero fractions pick layout 1 with 2, 2, 11, 11, so blocks 2 and 4 become 9.
        script(c.fracties);
        const int voor = kans().reseeds();
        const Piramide p = VolgendeOefn();
        EXPECT_TRUE(allesGetrokken());
        // Exactly one reseed per pyramid, scripted or not.
        EXPECT_EQ(kans().reseeds(), voor + 1);
        EXPECT_EQ(p.oplossingen, c.oplossingen);
    }
}

TEST(PiramideGraad, TheRightBlocksOfAPyramidGiveItsGrade)
{
    // Ten right gives the top grade; 8 and 7 give Goed, 6 and 5 give Slecht, and 4 or fewer give
    // Foei.
    const struct { int juist; Graad graad; } cases[] = {
        {10, Graad::Uitstekend}, {9, Graad::ZeerGoed}, {8, Graad::Goed}, {7, Graad::Goed},
        {6, Graad::Slecht},      {5, Graad::Slecht},   {4, Graad::Foei}, {0, Graad::Foei},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Beoordelen(c.juist), c.graad) << c.juist;
}

} // namespace
} // namespace exercises::test
