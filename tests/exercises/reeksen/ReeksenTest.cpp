// REEKSEN: pinned exercises and the exact working-out of the child's chain.
#include "exercises/reeksen/Reeksen.h"
#include "tests/exercises/Kans.h"

#include <algorithm>

namespace exercises::test {
namespace {

using namespace exercises::reeksen;

// The fractions that draw digit d (1 to 9), button 4 + i and operation button n - 1.
constexpr double cijfer(int d) { return deel(d - 1, 9); }
constexpr double knop(int i) { return deel(i, 4); }
constexpr double bewerking(int n) { return deel(n - 1, 4); }

// Uses MetKans's script and allesGetrokken around one VolgendeOefn per case.
class Reeksen : public MetKans {};

TEST_F(Reeksen, ScriptedDrawsPinTheExercise)
{
    const struct {
        const char* naam;
        std::vector<double> fracties;
        std::array<int, 4> cijfers;
        // One flag per button lblKeuze(0) to (7); only the operation the solution leaves out is
        // false.
        std::array<bool, 8> gemerkt;
        // The target, that is, the solution's value.
        int opdracht;
        const char* oplossing;
    } cases[] = {
        {"a drawn-again digit and a used operation end their attempts",
         {cijfer(5), cijfer(3), cijfer(2), cijfer(4), knop(0),
          knop(1), bewerking(1),                   // + 3
          knop(1),                                 // 3 is used
          knop(2), bewerking(3),                   // X 2
          knop(3), bewerking(1),                   // + is used
          knop(3), bewerking(2)},                  // - 4
         {5, 3, 2, 4}, {true, true, true, false, true, true, true, true}, 12, "5 + 3 X 2 - 4 = 12"},
        {"a subtraction lowers its digit on the button",
         {cijfer(3), cijfer(7), cijfer(5), cijfer(2), knop(0),
          knop(1), bewerking(2),                   // - 7 becomes - 3
          knop(2), bewerking(3),                   // X 5
          knop(3), bewerking(4)},                  // : 2 of 0
         {3, 3, 5, 2}, {false, true, true, true, true, true, true, true}, 0, "3 - 3 X 5 : 2 = 0"},
        {"a division that is not whole is refused",
         {cijfer(7), cijfer(2), cijfer(9), cijfer(9), knop(0),
          knop(1), bewerking(4),                   // 7 : 2 refused
          knop(1), bewerking(1),                   // + 2
          knop(2), bewerking(4),                   // 9 : 9 exact
          knop(3), bewerking(3)},                  // X 9
         {7, 2, 9, 9}, {true, false, true, true, true, true, true, true}, 9, "7 + 2 : 9 X 9 = 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        script(c.fracties);
        const Oefening o = VolgendeOefn();
        // Holds only if VolgendeOefn takes exactly the listed draws, so each list must match one
        // exercise's draws.
        EXPECT_TRUE(allesGetrokken());
        EXPECT_EQ(o.cijfers, c.cijfers);
        EXPECT_EQ(o.gemerkt, c.gemerkt);
        EXPECT_EQ(o.opdracht, c.opdracht);
        EXPECT_EQ(o.oplossing, QString::fromLatin1(c.oplossing));
    }
}

// There is no precedence: {7, 2, 2, 1} with :, X, + gives 7 / 2 = 3.5, X 2 = 7, + 1 = 8.
TEST(ReeksenKeten, WorkedOutExactlyFromLeftToRight)
{
    using B = std::optional<Bewerking>;
    // leeg stands for an operation box that is still empty.
    constexpr B plus = Bewerking::Plus, min = Bewerking::Min, maal = Bewerking::Maal, deel = Bewerking::Deel,
                leeg = std::nullopt;
    // waarde is the exact Breuk; tekst is how it shows with a point as separator.
    const struct { std::array<int, 4> cijfers; std::array<B, 3> bewerkingen; Breuk waarde; const char* tekst; } cases[] = {
        {{2, 3, 1, 9}, {deel, plus, maal}, 15, "15"}, // 14.999999999999998 in floating point
        {{4, 3, 1, 3}, {deel, min, maal}, 1, "1"},
        {{7, 2, 2, 1}, {deel, maal, plus}, 8, "8"},
        {{7, 2, 0, 0}, {deel, leeg, leeg}, Breuk(7, 2), "3.5"},
        {{6, 0, 0, 0}, {maal, leeg, leeg}, 0, "0"},       // 6 X and an empty box
        {{6, 0, 0, 0}, {deel, leeg, leeg}, 6, "6"},       // 6 : and an empty box: stops
        {{6, 0, 5, 0}, {deel, plus, leeg}, 6, "6"},       // nothing after the stop counts
        {{6, 3, 0, 0}, {leeg, leeg, leeg}, 6, "6"},       // no operation: the digit is skipped
        {{6, 3, 2, 0}, {leeg, plus, leeg}, 8, "8"},       // ... and the chain goes on after it
        {{3, 9, 0, 0}, {min, leeg, leeg}, -6, "-6"},
        {{0, 0, 0, 0}, {leeg, leeg, leeg}, 0, "0"},
        {{1, 3, 0, 0}, {deel, leeg, leeg}, Breuk(1, 3), "0.333333333333333"},
    };
    for (const auto& c : cases) {
        const Breuk waarde = Uitrekenen(c.cijfers, c.bewerkingen);
        // Compared as an exact fraction, so 2 : 3 + 1 X 9 must be 15 and not a near value.
        EXPECT_EQ(waarde, c.waarde) << c.tekst;
        EXPECT_EQ(tekstVan(waarde, QStringLiteral(".")), QString::fromLatin1(c.tekst));
    }
    // The second argument is the decimal separator put in place of the point: 7 : 2 shows as
    // "3,5".
    EXPECT_EQ(tekstVan(Uitrekenen({7, 2, 0, 0}, {deel, leeg, leeg}), QStringLiteral(",")), QStringLiteral("3,5"));
}

} // namespace
} // namespace exercises::test
