// Series of exercises in the nine windows: start, count, end, again, and the
// lengths chosen in the settings.
#include "tests/frame/Oefenvenster.h"

#include "platform/core/Controls.h"

using namespace oefenvenster;

namespace {

struct Reeks : Venster, ::testing::WithParamInterface<int> {};

// The right-answer count after a series, where a graded window counts parts.
int juistNa(int n, int exercises) { return delen(n) * exercises; }

using LengteNegenTest = Venster;
using ReeksenTest = Venster;
using LevelLoweringTest = Venster;

} // namespace

TEST_P(Reeks, TenExercisesThenTheEndMessageAndAgain)
{
    const int n = GetParam();
    open(n);
    start(n);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(berichten(eindeTitel), 0) << "before exercise " << k;
        beantwoord(n, k != 4);
    }
    EXPECT_EQ(berichten(eindeTitel), 1);
    const QString juistLabel = n == 2 || n == 5 ? "lblJuist" : "lblScoreJuist";
    const QString foutLabel = n == 2 || n == 5 ? "lblFout" : "lblScoreFout";
    EXPECT_EQ(tekst(juistLabel), QString::number(juistNa(n, 9)));
    EXPECT_EQ(tekst(foutLabel), QString::number(delen(n)));
    EXPECT_EQ(tekst("lblNiveau"), n == 2 || n == 5 ? "90%" : "90 %");
    ASSERT_TRUE(zichtbaar("cmdOpnieuw") && aan("cmdOpnieuw"));
    if (program.window(w)->control("cmdVolgende")) {
        EXPECT_FALSE(zichtbaar("cmdVolgende") && aan("cmdVolgende"));
    }

    // "Opnieuw" starts a series afresh with the counts at zero.
    klik("cmdOpnieuw");
    EXPECT_EQ(tekst(juistLabel), "0");
    EXPECT_EQ(tekst(foutLabel), "0");
    for (int k = 1; k <= 10; ++k)
        beantwoord(n, true);
    EXPECT_EQ(berichten(eindeTitel), 2);
    EXPECT_EQ(tekst(juistLabel), QString::number(juistNa(n, 10)));
}

INSTANTIATE_TEST_SUITE_P(Vensters, Reeks, ::testing::Range(1, 10));

// A length chosen in the settings: the label at once, and a series of
// exactly that length from the next start.
struct Lengte : Venster, ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(Lengte, TheChosenLengthCountsFromTheNextSeries)
{
    const auto [n, lengte] = GetParam();
    open(n);
    klik("imgInstellen");
    ASSERT_TRUE(zichtbaar("fraInstellen"));
    klik(QStringLiteral("opt%1").arg(lengte));
    EXPECT_EQ(tekst("lblScore2"), QString::number(lengte));
    if (n != 1 && n != 4)
        klik("cmdInstellen");
    EXPECT_FALSE(zichtbaar("fraInstellen"));
    // "Sluiten" starts the series itself, except in windows 2 and 5.
    if (n == 2 || n == 5)
        start(n);
    for (int k = 1; k < lengte; ++k)
        beantwoord(n, true);
    EXPECT_EQ(berichten(eindeTitel), 0);
    beantwoord(n, true);
    EXPECT_EQ(berichten(eindeTitel), 1);
}

INSTANTIATE_TEST_SUITE_P(Vensters, Lengte,
                         ::testing::Combine(::testing::Range(1, 10), ::testing::Values(20, 50)));

TEST_F(LengteNegenTest, EveryLengthZeroesTheCountsAtOnceAndTheTimeIsFullAgain)
{
    open(9);
    start(9);
    beantwoord(9, true);
    program.advance(3000);
    EXPECT_EQ(tekst("lblTijd"), "27");
    klik("imgInstellen");
    klik("opt10");
    EXPECT_EQ(tekst("lblScoreJuist"), "0");
    EXPECT_EQ(tekst("txtAantalOefn"), "0");
    EXPECT_EQ(tekst("lblTijd"), "30");
}

TEST_F(ReeksenTest, TheCalculatorIconIsThereForTheFirstFourExercises)
{
    open(1);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(zichtbaar("imgRekenen"), k <= 4) << "exercise " << k;
        EXPECT_EQ(program.twips(w, "imgInstellen").x(), k <= 4 ? 2640 : 1920) << k;
        EXPECT_EQ(program.twips(w, "shpInstellen").width(), k <= 4 ? 3735 : 3015) << k;
        beantwoord(1, true);
    }
}

