// The controls' tips as a resting hand sees them: after the style's delay on
// the program's clock, also where two pictures take turns on one spot.
#include "tests/support/Harness.h"

#include "platform/core/ToolTips.h"

#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>
#include <gtest/gtest.h>

using harness::Program;
using namespace platform;

namespace {

int wakeUpDelay() { return QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay); }

class FrmTips : public Window {
public:
    static constexpr const char* naam = "frmTips";
    FrmTips() : Window(naam)
    {
        add<Picture>("imgEen").place(600, 600, 630, 630).tip("EEN");
        add<Picture>("imgTwee").place(1800, 600, 630, 630).tip("TWEE");
        add<Label>("lblKaal").place(3000, 600, 1200, 400).caption("zonder tip");
        // A blinking icon: two pictures with one tip that take turns on one spot.
        for (const char* naam : {"imgAan", "imgUit"})
            add<Picture>(naam).place(600, 2400, 630, 630).tip("KNIPPER");
        control("imgUit")->hide();
        addTimer("tmrKnipper", 500, true).onTimer = [this] {
            QWidget* aan = control("imgAan");
            const bool wasZichtbaar = !aan->isHidden();
            aan->setVisible(!wasZichtbaar);
            control("imgUit")->setVisible(wasZichtbaar);
        };
        // A picture with a tip of its own waits under another one's spot.
        add<Picture>("imgVoor").place(3000, 2400, 630, 630).tip("VOOR");
        add<Picture>("imgAnder").place(3000, 2400, 630, 630).tip("ANDER").hidden();
    }
};

struct ToolTipsTest : ::testing::Test {
    Program program;
    void SetUp() override
    {
        Windows::registerWindow<FrmTips>();
        Windows::close("frmIntro");
        Windows::open<FrmTips>();
        program.advance(0);
    }
    bool zichtbaar(const char* control) { return program.visible(FrmTips::naam, control); }
    void zet(const char* control, bool zichtbaar) { program.control(FrmTips::naam, control).setVisible(zichtbaar); }
};

} // namespace

TEST_F(ToolTipsTest, ARestingHandSeesTheTipAfterTheWakeUpDelayUntilItMovesOff)
{
    program.hover(FrmTips::naam, "imgEen");
    program.advance(wakeUpDelay() - 1);
    EXPECT_EQ(shownToolTip(), "");
    program.advance(1);
    EXPECT_EQ(shownToolTip(), "EEN");

    // The system's own tip, which a change under the hand would take away, never comes along.
    QWidget& een = program.control(FrmTips::naam, "imgEen");
    QHelpEvent vraag(QEvent::ToolTip, een.rect().center(), een.mapToGlobal(een.rect().center()));
    QApplication::sendEvent(&een, &vraag);
    EXPECT_FALSE(QToolTip::isVisible());

    program.hoverWindow(FrmTips::naam, {700, 700});
    EXPECT_EQ(shownToolTip(), "EEN") << "moves over the control keep its tip";
    program.hover(FrmTips::naam, "lblKaal");
    EXPECT_EQ(shownToolTip(), "") << "off the control";

    // Soon after a tip, the next control's comes at once.
    program.hover(FrmTips::naam, "imgTwee");
    program.advance(20);
    EXPECT_EQ(shownToolTip(), "TWEE");
    program.click(FrmTips::naam, "imgTwee");
    EXPECT_EQ(shownToolTip(), "") << "a press takes it away";

    program.hoverWindow(FrmTips::naam, {700, 800});
    program.advance(wakeUpDelay());
    EXPECT_EQ(shownToolTip(), "EEN");
    program.advance(10000);
    EXPECT_EQ(shownToolTip(), "") << "a short tip shows for ten seconds";
}

TEST_F(ToolTipsTest, TwoPicturesTakingTurnsOnOneSpotShowOneTipThatStays)
{
    program.hover(FrmTips::naam, zichtbaar("imgAan") ? "imgAan" : "imgUit");
    const bool aanEerst = zichtbaar("imgAan");
    // A turn comes within the wait, and does not start it again.
    program.advance(wakeUpDelay());
    EXPECT_NE(zichtbaar("imgAan"), aanEerst);
    EXPECT_EQ(shownToolTip(), "KNIPPER");
    for (int beurt = 0; beurt < 12; ++beurt) {
        program.advance(500);
        ASSERT_EQ(shownToolTip(), "KNIPPER") << "after turn " << beurt;
    }
    program.hover(FrmTips::naam, "lblKaal");
    EXPECT_EQ(shownToolTip(), "");
}

TEST_F(ToolTipsTest, AnotherTipOrNoneUnderAStillHandTakesTheTipAway)
{
    const struct {
        bool anderZichtbaar; // what comes up on the spot
        const char* daarna;  // the tip after a wait
    } gevallen[] = {
        {true, "ANDER"},
        {false, ""},
    };
    for (const auto& geval : gevallen) {
        zet("imgAnder", false);
        zet("imgVoor", true);
        program.hover(FrmTips::naam, "imgVoor");
        program.advance(wakeUpDelay());
        ASSERT_EQ(shownToolTip(), "VOOR");
        zet("imgVoor", false);
        zet("imgAnder", geval.anderZichtbaar);
        program.advance(0);
        EXPECT_EQ(shownToolTip(), "") << geval.daarna;
        program.advance(wakeUpDelay());
        EXPECT_EQ(shownToolTip(), geval.daarna);
        program.hover(FrmTips::naam, "lblKaal");
        program.advance(3000); // the next case waits the whole delay again
    }
}
