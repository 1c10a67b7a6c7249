// Each window exists at most once; closing destroys it; its load runs after construction.
#include "tests/support/Harness.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

using harness::Program;
using namespace platform;

namespace {

// These counters live at file scope because the window's load and its timer lambda capture
// nothing; SetUp sets them back to zero so one test's counts never reach the next.
int loads = 0;
int ticks = 0;
// When set, every load of FrmTeller opens a message box, so a test can run code while that load is
// still blocked under the box.
bool boxAtLoad = false;

class FrmTeller : public Window {
public:
    static constexpr const char* naam = "frmTeller";
    FrmTeller() : Window(naam)
    {
        add<TextBox>("txtWaarde").value("ontwerp");
        // The handler closes its own window and then opens it again by name, so the click that
        // started it runs on while its window is replaced.
        add<Button>("cmdOpnieuw").place(120, 120, 900, 400).onClick = [] {
            // Closes and reopens itself from its own click.
            Windows::close(naam);
            Windows::open(naam);
        };
        // A repeating 100 ms timer: each 1000 ms of program time adds ten to ticks while the
        // window exists.
        addTimer("tmrTik", 100, true).onTimer = [] { ++ticks; };
    }
    // Runs after construction. It overwrites the design text "ontwerp" with "geladen", so
    // "geladen" in the box shows that a load ran on the window in hand.
    void load() override
    {
        ++loads;
        // A load may already reach its own controls and other windows.
        control<TextBox>("txtWaarde").setText("geladen");
        if (boxAtLoad)
            msgBox("Welkom");
    }
};

struct WindowsTest : ::testing::Test {
    Program program;
    void SetUp() override
    {
        loads = ticks = 0;
        boxAtLoad = false;
        // Registering in SetUp lets each test open FrmTeller by name as well as by type.
        Windows::registerWindow<FrmTeller>();
    }
};

} // namespace

TEST_F(WindowsTest, WritingIntoAMissingWindowCreatesItHiddenLoadFirst)
{
    // Asking for the window by type creates it and runs its load at once, but leaves it hidden; a
    // later open shows the same instance without a second load.
    Windows::get<FrmTeller>();
    EXPECT_TRUE(program.exists("frmTeller"));
    EXPECT_FALSE(program.shown("frmTeller"));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(program.text("frmTeller", "txtWaarde"), "geladen");
    Windows::open("frmTeller");
    EXPECT_TRUE(program.shown("frmTeller"));
    EXPECT_EQ(loads, 1) << "one window, one load";
}

TEST_F(WindowsTest, ClosingFromItsOwnClickStartsAfresh)
{
    Windows::open("frmTeller");
    // The edited text only proves a fresh start if the reopened window shows "geladen" again,
    // which needs a second load.
    program.window("frmTeller")->control<TextBox>("txtWaarde").setText("gewijzigd");
    program.click("frmTeller", "cmdOpnieuw");
    EXPECT_TRUE(program.shown("frmTeller"));
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(program.text("frmTeller", "txtWaarde"), "geladen");
    // Opening by name again after a close leaves one FrmTeller in the list, so the count stays at
    // two and never grows to three.
    EXPECT_EQ(Windows::all().size(), 2u) << "the menu's start-up window and this one";
}

TEST_F(WindowsTest, TimersTickWhileHiddenAndNeverAfterClosing)
{
    Windows::get<FrmTeller>(); // hidden
    // The window is never shown, yet its 100 ms timer ticks ten times in 1000 ms.
    program.advance(1000);
    EXPECT_EQ(ticks, 10);
    Windows::close("frmTeller");
    program.advance(1000);
    EXPECT_EQ(ticks, 10);
    EXPECT_FALSE(program.exists("frmTeller"));
}

TEST(Screen, TestsRunOnAScreenWhereEveryWindowFits)
{
    Program program;
    program.advance(3000);
    const QRect menu = program.window("frmMenu")->geometry();
    // The geometry must be at least the design size in pixels in both directions, or part of the
    // menu would fall off the screen.
    EXPECT_GE(menu.width(), program.window("frmMenu")->designSizePixels().width());
    EXPECT_GE(menu.height(), program.window("frmMenu")->designSizePixels().height());
}

