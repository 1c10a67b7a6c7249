// The end of a run: the question, the score board, the end window.
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

using harness::Answer;
using harness::Program;

namespace {

struct EndTest : ::testing::Test {
    Program program;
    void SetUp() override { program.advance(3000); }
    void closeMenu(Answer answer)
    {
        program.boxes().answer(answer);
        program.click("frmMenu", "imgSluiten");
    }
};

} // namespace

TEST_F(EndTest, NoShowsTheEndWindowAndEnds3500msLater)
{
    closeMenu(Answer::No);
    ASSERT_EQ(program.boxes().shown().size(), 1u);
    const auto& question = program.boxes().shown().front();
    EXPECT_EQ(question.text, "Wil je de scores zien ?");
    EXPECT_EQ(question.title, "RESULTATEN");
    EXPECT_EQ(question.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(question.icon, platform::Icon::None);

    EXPECT_FALSE(program.exists("frmMenu"));
    EXPECT_EQ(program.music().livePlayers, 0) << "the music ends with the menu";
    EXPECT_TRUE(program.shown("frmEinde"));
    EXPECT_FALSE(program.exists("frmScore"));
    EXPECT_EQ(program.text("frmEinde", "lblNaam"), "vriendje");
    EXPECT_EQ(program.text("frmEinde", "Label1"),
              "Vond je het de moeite waard ?" + QString(18, ' ') + "Fijn zo !" + QString(16, ' ')
                  + "Bedankt voor je moeite en ..." + QString(10, ' ') + "tot een volgende keer !");
    program.screenshot("frmEinde", "einde.png");

    EXPECT_TRUE(program.endsAfter(3500));
    EXPECT_TRUE(platform::Windows::all().empty());
}

TEST_F(EndTest, NothingEndsWhileTheQuestionIsOpen)
{
    program.boxes().whileOpen = [&](const auto&) { program.advance(60000); };
    closeMenu(Answer::No);
    EXPECT_FALSE(program.ended());
    program.advance(3500);
    EXPECT_TRUE(program.ended());
}

TEST_F(EndTest, YesShowsAnEmptyScoreBoardUntilSluiten)
{
    closeMenu(Answer::Yes);
    ASSERT_TRUE(program.shown("frmScore"));
    EXPECT_FALSE(program.exists("frmMenu"));
    EXPECT_EQ(program.music().livePlayers, 0) << "the music ends with the menu";
    EXPECT_FALSE(program.shown("frmEinde"));
    for (int cell = 1; cell <= 34; ++cell)
        EXPECT_EQ(program.text("frmScore", QString("txt%1").arg(cell)), "-") << cell;
    program.screenshot("frmScore", "score.png");

    program.advance(60000);
    EXPECT_FALSE(program.ended());
    program.click("frmScore", "cmdSluiten");
    EXPECT_FALSE(program.exists("frmScore"));
    EXPECT_TRUE(program.shown("frmEinde"));
    EXPECT_TRUE(program.endsAfter(3500));
}

TEST_F(EndTest, TheNameIsShownAsTypedNeverAsMarkup)
{
    const QString name = "<b>Sam</b> & co";
    program.type("frmMenu", "txtNaam", name);
    closeMenu(Answer::No);
    EXPECT_EQ(program.text("frmEinde", "Label2"), "Bedankt,");
    EXPECT_EQ(program.text("frmEinde", "lblNaam"), name);
    EXPECT_EQ(program.as<QLabel>("frmEinde", "lblNaam").textFormat(), Qt::PlainText);
}
