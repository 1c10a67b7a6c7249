// KIEZEN: the levels, the question maker per level over many seeds, and pinned questions.
#include "exercises/kiezen/Kiezen.h"
#include "tests/exercises/Kans.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

namespace exercises::test {
namespace {

using namespace exercises::kiezen;

// These draw a digit from 0 to 8 or from 1 to 9, nine values each, matching the ranges nul and een
// below.
constexpr double cijfer08(int d) { return deel(d, 9); }
constexpr double cijfer19(int d) { return deel(d - 1, 9); }
// The fraction that draws candidate v (1 to bereik).
constexpr double keuze(int v, int bereik) { return deel(v - 1, bereik); }

// This is an empty fixture over MetKans, under which the TEST_F tests below run.
class Kiezen : public MetKans {};

TEST(KiezenNiveaus, TheSettingsChooseTheLevel)
{
    // vorig is the level before the call. Rows that match a rule ignore it, as in the first row,
    // where 5 still gives 1; rows that match none return it.
    const struct { int bewerking, cijfers, getallen, vorig, niveau; } cases[] = {
        {1, 1, 2, 5, 1}, {2, 1, 2, 1, 2}, {1, 1, 4, 1, 3}, {1, 3, 2, 1, 4},
        {1, 2, 2, 1, 5}, {1, 3, 4, 1, 6}, {1, 2, 4, 1, 7}, {2, 3, 2, 1, 8},
        // No rule: the level stays.
        {2, 2, 4, 6, 6}, {2, 1, 4, 3, 3}, {0, 0, 0, 7, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Niveau2(c.bewerking, c.cijfers, c.getallen, c.vorig), c.niveau)
            << c.bewerking << ' ' << c.cijfers << ' ' << c.getallen;
}

TEST(KiezenNiveaus, TheLayoutFollowsTheLevel)
{
    for (int niveau = 1; niveau <= 8; ++niveau) {
        const Niveauregel& r = OpmaakNiveau(niveau);
        EXPECT_EQ(r.niveau, niveau);
        // Levels 3 and 6 are wide and left-aligned with jongen2.wmf, level 7 is wider with
        // jongen3.gif, and the rest use 6195 and jongen.wmf.
        const bool lang = niveau == 3 || niveau == 6, langst = niveau == 7;
        EXPECT_EQ(r.breedte, langst ? 9435 : lang ? 8355 : 6195) << niveau;
        EXPECT_EQ(r.links, lang || langst) << niveau;
        EXPECT_STREQ(r.plaatje, langst ? "jongen3.gif" : lang ? "jongen2.wmf" : "jongen.wmf");
    }
    // Only levels 1 to 8 exist; 0 and 9 throw.
    EXPECT_THROW(OpmaakNiveau(0), std::out_of_range);
    EXPECT_THROW(OpmaakNiveau(9), std::out_of_range);
}

using Bereik = std::pair<int, int>;

TEST_F(Kiezen, EveryLevelDrawsInItsRangesWithTheRightAnswerOnce)
{
    const Bereik een{1, 9}, nul{0, 8};
    // Each result range runs from the lowest to the highest numbers. Level 6 runs from 1 + 10 + 1
    // + 10 = 22 to 9 + 47 + 9 + 47 = 112, and level 8 runs from 2 x 10 = 20 to 5 x 20 = 100.
    const struct {
        int niveau;
        std::vector<std::vector<Bereik>> vormen; // the numbers by position, one list per order
        Bereik uitkomst;
        // This is the highest value a wrong choice may take.
        int bereik;
        // Levels 1 to 7 reseed kans once per question and level 8 does not reseed.
        int reseeds;
    } cases[] = {
        {1, {{nul, een}}, {1, 17}, 19, 1},
        {2, {{nul, een}}, {0, 72}, 60, 1},
        {3, {{nul, een, nul, een}}, {2, 34}, 29, 1},
        {4, {{een, {0, 87}}, {{0, 87}, een}}, {1, 96}, 98, 1},
        {5, {{{10, 47}, {10, 57}}, {{10, 57}, {10, 47}}}, {20, 104}, 98, 1},
        {6, {{een, {10, 47}, een, {10, 47}}, {{10, 47}, een, {10, 47}, een}}, {22, 112}, 98, 1},
        {7, {{{10, 27}, {10, 27}, {10, 27}, {10, 27}}}, {40, 108}, 98, 1},
        {8, {{{2, 5}, {10, 20}}, {{10, 20}, {2, 5}}}, {20, 100}, 98, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.niveau);
        std::set<int> plaatsen;
        for (quint64 seed = 1; seed <= 5000; ++seed) {
            kans().seed(seed * 7919 + quint64(c.niveau));
            nieuweTelling();
            // Reseeds are counted around this single call, since earlier questions also add to the
            // total.
            const int reseedsVoor = kans().reseeds();
            const Vraag v = VolgendeOefn(c.niveau);
            EXPECT_EQ(kans().reseeds() - reseedsVoor, c.reseeds);

            // The numbers must fit one of the level's shapes position by position; a level with
            // two shapes allows the pair in either order.
            const bool past = std::any_of(c.vormen.begin(), c.vormen.end(), [&](const std::vector<Bereik>& vorm) {
                if (vorm.size() != v.getallen.size())
                    return false;
                for (std::size_t i = 0; i < vorm.size(); ++i)
                    if (v.getallen[i] < vorm[i].first || v.getallen[i] > vorm[i].second)
                        return false;
                return true;
            });
            EXPECT_TRUE(past) << v.opdracht.toStdString();
            EXPECT_GE(v.resultaat, c.uitkomst.first);
            EXPECT_LE(v.resultaat, c.uitkomst.second);

            ASSERT_GE(v.JuistePlaats, 0);
            ASSERT_LE(v.JuistePlaats, 4);
            EXPECT_EQ(v.keuzes[v.JuistePlaats], v.resultaat);
            // The right result must stand at JuistePlaats and at no other place.
            EXPECT_EQ(std::count(v.keuzes.begin(), v.keuzes.end(), v.resultaat), 1);
            for (int i = 0; i < 5; ++i)
                if (i != v.JuistePlaats) {
                    EXPECT_GE(v.keuzes[i], 1);
                    EXPECT_LE(v.keuzes[i], c.bereik);
                }

            QStringList delen;
            for (int g : v.getallen)
                delen << QString::number(g);
            // Levels 2 and 8 multiply and the others add.
            const QString som = delen.join(c.niveau == 2 || c.niveau == 8 ? " x " : " + ");
            EXPECT_EQ(v.opdracht, som + " = ?");
            EXPECT_EQ(v.test, QString::number(v.resultaat));
            EXPECT_EQ(v.uitkomst, som + " = " + v.test);
            plaatsen.insert(v.JuistePlaats);
        }
        // Over 5000 seeds, each of the five places must hold the right result at least once.
        EXPECT_EQ(plaatsen.size(), 5u);
    }
    EXPECT_THROW(VolgendeOefn(9), std::out_of_range);
}

TEST_F(Kiezen, ScriptedDrawsPinTheQuestion)
{
    const struct {
        int niveau;
        // The fractions are in draw order: numbers, candidates, then the place of the right
        // result.
        std::vector<double> fracties;
        const char* opdracht;
        // On level 1, the digits 7 and 5 give 12. The candidate 12 equals the result and is
        // skipped, leaving 3, 8, 19, 1 and 4, and place 2 puts 12 over 19.
        const char* uitkomst;
        std::array<int, 5> keuzes;
        int JuistePlaats;
        int reseeds;
    } cases[] = {
        {1,
         {cijfer08(7), cijfer19(5),
          keuze(3, 19), keuze(12, 19), keuze(8, 19), keuze(19, 19), keuze(1, 19), keuze(4, 19), deel(2, 5)},
         "7 + 5 = ?", "7 + 5 = 12", {3, 8, 12, 1, 4}, 2, 1},
        {2, {cijfer08(0), cijfer19(6),
             keuze(60, 60), keuze(1, 60), keuze(2, 60), keuze(3, 60), keuze(4, 60), deel(0, 5)},
         "0 x 6 = ?", "0 x 6 = 0", {0, 1, 2, 3, 4}, 0, 1},
        {4, {0.5, 0.75, cijfer19(6), cijfer08(3),
             keuze(1, 98), keuze(2, 98), keuze(3, 98), keuze(4, 98), keuze(5, 98), deel(1, 5)},
         "43 + 6 = ?", "43 + 6 = 49", {1, 49, 3, 4, 5}, 1, 1},
        {6, {0.35, 0.68, 0.5, cijfer19(3), cijfer08(5), cijfer19(7), cijfer08(8),
             keuze(10, 98), keuze(20, 98), keuze(30, 98), keuze(40, 98), keuze(50, 98), deel(0, 5)},
         "38 + 3 + 25 + 7 = ?", "38 + 3 + 25 + 7 = 73", {73, 20, 30, 40, 50}, 0, 1},
        {5, {0.35, 0.76, 0.75, cijfer08(3), cijfer08(5),
             keuze(1, 98), keuze(2, 98), keuze(3, 98), keuze(4, 98), keuze(5, 98), deel(3, 5)},
         "45 + 23 = ?", "45 + 23 = 68", {1, 2, 3, 68, 5}, 3, 1},
        {7, {0.05, 0.95, 0.75, cijfer08(0), cijfer08(1), cijfer08(2), cijfer08(3),
             keuze(1, 98), keuze(2, 98), keuze(3, 98), keuze(4, 98), keuze(5, 98), deel(0, 5)},
         "19 + 11 + 21 + 13 = ?", "19 + 11 + 21 + 13 = 64", {64, 2, 3, 4, 5}, 0, 1},
        {8, {0.65, 0.25, deel(2, 4), deel(1, 2),
             keuze(50, 98), keuze(68, 98), keuze(98, 98), keuze(1, 98), keuze(67, 98), keuze(69, 98), deel(4, 5)},
         "4 x 17 = ?", "4 x 17 = 68", {50, 98, 1, 67, 68}, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opdracht);
        script(c.fracties);
        const int reseedsVoor = kans().reseeds();
        // On level 8, candidate 68 is skipped; 50, 98, 1, 67 and 69 fill the places, and place 4
        // then puts 68 over 69.
        const Vraag v = VolgendeOefn(c.niveau);
        // Every scripted fraction must be consumed.
        EXPECT_TRUE(allesGetrokken());
        EXPECT_EQ(kans().reseeds() - reseedsVoor, c.reseeds);
        EXPECT_EQ(v.opdracht, QString::fromLatin1(c.opdracht));
        EXPECT_EQ(v.uitkomst, QString::fromLatin1(c.uitkomst));
        EXPECT_EQ(v.keuzes, c.keuzes);
        EXPECT_EQ(v.JuistePlaats, c.JuistePlaats);
    }
}

} // namespace
} // namespace exercises::test