TEST_F(WindowsTest, AWindowClosedUnderAMessageBoxLivesUntilTheBoxIsAnswered)
{
    auto& w = Windows::open<FrmTeller>();
    // A QPointer turns null when the window is destroyed, so the test can watch its end without
    // touching a dangling reference.
    QPointer<Window> self(&w);
    bool aliveAfterBox = false;
    w.control<Button>("cmdOpnieuw").onClick = [&] {
        msgBox("Even wachten");
        aliveAfterBox = !self.isNull();
    };
    // Under the box a tick closes the window whose click opened it.
    program.boxes().whileOpen = [&](const auto&) {
        Windows::close("frmTeller");
        program.advance(1000);
    };
    program.click("frmTeller", "cmdOpnieuw");
    EXPECT_TRUE(aliveAfterBox);
    EXPECT_FALSE(program.exists("frmTeller"));
    EXPECT_TRUE(self.isNull()) << "destroyed once the box was answered";
}

TEST_F(WindowsTest, AClosedWindowsTimerStaysStillEvenIfStartedAgain)
{
    auto& w = Windows::open<FrmTeller>();
    w.control<Button>("cmdOpnieuw").onClick = [&w] {
        w.closeWindow();
        // Re-enabling the timer after closeWindow must not bring it back; ticks stays at zero
        // after a further 1000 ms.
        w.timer("tmrTik")->setEnabled(true); // later code of the same handler
    };
    program.click("frmTeller", "cmdOpnieuw");
    program.advance(1000);
    EXPECT_EQ(ticks, 0);
}

TEST_F(WindowsTest, AHandlerThatReopensItsWindowWithABoxAtLoadKeepsItsOwnWindowAlive)
{
    auto& w = Windows::open<FrmTeller>();
    QPointer<Window> old(&w);
    bool aliveAfterReopen = false;
    w.control<Button>("cmdOpnieuw").onClick = [&] {
        Windows::close(FrmTeller::naam);
        Windows::open(FrmTeller::naam); // its load shows a box
        aliveAfterReopen = !old.isNull();
    };
    boxAtLoad = true;
    // Each box shown at load lets 100 ms pass, so timers run while the old window's handler is
    // still on the stack.
    program.boxes().whileOpen = [&](const auto&) { program.advance(100); };
    program.click("frmTeller", "cmdOpnieuw");
    EXPECT_TRUE(aliveAfterReopen) << "not destroyed while its handler ran";
    EXPECT_TRUE(old.isNull()) << "destroyed once the handler was done";
    EXPECT_TRUE(program.shown("frmTeller"));
    EXPECT_EQ(loads, 2);
}

TEST_F(WindowsTest, TimersOwnedByControlsOfAWindowStopWhenItCloses)
{
    auto& w = Windows::open<FrmTeller>();
    auto& kader = w.add<Frame>("fraKader").place(0, 600, 3000, 2000);
    auto& knop = w.addTo<Button>(kader, "cmdInKader").place(120, 240, 900, 400);
    int frameTicks = 0;
    // These timers belong to a frame and a button inside the window, not to the window itself, yet
    // closing the window must still keep them still.
    Timer* inFrame = new Timer(&kader, "tmrKader", 100, true);
    Timer* onButton = new Timer(&knop, "tmrKnop", 100, false);
    inFrame->onTimer = onButton->onTimer = [&] { ++frameTicks; };
    w.control<Button>("cmdOpnieuw").onClick = [&] {
        w.closeWindow();
        onButton->setEnabled(true); // later code of the same handler
        inFrame->setInterval(50);
        msgBox("Tot ziens"); // the closed window lives on under the box
    };
    program.boxes().whileOpen = [&](const auto&) { program.advance(1000); };
    program.click("frmTeller", "cmdOpnieuw");
    EXPECT_EQ(frameTicks, 0);
}

TEST_F(WindowsTest, AHiddenWindowKeepsItsCaptionUntilItShows)
{
    // A bare Window that is never registered: only its caption handling is under test, and it is
    // hidden again at the end.
    Window hidden(QStringLiteral("frmStil"));
    hidden.setCaption("   EEN");
    // Two captions that differ only in leading blanks; the later one must be the one kept and the
    // one shown once the window appears.
    hidden.setCaption("    EEN");
    EXPECT_EQ(hidden.caption(), "    EEN");
    EXPECT_NE(hidden.window()->windowTitle(), "    EEN") << "nothing reaches the window system yet";
    hidden.showWindow();
    EXPECT_EQ(hidden.window()->windowTitle(), "    EEN");
    hidden.setCaption("     EEN");
    EXPECT_EQ(hidden.window()->windowTitle(), "     EEN");
    hidden.hide();
}
