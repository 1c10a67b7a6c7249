// The keyboard focus of each window: given in code, moved by Tab, and where
// typed keys and Enter go.
#include "tests/support/Harness.h"

#include "platform/core/InputRules.h"

#include <QApplication>
#include <gtest/gtest.h>

using harness::Program;
using namespace platform;

namespace {

// Three text boxes and two buttons whose tab order differs from the order they were made. cmdOK is
// the default button, and each button logs its click into clicks so the Enter tests can see which
// one fired.
class FrmToetsen : public Window {
public:
    static constexpr const char* naam = "frmToetsen";
    FrmToetsen() : Window(naam)
    {
        for (int i = 0; i < 3; ++i)
            add<TextBox>("txtVak", i).place(120 + 1200 * i, 120, 1000, 400);
        add<Button>("cmdAnder").place(120, 720, 1000, 400).caption("Ander").onClick = [this] { clicks << "ander"; };
        add<Button>("cmdOK").place(1320, 720, 1000, 400).caption("OK").onClick = [this] { clicks << "ok"; };
        // With a text box focused, Enter clicks this button; a focused button takes Enter itself
        // instead.
        setDefaultButton(&control<Button>("cmdOK"));
        // Tab runs txtVak(2), txtVak(0), cmdAnder, txtVak(1), cmdOK and then wraps back to
        // txtVak(2), as the Tab test expects.
        setTabOrder({control("txtVak", 2), control("txtVak", 0), control("cmdAnder"), control("txtVak", 1),
                     control("cmdOK")});
    }
    TextBox& vak(int i) const { return control<TextBox>("txtVak", i); }
    // txtVak(2) heads the tab order, so this puts the focus on the first stop.
    void eersteVak() { setFocus(vak(2)); }
    // Holds "ander" or "ok" per click, in order; the Enter tests expect it empty when no button
    // may fire.
    QStringList clicks;
};

// Four boxes that pass the focus on: down at the Down arrow's key-down, up
// at the Up arrow's key-up; every hook call is logged.
class FrmPijlen : public Window {
public:
    static constexpr const char* naam = "frmPijlen";
    FrmPijlen() : Window(naam)
    {
        for (int i = 0; i < 4; ++i) {
            auto& v = add<TextBox>("txtVak", i).place(120, 120 + 500 * i, 1000, 400);
            // The hooks get the key's code, not Qt's key value: the tests show Up as 38 and Down
            // as 40. The i < 3 guard keeps the bottom box from passing the focus on.
            v.onKeyDown = [this, i](int code) {
                log << QStringLiteral("down %1 %2").arg(i).arg(code);
                if (code == 40 && i < 3)
                    setFocus(vak(i + 1));
            };
            // Up moves the focus only at key-up, so a held Up climbs one box per release, not per
            // repeat.
            v.onKeyUp = [this, i](int code) {
                log << QStringLiteral("up %1 %2").arg(i).arg(code);
                if (code == 38 && i > 0)
                    setFocus(vak(i - 1));
            };
        }
    }
    TextBox& vak(int i) const { return control<TextBox>("txtVak", i); }
    QStringList log;
};

// Both windows are registered in SetUp, before any test gets or opens them.
struct KeyboardTest : ::testing::Test {
    Program program;
    void SetUp() override
    {
        Windows::registerWindow<FrmToetsen>();
        Windows::registerWindow<FrmPijlen>();
    }
};

} // namespace

TEST_F(KeyboardTest, FocusGivenWhileTheWindowIsHiddenHoldsWhenItShows)
{
    auto& w = Windows::get<FrmToetsen>();
    EXPECT_EQ(program.focusedName("frmToetsen"), "");
    // The focus is set while the window is still hidden; the window holds it and hands it to the
    // keyboard once it opens and becomes active.
    setFocus(w.vak(1));
    EXPECT_EQ(w.focused(), &w.vak(1));
    EXPECT_EQ(program.focusedName("frmToetsen"), "txtVak(1)");
    Windows::open("frmToetsen");
    EXPECT_EQ(program.focusedName("frmToetsen"), "txtVak(1)");
    program.advance(0); // the window becomes active
    EXPECT_EQ(QApplication::focusWidget(), &w.vak(1)) << "the keyboard's own focus too";
    program.typeFocused("frmToetsen", "12");
    EXPECT_EQ(w.vak(1).text(), "12");
}

TEST_F(KeyboardTest, FocusMovesWithSetFocusOnAShownWindowToo)
{
    auto& w = Windows::open<FrmToetsen>();
    setFocus(w.control<Button>("cmdAnder"));
    EXPECT_EQ(program.focusedName("frmToetsen"), "cmdAnder");
    setFocus(w.vak(2));
    program.typeFocused("frmToetsen", "7");
    EXPECT_EQ(w.vak(2).text(), "7");
    EXPECT_EQ(w.vak(0).text(), "");
}

