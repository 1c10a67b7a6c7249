// The end of a run: the question, the score board, the end window.
#include "tests/support/Harness.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTextLayout>
#include "platform/core/Controls.h"
#include "platform/core/Folders.h"
#include "platform/core/Scale.h"
#include "platform/pictures/PictureStore.h"
#include "platform/pictures/Pictures.h"

#include <gtest/gtest.h>

using harness::Answer;
using harness::Program;

namespace {

struct EndTest : ::testing::Test {
    Program program;
    // After 3000 ms the start-up window has handed over to the menu, so every test starts with
    // frmMenu on screen.
    void SetUp() override { program.advance(3000); }
    // The answer is set before the click because the question box opens inside the click and is
    // answered there.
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
    // Exactly one box comes up: the question, with Yes and No and no icon.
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
    // The label keeps its runs of 18, 16 and 10 blanks exactly as the text has them.
    EXPECT_EQ(program.text("frmEinde", "Label1"),
              "Vond je het de moeite waard ?" + QString(18, ' ') + "Fijn zo !" + QString(16, ' ')
                  + "Bedankt voor je moeite en ..." + QString(10, ' ') + "tot een volgende keer !");
    program.screenshot("frmEinde", "einde.png");

    // The run ends 3500 ms after the end window shows, and no window is left afterwards.
    EXPECT_TRUE(program.endsAfter(3500));
    EXPECT_TRUE(platform::Windows::all().empty());
}

TEST_F(EndTest, NothingEndsWhileTheQuestionIsOpen)
{
    // While the question is open a full minute passes, and the run must not end; the 3500 ms only
    // start counting once the box is answered.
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
    // All 34 score cells are named txt1 to txt34, and each shows "-" when no exercise was played.
    for (int cell = 1; cell <= 34; ++cell)
        EXPECT_EQ(program.text("frmScore", QString("txt%1").arg(cell)), "-") << cell;
    program.screenshot("frmScore", "score.png");

    // The score board waits a minute without ending the run; only its close button goes on to the
    // end window and its 3500 ms.
    program.advance(60000);
    EXPECT_FALSE(program.ended());
    program.click("frmScore", "cmdSluiten");
    EXPECT_FALSE(program.exists("frmScore"));
    EXPECT_TRUE(program.shown("frmEinde"));
    EXPECT_TRUE(program.endsAfter(3500));
}

TEST_F(EndTest, TheNameIsShownAsTypedNeverAsMarkup)
{
    // The name holds tag and ampersand characters; a label set to plain text shows them as typed
    // instead of as bold text.
    const QString name = "<b>Sam</b> & co";
    program.clickInto("frmMenu", "txtNaam");
    program.typeFocused("frmMenu", name);
    closeMenu(Answer::No);
    EXPECT_EQ(program.text("frmEinde", "Label2"), "Bedankt,");
    EXPECT_EQ(program.text("frmEinde", "lblNaam"), name);
    EXPECT_EQ(program.as<QLabel>("frmEinde", "lblNaam").textFormat(), Qt::PlainText);
}

// The thank-you text is shown whole: its runs of blanks keep their width
// inside a line, a line break takes the blanks it falls on, and nothing is
// cut at the bottom.
TEST_F(EndTest, TheThankYouTextIsShownWhole)
{
    closeMenu(Answer::No);
    auto& label = program.as<QLabel>("frmEinde", "Label1");
    const QString tekst = "Vond je het de moeite waard ?" + QString(18, u' ') + "Fijn zo !" + QString(16, u' ')
                          + "Bedankt voor je moeite en ..." + QString(10, u' ') + "tot een volgende keer !";
    EXPECT_EQ(label.text(), tekst);
    // Word-wrapped into the label's contents rectangle, the text must need no more height than
    // that rectangle, so its bottom line is not cut.
    const QRect nodig = QFontMetrics(label.font()).boundingRect(label.contentsRect(), Qt::TextWordWrap, tekst);
    EXPECT_LE(nodig.height(), label.contentsRect().height()) << "the last line's descenders too";
    // The label's place in twips is checked alongside its size, and its pixel bottom must stay
    // within the window's design height.
    EXPECT_EQ(program.twips("frmEinde", "Label1").topLeft(), QPoint(3960, 6360));
    EXPECT_EQ(program.twips("frmEinde", "Label1").width(), 4815);
    EXPECT_LE(label.geometry().bottom(), program.window("frmEinde")->designSizePixels().height());

    // The text is laid out again with the label's font and width to find where its lines break.
    QTextLayout layout(tekst, label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList regels;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        // Each line's text is cut from the whole by its start and length, so the blanks a line
        // ends on show up in that line's piece.
        regels << tekst.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    // At least three lines, so at least two breaks fall inside the text.
    ASSERT_GE(regels.size(), 3);
    for (const QString& regel : regels)
        EXPECT_FALSE(regel.startsWith(u' ')) << "no hole at a line's start: " << regel.toStdString();
    EXPECT_TRUE(regels.join("").contains("Fijn zo !" + QString(16, u' '))) << "blanks kept as the text has them";
    program.screenshot("frmEinde", "einde-tekst.png");
}

// The end window's tree is the menu's with its fruits on it, not bare
// stalks, and each fruit in its own place at every scale.
TEST(EndTreeTest, TheEndWindowsTreeBearsItsFruitAtEveryScale)
{
    // Each scale gets its own Program, made after setProgramScale, so the end window and its
    // picture are built at that scale.
    for (double scale : {1.0, 1.5}) {
        SCOPED_TRACE(scale);
        platform::setProgramScale(scale);
        Program program;
        program.advance(3000);
        program.boxes().answer(Answer::No);
        program.click("frmMenu", "imgSluiten");
        const QImage boom = program.as<platform::Picture>("frmEinde", "imgEinde2").image();
        ASSERT_FALSE(boom.isNull());
        EXPECT_DOUBLE_EQ(boom.devicePixelRatio(), scale);
        // The bare tree, played at the size the end window shows it at.
        const QImage kaal = platform::storedPicture(platform::programFile("Beeld", "boom.wmf"))
                                ->at(boom.size(), boom.devicePixelRatio())
                                .convertToFormat(boom.format());
        ASSERT_EQ(boom.size(), kaal.size());
        // The lemon's, the apple's and the bananas' (a metafile) places on
        // the menu, in the tree's pixels.
        const double sx = boom.width() / 9300.0, sy = boom.height() / 8295.0;
        for (QRect twips : {QRect(1320, 3360, 1035, 885), QRect(5880, 3240, 1185, 1245), QRect(7200, 2760, 1740, 1050)}) {
            const QRect vrucht(int(twips.x() * sx), int((twips.y() + 120) * sy), int(twips.width() * sx),
                               int(twips.height() * sy));
            int anders = 0;
            for (int y = vrucht.top(); y <= vrucht.bottom(); ++y)
                for (int x = vrucht.left(); x <= vrucht.right(); ++x)
                    anders += boom.pixelColor(x, y) != kaal.pixelColor(x, y);
            // More than a quarter of each fruit's rectangle must differ from the bare tree; for a
            // 40 by 30 rectangle that is over 300 pixels.
            EXPECT_GT(anders, vrucht.width() * vrucht.height() / 4) << "a fruit hangs at " << twips.x();
        }
        // The corner pixel is the same in both, so the two images line up and only the fruits
        // differ.
        EXPECT_EQ(boom.pixelColor(5, 5), kaal.pixelColor(5, 5)) << "the rest is the tree";
    }
    // The scale is set back so later tests run at 1.0.
    platform::setProgramScale(1.0);
}
