// Series of exercises in the nine windows: start, count, end, the score board,
// again, and the lengths chosen in the settings.
#include "tests/frame/Oefenvenster.h"

#include "platform/core/Controls.h"

#include <ostream>
#include <vector>

using namespace oefenvenster;

namespace {

// One window's whole series: how its ten exercises are answered, what it
// shows on the way and at the end, and its row on the score board.
struct Afloop {
    int n;
    bool (*juist)(int k);                      // exercise k answered right
    void (*stap)(Venster&, int k) = nullptr;   // instead of beantwoord(n, juist(k))
    const char* juistNa;                       // the counts and level after the series
    const char* foutNa;
    const char* niveauNa;
    bool telOpMenu = false;                    // the count of exercises lives on the menu
    bool telt = false;                         // the count shows exercise k while it is on show
    const char* aantalNa = nullptr;            // the count of exercises after the end
    void (*elkeStap)(Venster&) = nullptr;      // before each exercise is answered
    void (*naAfloop)(Venster&) = nullptr;      // with the end message on show
    int bordCel = 0;                           // the board row's first cell, 0: not looked at
    std::vector<const char*> bord = {};
};

void PrintTo(const Afloop& a, std::ostream* os) { *os << "window " << a.n; }

bool behalveVier(int k) { return k != 4; }

QString juistLabel(int n) { return n == 2 || n == 5 ? "lblJuist" : "lblScoreJuist"; }
QString foutLabel(int n) { return n == 2 || n == 5 ? "lblFout" : "lblScoreFout"; }

const Afloop afloop[] = {
    {.n = 1, .juist = [](int k) { return k % 4 != 0; }, .juistNa = "8", .foutNa = "2", .niveauNa = "80 %",
     .telOpMenu = true, .telt = true,
     .elkeStap =
         [](Venster& v) {
             EXPECT_EQ(v.tekst("lblControle"), "");
             EXPECT_FALSE(v.zichtbaar("lblAntwoord"));
             EXPECT_EQ(v.tekst("lblResultaat"), "0");
         },
     .naAfloop =
         [](Venster& v) {
             EXPECT_FALSE(v.zichtbaar("cmdVolgende"));
             // No exercise on show: a drop changes nothing.
             v.program.drop(v.w, "lblKeuze", 4, "lblCijfer", 0);
             EXPECT_EQ(v.tekst("lblCijfer", 0), "0");
             EXPECT_TRUE(v.zichtbaar("lblKeuze", 4));
             EXPECT_EQ(v.tekst("lblResultaat"), "0");
             EXPECT_EQ(v.program.text("frmMenu", "txtScoreJuist"), "8");
             EXPECT_EQ(v.program.text("frmMenu", "txtScoreFout"), "2");
         },
     .bordCel = 1, .bord = {"8", "2", "80 %"}},
    {.n = 2, .juist = behalveVier, .juistNa = "9", .foutNa = "1", .niveauNa = "90%"},
    {.n = 3, .juist = behalveVier, .juistNa = "9", .foutNa = "1", .niveauNa = "90 %"},
    {.n = 4, .juist = [](int k) { return k != 3 && k != 7; }, .juistNa = "8", .foutNa = "2", .niveauNa = "80 %",
     .telOpMenu = true, .telt = true,
     .elkeStap =
         [](Venster& v) {
             EXPECT_EQ(v.tekst("lblControle"), "");
             EXPECT_TRUE(v.zichtbaar("cmdControle"));
             EXPECT_FALSE(v.zichtbaar("lblAntwoord"));
         },
     .naAfloop =
         [](Venster& v) {
             EXPECT_FALSE(v.zichtbaar("cmdControle") || v.zichtbaar("cmdVolgende"));
             // The last puzzle stays; its arrows still work, nothing is judged.
             const QString tweede = v.tekst("cmdGetal2");
             v.klik("cmdWissel1");
             EXPECT_EQ(v.tekst("cmdGetal1"), tweede);
             EXPECT_EQ(v.program.text("frmMenu", "txtScoreJuist"), "8");
         },
     .bordCel = 12, .bord = {"8", "2", "80 %"}},
    {.n = 5, .juist = behalveVier, .juistNa = "9", .foutNa = "1", .niveauNa = "90%"},
    {.n = 6, .juist = behalveVier, .juistNa = "180", .foutNa = "20", .niveauNa = "90 %"},
    {.n = 7, .juist = behalveVier, .juistNa = "9", .foutNa = "1", .niveauNa = "90 %"},
    {.n = 8, .juist = nullptr,
     // Three of the five sums right in every set.
     .stap =
         [](Venster& v, int) {
             for (int i = 0; i < 5; ++i)
                 v.typ("txtAntwoord", i < 3 ? v.tekst("lblOplossing", i) : "", i);
             v.klik("cmdControle");
             v.klik("cmdVolgende");
         },
     .juistNa = "30", .foutNa = "20", .niveauNa = "60 %", .aantalNa = "10",
     .naAfloop = [](Venster& v) { EXPECT_FALSE(v.zichtbaar("cmdControle") || v.zichtbaar("cmdVolgende")); },
     .bordCel = 23, .bord = {"30", "20", "1", "60 %"}},
    {.n = 9, .juist = [](int k) { return k % 2 == 1; }, .juistNa = "30", .foutNa = "30", .niveauNa = "50 %",
     .telt = true, .aantalNa = "11",
     .naAfloop =
         [](Venster& v) {
             // The blocks all ask again, and none opens the answer frame.
             for (int b = 1; b <= 10; ++b) {
                 const QString blok = QStringLiteral("cmdGetal%1").arg(b);
                 EXPECT_EQ(v.tekst(blok), "?") << b;
                 EXPECT_TRUE(v.aan(blok)) << b;
             }
             EXPECT_EQ(v.program.backColor(v.w, "cmdGetal10"), QColor(0xFF, 0xFF, 0x00));
             v.klik("cmdGetal6");
             EXPECT_FALSE(v.zichtbaar("fraAntwoord"));
             // The calculator starts no countdown.
             v.klik("imgRekenen");
             v.program.click("frmRekenapparaat2", "cmdSluiten");
             EXPECT_FALSE(v.program.timerRunning(v.w, "tmrTijd"));
         },
     .bordCel = 31, .bord = {"30", "30", "2", "50 %"}},
};

struct Reeks : Venster, ::testing::WithParamInterface<Afloop> {
    const Afloop& a = GetParam();