TEST_F(KeyboardTest, TabFollowsTheTabOrderAndSkipsWhatCannotTakeFocus)
{
    auto& w = Windows::open<FrmToetsen>();
    w.eersteVak();
    QStringList order;
    for (int i = 0; i < 5; ++i) {
        program.tab("frmToetsen");
        order << program.focusedName("frmToetsen");
    }
    EXPECT_EQ(order, (QStringList{"txtVak(0)", "cmdAnder", "txtVak(1)", "cmdOK", "txtVak(2)"}));

    // With cmdAnder disabled and txtVak(1) hidden, one Tab from txtVak(0) passes over both and
    // lands on cmdOK.
    w.control("cmdAnder")->setEnabled(false);
    w.vak(1).setVisible(false);
    setFocus(w.vak(0));
    program.tab("frmToetsen");
    EXPECT_EQ(program.focusedName("frmToetsen"), "cmdOK");
}

TEST_F(KeyboardTest, AControlThatIsDisabledOrHiddenLosesTheFocus)
{
    auto& w = Windows::open<FrmToetsen>();
    setFocus(w.vak(0));
    // Disabling the focused box moves the focus to the next stop in the tab order, while hiding it
    // leaves the window with no focus at all.
    w.vak(0).setEnabled(false);
    EXPECT_EQ(program.focusedName("frmToetsen"), "cmdAnder") << "on to the next in the tab order";
    w.vak(0).setEnabled(true);
    setFocus(w.vak(0));
    w.vak(0).setVisible(false);
    EXPECT_EQ(program.focusedName("frmToetsen"), "");
}

TEST_F(KeyboardTest, KeysGoToTheFocusedControlAndEnterToTheDefaultButton)
{
    auto& w = Windows::open<FrmToetsen>();
    setFocus(w.vak(0));
    program.pressKey("frmToetsen", Qt::Key_5);
    EXPECT_EQ(w.vak(0).text(), "5");
    program.pressKey("frmToetsen", Qt::Key_Backspace);
    EXPECT_EQ(w.vak(0).text(), "");
    // The box has the focus, so Return goes to the default button and logs "ok".
    program.pressKey("frmToetsen", Qt::Key_Return);
    EXPECT_EQ(w.clicks, QStringList{"ok"});
    // A focused button takes Enter itself.
    setFocus(w.control<Button>("cmdAnder"));
    program.pressKey("frmToetsen", Qt::Key_Enter);
    EXPECT_EQ(w.clicks, (QStringList{"ok", "ander"}));
}