TEST_F(ReeksenTest, ReopenedAfterTheLastExerciseItOffersOnlyOpnieuw)
{
    open(1);
    for (int k = 1; k <= 10; ++k)
        beantwoord(1, k > 3);
    EXPECT_EQ(berichten(eindeTitel), 1);
    EXPECT_EQ(tekst("lblNiveau"), "70 %");
    EXPECT_EQ(program.text("frmMenu", "txtAantalOefn"), "10");
    // Choosing a length starts a new series in a fresh window, counts at zero.
    klik("imgInstellen");
    klik("opt20");
    EXPECT_EQ(tekst("lblScore2"), "20");
    EXPECT_EQ(tekst("lblScoreJuist"), "0");
    EXPECT_EQ(program.text("frmMenu", "txtAantalOefn"), "1");
    EXPECT_TRUE(program.as<platform::OptionButton>(w, "opt10").isChecked());
}

TEST_F(LevelLoweringTest, TheCalculatorsMarkLowersTheShownLevelAtTheNextStep)
{
    // Window 8 at level 1 (the level it reads is empty, so 0): lowered to "0".
    open(8);
    program.as<platform::TextBox>(w, "txtRekenapp").setText("1");
    beantwoord(8, true);
    EXPECT_EQ(tekst("lblNiveau2"), "0");
    EXPECT_EQ(tekst("txtRekenapp"), "0");
}

TEST_F(LevelLoweringTest, WindowNineLowersOnlyAboveOne)
{
    open(9);
    start(9);
    program.as<platform::TextBox>(w, "txtRekenapp").setText("1");
    beantwoord(9, true);
    EXPECT_EQ(tekst("lblNiveau2"), "1");
    program.as<platform::TextBox>(w, "txtRekenapp").setText("1");
    beantwoord(9, true);
    EXPECT_EQ(tekst("lblNiveau2"), "1");
    EXPECT_EQ(tekst("txtRekenapp"), "1");
}

// A child double-clicks a series button: the button that the first click
// brings up on the same spot judges nothing the child has not seen.
struct DubbelKlik : Venster, ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(DubbelKlik, TheSecondPressJudgesNoExerciseUnseen)
{
    const auto [n, volgende] = GetParam();
    open(n);
    if (volgende) {
        start(n);
        klik("cmdControle");
        ASSERT_TRUE(zichtbaar("cmdVolgende") && aan("cmdVolgende"));
    }
    const QString juist = tekst("lblScoreJuist"), fout = tekst("lblScoreFout");
    program.doubleClick(w, "cmdVolgende");
    EXPECT_EQ(tekst("lblScoreJuist"), juist);
    EXPECT_EQ(tekst("lblScoreFout"), fout);
    EXPECT_TRUE(zichtbaar("cmdControle") && aan("cmdControle")) << "the next exercise waits for its answer";
}

INSTANTIATE_TEST_SUITE_P(Vensters, DubbelKlik,
                         ::testing::Values(std::tuple{4, true}, std::tuple{6, true}, std::tuple{7, true},
                                           std::tuple{8, true}, std::tuple{9, true}, std::tuple{7, false},
                                           std::tuple{9, false}));

// Windows 2, 3 and 5 halt the series while the settings are open: the help
// pause's "Verder" does not free the answer there, and no time runs out.
struct OnderInstellingen : Venster, ::testing::WithParamInterface<int> {};

TEST_P(OnderInstellingen, NoAnswerIsTakenWhileTheSettingsAreOpen)
{
    const int n = GetParam();
    open(n);
    start(n);
    const QString juistLabel = n == 3 ? "lblScoreJuist" : "lblJuist";
    const QString foutLabel = n == 3 ? "lblScoreFout" : "lblFout";
    const QString aantal = tekst("txtAantalOefn");
    klik("imgInstellen");
    klik("imgHelp");
    if (zichtbaar("cmdPauze"))
        klik("cmdPauze");
    beantwoord(n, true);
    beantwoord(n, false);
    program.advance(12'000);
    EXPECT_EQ(tekst(juistLabel), "0");
    EXPECT_EQ(tekst(foutLabel), "0");
    EXPECT_EQ(tekst("txtAantalOefn"), aantal);
}

INSTANTIATE_TEST_SUITE_P(Vensters, OnderInstellingen, ::testing::Values(2, 3, 5));

// Windows 6 and 7 go on under the open settings; a length chosen there below
// the count ends the series at the next step instead of never.
struct KorterDanGemaakt : Venster, ::testing::WithParamInterface<int> {};

TEST_P(KorterDanGemaakt, TheSeriesEndsAtTheNextStep)
{
    const int n = GetParam();
    open(n);
    klik("imgInstellen");
    klik("opt20");
    klik("cmdInstellen");
    for (int k = 1; k <= 12; ++k)
        beantwoord(n, true);
    klik("imgInstellen");
    klik("opt10");
    EXPECT_EQ(berichten(eindeTitel), 0);
    beantwoord(n, true);
    EXPECT_EQ(berichten(eindeTitel), 1);
    EXPECT_TRUE(zichtbaar("cmdOpnieuw") && aan("cmdOpnieuw"));
}

INSTANTIATE_TEST_SUITE_P(Vensters, KorterDanGemaakt, ::testing::Values(6, 7));
