// WISSELEN: the buttons over many seeds, pinned puzzles, and the row's exact
// subtotals.
#include "exercises/wisselen/Wisselen.h"
#include "tests/exercises/Kans.h"

#include <algorithm>
#include <set>

namespace exercises::test {
namespace {

using namespace exercises::wisselen;

// The fractions that draw number d (1 to 9), store place 5 + i, operation n and rotation s.
constexpr double getal(int d) { return deel(d - 1, 9); }
constexpr double plaats(int i) { return deel(i, 5); }
constexpr double bewerking(int n) { return deel(n - 1, 5); }
constexpr double rotatie(int s) { return deel(s - 1, 5); }

class Wisselen : public MetKans {};

// Tries each of the five starting points s and compares knoppen with getallen read cyclically from
// s. Example: 4 5 2 6 3 read from s = 2 gives 2 6 3 4 5. A row of five equal numbers matches at s
// = 0.
bool isRotatie(const std::array<int, 5>& knoppen, const std::array<int, 5>& getallen)
{
    for (int s = 0; s < 5; ++s) {
        bool gelijk = true;
        for (int i = 0; i < 5; ++i)
            gelijk = gelijk && knoppen[i] == getallen[(s + i) % 5];
        if (gelijk)
            return true;
    }
    return false;
}

// The chain itself is the shared maker's; the buttons show it turned round.
TEST_F(Wisselen, EveryPuzzleShowsItsNumbersRotatedOnTheButtons)
{
    // Each seed gives its own puzzle. The trace carries its solution, so a failing seed shows
    // which chain broke.
    for (quint64 seed = 1; seed <= 20000; ++seed) {
        kans().seed(seed);
        nieuweTelling();
        const Puzzel p = VolgendeOefn();
        SCOPED_TRACE(p.oplossing.toStdString());
        EXPECT_TRUE(isRotatie(p.knoppen, p.getallen));
    }
}

TEST_F(Wisselen, ScriptedDrawsPinThePuzzle)
{
    const struct {
        const char* naam;
        std::vector<double> fracties;
        std::array<int, 5> getallen;
        // The marks follow the window's store order: the five operation slots, then the five
        // numbers. Slot 4 (the second "+") stays unmarked in case one; slot 3 (the refused
        // division) stays unmarked in case two.
        std::array<bool, 10> gemerkt;
        // rotatie(s) starts the buttons at number s. rotatie(3) gives 2 6 3 4 5, and rotatie(5)
        // gives 8 2 2 1 1.
        std::array<int, 5> knoppen;
        int opdracht;
        const char* oplossing;
    } cases[] = {
        {"one of each operation",
         {getal(4), getal(5), getal(2), getal(6), getal(3), plaats(0),
          plaats(1), bewerking(1), plaats(2), bewerking(3), plaats(3), bewerking(2), plaats(4), bewerking(4),
          rotatie(3)},
         {4, 5, 2, 6, 3}, {true, true, true, true, false, true, true, true, true, true},
         {2, 6, 3, 4, 5}, 4, "4 + 5 X 2 - 6 : 3 = 4"},
        {"both plus slots, a lowered number and a refused division",
         {getal(2), getal(9), getal(1), getal(1), getal(8), plaats(0),
          plaats(1), bewerking(2),                 // - 9 becomes - 2
          plaats(2), bewerking(5),                 // + 1 from the second plus slot
          plaats(3), bewerking(1),                 // + 1
          plaats(4), bewerking(4),                 // 2 : 8 refused
          plaats(4), bewerking(1),                 // the first plus slot is used
          plaats(3),                               // this number is used
          plaats(4), bewerking(3),                 // X 8
          rotatie(5)},
         {2, 2, 1, 1, 8}, {true, true, true, false, true, true, true, true, true, true},
         {8, 2, 2, 1, 1}, 16, "2 - 2 + 1 + 1 X 8 = 16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        script(c.fracties);
        const Puzzel p = VolgendeOefn();
        // The script must be used up exactly by one puzzle.
        EXPECT_TRUE(allesGetrokken());
        EXPECT_EQ(p.getallen, c.getallen);
        EXPECT_EQ(p.gemerkt, c.gemerkt);
        EXPECT_EQ(p.knoppen, c.knoppen);
        EXPECT_EQ(p.opdracht, c.opdracht);
        EXPECT_EQ(p.oplossing, QString::fromLatin1(c.oplossing));
    }
}

TEST_F(Wisselen, TheButtonsShowEveryRotation)
{
    std::set<int> eersten;
    for (quint64 seed = 1; seed <= 200; ++seed) {
        kans().seed(seed);
        const auto knoppen = GetallenPlaatsen({1, 2, 3, 4, 5});
        EXPECT_TRUE(isRotatie(knoppen, {1, 2, 3, 4, 5}));
        eersten.insert(knoppen[0]);
    }
    // 200 seeds on 1 2 3 4 5 must bring up all five first numbers, so every rotation appears.
    EXPECT_EQ(eersten.size(), 5u);
}

TEST(WisselenRij, SubtotalsAreExactAndTheDifferenceHasNoSign)
{
    // Steps run strictly left to right with no precedence. For example 4 + 5 x 2 is 9 x 2 = 18.
    constexpr Bewerking p = Bewerking::Plus, m = Bewerking::Min, x = Bewerking::Maal, d = Bewerking::Deel;
    const struct {
        std::array<int, 5> knoppen;
        std::array<Bewerking, 4> bewerkingen;
        int opdracht;
        std::array<const char*, 4> subtotalen;
        const char* verschil;
    } cases[] = {
        {{2, 6, 3, 4, 5}, {p, p, p, p}, 4, {"8", "11", "15", "20"}, "16"},
        {{4, 5, 2, 6, 3}, {p, x, m, d}, 4, {"9", "18", "12", "4"}, "0"},
        {{9, 9, 9, 9, 9}, {x, x, x, x}, 0, {"81", "729", "6561", "59049"}, "59049"},
        {{7, 2, 2, 1, 1}, {d, x, p, m}, 7, {"3.5", "7", "8", "7"}, "0"},
        {{1, 8, 3, 3, 1}, {m, d, x, p}, 0, {"-7", "-2.33333333333333", "-7", "-6"}, "6"},
        {{3, 8, 9, 1, 1}, {m, p, p, p}, 9, {"-5", "4", "5", "6"}, "3"},
        {{3, 8, 9, 1, 1}, {m, p, p, p}, 3, {"-5", "4", "5", "6"}, "3"},
        {{7, 3, 3, 1, 1}, {d, x, x, x}, 7, {"2.33333333333333", "7", "7", "7"}, "0"},
    };
    for (const auto& c : cases) {
        const Tussenstand stand = Tussentotalen(c.knoppen, c.bewerkingen, c.opdracht);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(tekstVan(stand.subtotalen[i], QStringLiteral(".")), QString::fromLatin1(c.subtotalen[i]))
                << c.subtotalen[3] << " place " << i + 1;
        EXPECT_EQ(tekstVan(stand.verschil, QStringLiteral(".")), QString::fromLatin1(c.verschil));
    }
    // The same values under a decimal comma; only the sign shown differs.
    const Tussenstand komma = Tussentotalen({7, 2, 2, 1, 1}, {d, x, p, m}, 7);
    EXPECT_EQ(tekstVan(komma.subtotalen[0], QStringLiteral(",")), QStringLiteral("3,5"));
    EXPECT_EQ(komma.verschil, Breuk(0));
}

} // namespace
} // namespace exercises::test