TEST_F(KeyboardTest, EnterNeverClicksAButtonThatIsDisabledOrHidden)
{
    const struct {
        const char* what;
        std::function<void(FrmToetsen&)> make;
    } cases[] = {
        {"disabled", [](FrmToetsen& w) { w.control("cmdOK")->setEnabled(false); }},
        {"hidden", [](FrmToetsen& w) { w.control("cmdOK")->setVisible(false); }},
        {"in a hidden frame",
         [](FrmToetsen& w) {
             auto& kader = w.add<Frame>("fraKader").place(0, 1500, 3000, 1000);
             // Moved into the frame and shown, the button is visible in its own right, so only the
             // frame's hiding keeps it off the screen.
             w.control("cmdOK")->setParent(&kader);
             w.control("cmdOK")->show();
             kader.setVisible(false);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case closes and reopens the window, so a change made by an earlier case does not
        // carry over.
        Windows::close(FrmToetsen::naam);
        auto& w = Windows::open<FrmToetsen>();
        c.make(w);
        setFocus(w.vak(0));
        // Return is pressed twice: once with the focus in a box and once with no focus at all.
        // Neither press may click the unreachable default button.
        program.pressKey("frmToetsen", Qt::Key_Return);
        w.vak(0).clearFocus(); // no focus: Enter reaches the window itself
        ASSERT_EQ(program.focusedName("frmToetsen"), "");
        program.pressKey("frmToetsen", Qt::Key_Return);
        EXPECT_TRUE(w.clicks.isEmpty()) << w.clicks.join(",").toStdString();
    }
}

TEST_F(KeyboardTest, EnterOnAButtonHiddenSinceItHadTheFocusClicksOnlyTheDefault)
{
    auto& w = Windows::open<FrmToetsen>();
    setFocus(w.control<Button>("cmdAnder"));
    // cmdAnder still had the focus when it was hidden. Return then passes it over and clicks only
    // the default button.
    w.control("cmdAnder")->setVisible(false);
    program.pressKey("frmToetsen", Qt::Key_Return);
    EXPECT_EQ(w.clicks, QStringList{"ok"});
}

TEST_F(KeyboardTest, AHeldKeyIsAKeyDownAtEveryRepeatAndOneKeyUpAtTheRelease)
{
    auto& w = Windows::open<FrmPijlen>();
    // However the window system reports the repeats.
    for (const auto herhaling : {Program::Repeats::Flagged, Program::Repeats::Unflagged}) {
        SCOPED_TRACE(herhaling == Program::Repeats::Flagged ? "flagged" : "paired");
        w.log.clear();
        setFocus(w.vak(3));
        // Two repeats give three key-downs at box 3. Box 3 moves only on Down, so the focus stays
        // put until the single key-up comes after releaseWaitMs and moves it to box 2.
        program.holdKey("frmPijlen", Qt::Key_Up, 2, herhaling);
        EXPECT_EQ(w.log, (QStringList{"down 3 38", "down 3 38", "down 3 38"})) << "the release waits for a repeat";
        program.advance(releaseWaitMs);
        EXPECT_EQ(w.log, (QStringList{"down 3 38", "down 3 38", "down 3 38", "up 3 38"}));
        EXPECT_EQ(program.focusedName("frmPijlen"), "txtVak(2)") << "one box per release";

        // Each repeat goes to the box that has the focus by then.
        w.log.clear();
        setFocus(w.vak(0));
        // Five repeats give six key-downs, each sent to whichever box has the focus by then. The
        // first three move the focus from 0 to 3, the last three stay at 3 because of the i < 3
        // guard, and the one key-up follows.
        program.holdKey("frmPijlen", Qt::Key_Down, 5, herhaling);
        program.advance(releaseWaitMs);
        EXPECT_EQ(w.log, (QStringList{"down 0 40", "down 1 40", "down 2 40", "down 3 40", "down 3 40", "down 3 40",
                                      "up 3 40"}));
        EXPECT_EQ(program.focusedName("frmPijlen"), "txtVak(3)");
    }

    // A release that waits is not overtaken: not by a key, nor by a click.
    setFocus(w.vak(3));
    program.holdKey("frmPijlen", Qt::Key_Up, 2, Program::Repeats::Unflagged);
    // The typed key forces the waiting release out first. That release moves the focus from box 3
    // to box 2, so the "5" lands in box 2.
    program.typeFocused("frmPijlen", "5");
    EXPECT_EQ(w.vak(2).text(), "5");
    program.holdKey("frmPijlen", Qt::Key_Up, 2, Program::Repeats::Unflagged);
    // The held Up from box 2 is released before the click, moving the focus to box 1. The click
    // then moves it on to box 3.
    program.clickInto("frmPijlen", "txtVak", 3);
    program.advance(releaseWaitMs);
    EXPECT_EQ(program.focusedName("frmPijlen"), "txtVak(3)") << "the click came after the release";
    // A key let go of before it could repeat acts at once.
    program.pressKey("frmPijlen", Qt::Key_Up);
    EXPECT_EQ(program.focusedName("frmPijlen"), "txtVak(2)");
}

TEST_F(KeyboardTest, KeyHooksSeeTheKeysCodeAndLeaveTheKeyToTheBox)
{
    auto& w = Windows::open<FrmPijlen>();
    setFocus(w.vak(1));
    // Each Qt key is paired with the code the hooks should report; the box still receives the key
    // itself.
    const struct { int qtKey; int code; } cases[] = {
        {Qt::Key_A, 65}, {Qt::Key_7, 55}, {Qt::Key_Left, 37}, {Qt::Key_Right, 39}, {Qt::Key_Backspace, 8},
    };
    for (const auto& c : cases) {
        w.log.clear();
        program.pressKey("frmPijlen", c.qtKey);
        EXPECT_EQ(w.log, (QStringList{QStringLiteral("down 1 %1").arg(c.code), QStringLiteral("up 1 %1").arg(c.code)}))
            << c.qtKey;
    }
    EXPECT_EQ(w.vak(1).text(), "a") << "typed 'a7', moved left, right, and rubbed out the 7";
}

namespace {

// Twenty cells whose tab order is built at run time, not in the order they
// were made.
class FrmRooster : public Window {
public:
    static constexpr const char* naam = "frmRooster";
    // The button is made first and the boxes from 20 down to 1, yet the tab order is passed in
    // ascending order. Box k sits in column (k-1)%5 and row (k-1)/5, so box 7 is at x = 120 + 840
    // = 960 and y = 120 + 720 = 840.
    FrmRooster() : Window(naam)
    {
        add<Button>("cmdKlaar").place(120, 3600, 1000, 400).caption("Klaar");
        std::vector<QWidget*> order;
        for (int k = 20; k >= 1; --k)
            add<TextBox>("txtVak", k).place(120 + 840 * ((k - 1) % 5), 120 + 720 * ((k - 1) / 5), 855, 735);
        for (int k = 1; k <= 20; ++k)
            order.push_back(control("txtVak", k));
        order.push_back(control("cmdKlaar"));
        setTabOrder(order);
    }
};

} // namespace

TEST_F(KeyboardTest, ATabOrderBuiltAtRunTimeIsFollowed)
{
    Windows::registerWindow<FrmRooster>();
    auto& w = Windows::open<FrmRooster>();
    w.setFocus(*w.control("txtVak", 1));
    QStringList order, wanted;
    for (int k = 2; k <= 20; ++k)
        wanted << QString("txtVak(%1)").arg(k);
    wanted << "cmdKlaar" << "txtVak(1)";
    // Starting at txtVak(1), 21 Tabs visit boxes 2 to 20, then cmdKlaar, then wrap back to
    // txtVak(1).
    for (int i = 0; i < 21; ++i) {
        program.tab("frmRooster");
        order << program.focusedName("frmRooster");
    }
    EXPECT_EQ(order, wanted);
}