    QString aantal() const { return a.telOpMenu ? program.text("frmMenu", "txtAantalOefn") : tekst("txtAantalOefn"); }

    // The series played from its start to the end message.
    void spelen()
    {
        open(a.n);
        start(a.n);
        for (int k = 1; k <= 10; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(berichten(eindeTitel), 0);
            if (a.telt) {
                EXPECT_EQ(aantal(), QString::number(k));
            }
            if (a.elkeStap)
                a.elkeStap(*this);
            if (a.stap)
                a.stap(*this, k);
            else
                beantwoord(a.n, a.juist(k));
            ASSERT_TRUE(program.shown(w));
        }
        EXPECT_EQ(berichten(eindeTitel), 1);
        EXPECT_EQ(tekst(juistLabel(a.n)), a.juistNa);
        EXPECT_EQ(tekst(foutLabel(a.n)), a.foutNa);
        EXPECT_EQ(tekst("lblNiveau"), a.niveauNa);
        if (a.aantalNa) {
            EXPECT_EQ(aantal(), a.aantalNa);
        }
        ASSERT_TRUE(zichtbaar("cmdOpnieuw") && aan("cmdOpnieuw"));
        if (program.window(w)->control("cmdVolgende")) {
            EXPECT_FALSE(zichtbaar("cmdVolgende") && aan("cmdVolgende"));
        }
    }
};

} // namespace

// From the fruit to the end message, what the window still allows then, and
// its row on the score board.
TEST_P(Reeks, TenExercisesFromTheFruitToTheScoreBoard)
{
    ASSERT_NO_FATAL_FAILURE(spelen());
    if (a.naAfloop)
        a.naAfloop(*this);
    if (a.bordCel == 0)
        return;
    klik("imgSluiten");
    EXPECT_TRUE(program.shown("frmMenu"));
    for (std::size_t i = 0; i < a.bord.size(); ++i)
        EXPECT_EQ(program.text("frmScore", QStringLiteral("txt%1").arg(a.bordCel + int(i))), a.bord[i]) << i;
}

TEST_P(Reeks, TenExercisesThenTheEndMessageAndAgain)
{
    ASSERT_NO_FATAL_FAILURE(spelen());
    // "Opnieuw" starts a series afresh with the counts at zero.
    klik("cmdOpnieuw");
    EXPECT_EQ(tekst(juistLabel(a.n)), "0");
    EXPECT_EQ(tekst(foutLabel(a.n)), "0");
    for (int k = 1; k <= 10; ++k)
        beantwoord(a.n, true);
    EXPECT_EQ(berichten(eindeTitel), 2);
    EXPECT_EQ(tekst(juistLabel(a.n)), QString::number(delen(a.n) * 10));
}

INSTANTIATE_TEST_SUITE_P(Vensters, Reeks, ::testing::ValuesIn(afloop));

namespace {

using LengteNegenTest = Venster;
using ReeksenTest = Venster;
using LevelLoweringTest = Venster;

} // namespace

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
    // The settings lie over "Verder" and the answer buttons in some windows:
    // the child's clicks there land on whatever lies on top.
    if (zichtbaar("cmdPauze"))
        program.clickSpotOf(w, "cmdPauze");
    if (n == 2) {
        for (bool juist : {true, false}) {
            program.clickSpotOf(w, "cmdKeuze", keuze(juist));
            program.advance(1000);
        }
    } else if (n == 3) {
        // They cover the answer box too: the keys go wherever the focus is.
        for (bool juist : {true, false}) {
            program.clickSpotOf(w, "txtAntwoord");
            program.typeFocused(w, uitkomst(juist));
            program.pressKey(w, Qt::Key_Return);
        }
    } else {
        beantwoord(n, true);
        beantwoord(n, false);
    }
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
