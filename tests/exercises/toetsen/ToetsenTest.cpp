// TOETSEN: the levels, the sum maker per operation over many seeds, scripted
// sums for the edge cases, the results and the lenient check.
#include "exercises/toetsen/Toetsen.h"
#include "tests/exercises/Kans.h"

#include <set>

namespace exercises::test {
namespace {

using namespace exercises::toetsen;

class Toetsen : public MetKans {};

// The fraction that draws `getal` as a plus the whole part of (fraction x n).
double trekt(int getal, int a, int n) { return deel(getal - a, n); }

// Works out the expected result from the sum's sign and numbers as text. "0" is what Uitrekenen
// returns when it does not know the sign.
QString resultaat(const Som& som)
{
    return Uitrekenen(teken(som.bewerking), QString::number(som.getal1), QString::number(som.getal2), "0");
}

TEST(ToetsenNiveaus, TheOperationOrMixedModeChoosesTheLevel)
{
    // Operations 1 to 4 give levels 1 to 4, and mixed mode gives 5 whatever the operation. When
    // the operation is 0 or 7, the previous level stays unless mixed mode sets it to 5.
    const struct { int bewerking; bool gemengd; int vorig, niveau; } cases[] = {
        {1, false, 0, 1}, {2, false, 0, 2}, {3, false, 0, 3}, {4, false, 5, 4},
        {1, true, 0, 5}, {4, true, 1, 5},
        // txtBewerking without an operation: the level stays.
        {0, false, 3, 3}, {7, false, 2, 2}, {0, true, 2, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Niveau2(c.bewerking, c.gemengd, c.vorig), c.niveau) << c.bewerking << ' ' << c.gemengd;
}

TEST_F(Toetsen, EveryOperationMakesSumsWithinItsTable)
{
    for (Bewerking b : {Bewerking::Plus, Bewerking::Min, Bewerking::Maal, Bewerking::Deel}) {
        SCOPED_TRACE(teken(b).toStdString());
        std::set<int> uitkomsten;
        for (quint64 seed = 1; seed <= 5000; ++seed) {
            // The seed mixes the counter with the operation, so each operation sees its own draws.
            kans().seed(seed * 104729 + quint64(b));
            nieuweTelling();
            const Som s = VolgendeOefn(b, false);
            // Without mixed mode, the sum keeps the operation it was asked for.
            ASSERT_EQ(s.bewerking, b);
            const int a = s.getal1, c = s.getal2;
            const int uitkomst = resultaat(s).toInt();
            uitkomsten.insert(uitkomst);
            EXPECT_GE(uitkomst, 0);
            EXPECT_LE(uitkomst, 99);
            switch (b) {
            case Bewerking::Plus:
                EXPECT_TRUE(a >= 1 && a <= 98 && c >= 1 && c <= 98) << a << '+' << c;
                EXPECT_EQ(uitkomst, a + c);
                break;
            case Bewerking::Min:
                EXPECT_TRUE(a >= 1 && a <= 98 && c >= 1 && c <= a) << a << '-' << c;
                EXPECT_EQ(uitkomst, a - c);
                break;
            case Bewerking::Maal:
                EXPECT_TRUE(a >= 2 && a <= 48 && c >= 2 && c <= 48) << a << 'x' << c;
                // A product may pass 99 only when both factors are from 2 to 9, which comes from
                // the second draw shown in the scripted cases, such as 12 x 9 giving 3 x 9.
                EXPECT_TRUE(a * c <= 99 || (a <= 9 && c <= 9)) << a << 'x' << c;
                EXPECT_EQ(uitkomst, a * c);
                break;
            case Bewerking::Deel:
                EXPECT_TRUE(a >= 2 && a <= 98 && c >= 2 && c <= 98 && a % c == 0) << a << ':' << c;
                EXPECT_EQ(uitkomst, a / c);
                break;
            }
        }
        // More than 20 different results per operation show that the draws spread and are not
        // stuck on a few sums.
        EXPECT_GT(uitkomsten.size(), 20u) << "the results spread";
    }
    EXPECT_EQ(kans().reseeds(), 0);
}

TEST_F(Toetsen, MixedModeDrawsTheOperationOfEverySum)
{
    std::set<int> gezien;
    for (quint64 seed = 1; seed <= 400; ++seed) {
        kans().seed(seed);
        // Mixed mode is asked for Plus each time, yet all four operations must turn up over 400
        // seeds.
        gezien.insert(int(VolgendeOefn(Bewerking::Plus, true).bewerking));
    }
    EXPECT_EQ(gezien, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(Toetsen, ScriptedDrawsPinTheSum)
{
    // This fraction draws 50 from 1 to 98. The multiplication cases start with two such draws,
    // which the code discards.
    const double geen = trekt(50, 1, 98); // a first draw that x throws away
    const struct {
        const char* naam;
        Bewerking bewerking;
        bool gemengd;
        std::vector<double> fracties;
        Bewerking wordt;
        int getal1, getal2;
        const char* uitkomst;
    } cases[] = {
        {"60 + 40 is over 99 and drawn again; 60 + 39 stands", Bewerking::Plus, false,
         {trekt(60, 1, 98), trekt(40, 1, 98), trekt(60, 1, 98), trekt(39, 1, 98)}, Bewerking::Plus, 60, 39, "99"},
        {"a second above the first is drawn again; 45 - 45 gives 0", Bewerking::Min, false,
         {trekt(10, 1, 98), trekt(20, 1, 98), trekt(45, 1, 98), trekt(45, 1, 98)}, Bewerking::Min, 45, 45, "0"},
        {"12 x 9 is over 99: two from 2 to 9 stand untested", Bewerking::Maal, false,
         {geen, geen, trekt(12, 1, 48), trekt(9, 1, 48), trekt(3, 2, 8), trekt(9, 2, 8)}, Bewerking::Maal, 3, 9,
         "27"},
        {"a factor 1 never stands", Bewerking::Maal, false,
         {geen, geen, trekt(1, 1, 48), trekt(48, 1, 48), trekt(2, 2, 8), trekt(2, 2, 8)}, Bewerking::Maal, 2, 2, "4"},
        {"a product up to 99 stands", Bewerking::Maal, false, {geen, geen, trekt(33, 1, 48), trekt(3, 1, 48)},
         Bewerking::Maal, 33, 3, "99"},
        {"division by 1 and an inexact one are drawn again; 84 : 42 stands", Bewerking::Deel, false,
         {trekt(7, 1, 98), trekt(1, 1, 98), trekt(10, 1, 98), trekt(3, 1, 98), trekt(84, 1, 98), trekt(42, 1, 98)},
         Bewerking::Deel, 84, 42, "2"},
        {"7 : 7 stands", Bewerking::Deel, false, {trekt(7, 1, 98), trekt(7, 1, 98)}, Bewerking::Deel, 7, 7, "1"},
        {"mixed draws its operation first", Bewerking::Plus, true,
         {trekt(4, 1, 4), trekt(98, 1, 98), trekt(49, 1, 98)}, Bewerking::Deel, 98, 49, "2"},
        {"mixed keeps nothing of the operation before", Bewerking::Deel, true,
         {trekt(2, 1, 4), trekt(5, 1, 98), trekt(5, 1, 98)}, Bewerking::Min, 5, 5, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        script(c.fracties);
        const Som s = VolgendeOefn(c.bewerking, c.gemengd);
        // Every fraction must be used; the message gives how many were drawn out of how many were
        // scripted.
        EXPECT_TRUE(allesGetrokken()) << trekkingen() << " of " << c.fracties.size();
        EXPECT_EQ(s.bewerking, c.wordt);
        EXPECT_EQ(s.getal1, c.getal1);
        EXPECT_EQ(s.getal2, c.getal2);
        EXPECT_EQ(resultaat(s), c.uitkomst);
    }
}

TEST(ToetsenUitrekenen, TheSignChoosesAndTheCaptionsReadLeniently)
{
    // Numbers are read leniently: " 5" is 5, "3a" is 3 and "2.5" becomes 2. An unknown sign,
    // including an uppercase "X", returns the fallback passed in.
    const struct { const char* teken; const char* getal1; const char* getal2; const char* uitkomst; } cases[] = {
        {"+", "60", "39", "99"}, {"-", "45", "45", "0"}, {"x", "9", "11", "99"}, {":", "84", "42", "2"},
        {":", "98", "2", "49"},  {"+", " 5", "3a", "8"}, {"x", "2.5", "2", "4"}, // 2.5 rounds to 2
        {"?", "1", "2", "vorig"}, {"X", "3", "3", "vorig"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Uitrekenen(c.teken, c.getal1, c.getal2, "vorig"), c.uitkomst) << c.teken << c.getal1 << c.getal2;
}

TEST(ToetsenControle, TheAnswerReadsLenientlyAndWhole)
{
    // The answer is read whole: empty and "a5" read as 0, "1111" is not 11, and " 7", "07" and
    // "7x" all read as 7.
    const struct { const char* resultaat; const char* antwoord; bool juist; } cases[] = {
        {"0", "", true},     {"45", "", false},      {"5", "a5", false},  {"0", "a5", true},
        {"11", "1111", false}, {"1111", "1111", true}, {"7", " 7", true},  {"7", "07", true},
        {"7", "7x", true},   {"12", "1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Juist(c.resultaat, c.antwoord), c.juist) << c.resultaat << " / " << c.antwoord;
}

} // namespace
} // namespace exercises::test
