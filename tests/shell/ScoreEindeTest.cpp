// The score board's rows as the exercise windows fill them, and its way out.
#include "tests/support/Harness.h"

#include "shell/ScoreRow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSet>
#include <gtest/gtest.h>

using harness::Answer;
using harness::Program;

namespace {

QString cel(int n) { return QStringLiteral("txt%1").arg(n); }

struct Rij {
    int oefening;
    const char* caption; // the row caption beside the cells
    int juist, fout, niveau, resultaat; // cell numbers, niveau 0 when the row has none
};

// Written out by hand: rows 7 and 8 swap their cell numbers, rows 1 and 4 have no NIVEAU.
const Rij rijen[] = {
    {1, "Label1", 1, 2, 0, 3},     {2, "Label2", 4, 5, 6, 7},     {3, "Label3", 8, 9, 10, 11},
    {4, "Label4", 12, 13, 0, 14},  {5, "Label5", 15, 16, 17, 18}, {6, "Label6", 19, 20, 21, 22},
    {7, "Label7", 27, 28, 29, 30}, {8, "Label8", 23, 24, 25, 26}, {9, "Label9", 31, 32, 33, 34},
};
const char* const titels[] = {"REEKSEN", "KIEZEN",  "FIGUURTJES", "WISSELEN", "RIJTJES",
                              "INVULLEN", "TOETSEN", "PER VIJF",   "PIRAMIDE"};

struct ScoreTest : ::testing::Test {
    Program program;

    // Every cell other than `except` still shows "-".
    void expectUntouched(const QSet<int>& except, const char* why)
    {
        for (int n = 1; n <= 34; ++n) {
            if (!except.contains(n)) {
                EXPECT_EQ(program.text("frmScore", cel(n)), "-") << why << ": txt" << n;
            }
        }
    }
};

} // namespace

TEST_F(ScoreTest, AFreshBoardHas34CellsThatShowADash)
{
    platform::Windows::get("frmScore");
    EXPECT_FALSE(program.shown("frmScore")) << "created hidden";
    expectUntouched({}, "fresh board");
    EXPECT_EQ(program.window("frmScore")->control("txt35"), nullptr);
}

TEST_F(ScoreTest, EachExerciseFillsItsOwnRowOnly)
{
    for (const Rij& r : rijen) {
        SCOPED_TRACE(r.oefening);
        platform::Windows::close("frmScore");
        program.advance(0);
        shell::schrijfScoreRij(r.oefening, "7", "3", "N", "70 %");
        ASSERT_TRUE(program.exists("frmScore"));
        EXPECT_FALSE(program.shown("frmScore"));

        EXPECT_EQ(program.text("frmScore", cel(r.juist)), "7");
        EXPECT_EQ(program.text("frmScore", cel(r.fout)), "3");
        EXPECT_EQ(program.text("frmScore", cel(r.resultaat)), "70 %");
        QSet<int> geschreven{r.juist, r.fout, r.resultaat};
        if (r.niveau) {
            EXPECT_EQ(program.text("frmScore", cel(r.niveau)), "N");
            geschreven.insert(r.niveau);
        }
        expectUntouched(geschreven, "another row");

        // The cells lie in the row of their caption.
        EXPECT_EQ(program.text("frmScore", r.caption), titels[r.oefening - 1]);
        const int rijTop = program.twips("frmScore", r.caption).top();
        for (int n : geschreven)
            EXPECT_EQ(program.twips("frmScore", cel(n)).top(), rijTop) << "txt" << n;
    }
}

TEST_F(ScoreTest, TheLastCloseWins)
{
    shell::schrijfScoreRij(2, "3", "7", "1", "30%");
    shell::schrijfScoreRij(2, "9", "1", "2", "90%");
    EXPECT_EQ(program.text("frmScore", "txt4"), "9");
    EXPECT_EQ(program.text("frmScore", "txt5"), "1");
    EXPECT_EQ(program.text("frmScore", "txt6"), "2");
    EXPECT_EQ(program.text("frmScore", "txt7"), "90%");
}

struct ScoreBoardShownTest : ScoreTest {
    void SetUp() override
    {
        program.advance(3000);
        program.boxes().answer(Answer::Yes);
        program.click("frmMenu", "imgSluiten");
        ASSERT_TRUE(program.shown("frmScore"));
    }
};

TEST_F(ScoreBoardShownTest, EnterActsAsSluitenAndTheCountdownStartsWithTheEndWindow)
{
    program.advance(10000); // waiting on the board ends nothing
    program.clickInto("frmScore", "txt1");
    program.pressKey("frmScore", Qt::Key_Return);
    EXPECT_FALSE(program.exists("frmScore"));
    EXPECT_TRUE(program.shown("frmEinde"));
    EXPECT_TRUE(program.endsAfter(3500));
}

TEST_F(ScoreBoardShownTest, TypingIntoACellChangesNothingElse)
{
    program.clickInto("frmScore", "txt9");
    program.typeFocused("frmScore", "42");
    EXPECT_EQ(program.text("frmScore", "txt9"), "-42");
    expectUntouched({9}, "typing into txt9");
    EXPECT_TRUE(program.shown("frmScore"));
    EXPECT_FALSE(program.shown("frmEinde"));
    program.advance(10000);
    EXPECT_FALSE(program.ended());
}

// The child holds Enter to answer "Wil je de scores zien ?": the key went
// down on the question, and its repeats reach the score board that came up.
// Only a new press closes the board.
TEST_F(ScoreTest, AnEnterHeldOnTheEndQuestionLeavesTheScoreBoardUp)
{
    program.advance(3000);
    QWidget vraag; // stands in for the box's own window
    program.boxes().whileOpen = [&](const harness::MessageRequest&) {
        QKeyEvent neer(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(&vraag, &neer);
    };
    program.boxes().answer(Answer::Yes);
    program.click("frmMenu", "imgSluiten");
    ASSERT_TRUE(program.shown("frmScore"));
    program.keyRepeat("frmScore", Qt::Key_Return, 10);
    program.keyUp("frmScore", Qt::Key_Return);
    program.advance(5000);
    EXPECT_TRUE(program.shown("frmScore"));
    EXPECT_FALSE(program.shown("frmEinde"));
    program.pressKey("frmScore", Qt::Key_Return);
    EXPECT_TRUE(program.shown("frmEinde"));
}
