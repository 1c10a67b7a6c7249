// The full-screen windows are pages of one native window: going from one to
// the next maps nothing new and never leaves the screen without a window of ours.
#include "calculator/Overdracht.h"
#include "platform/core/Scale.h"
#include "platform/core/Stage.h"
#include "tests/support/Harness.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

using harness::Program;

namespace {

class Hides final : public QObject {
public:
    explicit Hides(QWidget& w) { w.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        count += e->type() == QEvent::Hide;
        return false;
    }
    int count = 0;
};

struct Stage : ::testing::Test {
    Program program;
    void SetUp() override { program.advance(3000); } // the menu is open

    QWidget& stage() const { return platform::Stage::host(); }
    // The window shown on the stage: a page of it, on top, its caption the title.
    void expectOnStage(const char* name) const
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(program.shown(name));
        platform::Window* w = program.window(name);
        EXPECT_FALSE(w->isWindow());
        EXPECT_EQ(w->window(), &stage());
        EXPECT_EQ(stage().childAt(stage().rect().center()) != nullptr
                      ? platform::windowOf(*stage().childAt(stage().rect().center()))
                      : nullptr,
                  w)
            << "on top";
        EXPECT_EQ(stage().windowTitle(), w->caption());
        EXPECT_TRUE(w->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == nullptr)
            << "no hidden window keeps the keyboard";
    }
};

} // namespace

TEST_F(Stage, GoingFromWindowToWindowMapsNothingNewAndNeverLeavesTheScreen)
{
    expectOnStage("frmMenu");
    EXPECT_TRUE(stage().isVisible());
    const qsizetype natives = QGuiApplication::allWindows().size();
    Hides hides(stage());

    program.click("frmMenu", "imgOefening1");
    expectOnStage("frmTallimore1");
    program.window("frmTallimore1")->reopenWindow(); // a rebuild for the next sum
    program.advance(0);
    expectOnStage("frmTallimore1");
    calculator::RekenapparaatOpenen();
    program.advance(0);
    expectOnStage("frmRekenapparaat");
    program.click("frmRekenapparaat", "cmdSluiten");
    expectOnStage("frmTallimore1");
    program.click("frmTallimore1", "imgSluiten"); // closes, then shows the menu
    expectOnStage("frmMenu");
    for (const char* w : {"frmTallimore6", "frmTallimore9"}) {
        program.click("frmMenu", QStringLiteral("imgOefening%1").arg(w[12]));
        expectOnStage(w);
        program.click(w, "imgSluiten");
        expectOnStage("frmMenu");
    }

    EXPECT_EQ(hides.count, 0);
    EXPECT_EQ(QGuiApplication::allWindows().size(), natives) << "no native window made or dropped";
}

TEST_F(Stage, AWindowShownAgainGetsBackTheKeyboardWhereTheChildLeftIt)
{
    program.click("frmMenu", "imgOefening6");
    platform::Window& zes = *program.window("frmTallimore6");
    QWidget& vak = *zes.control("txtUitkomst5");
    zes.setFocus(vak); // the child is at the fifth box
    ASSERT_EQ(QApplication::focusWidget(), &vak);

    calculator::Rekenapparaat2Openen("frmTallimore6");
    program.advance(0);
    expectOnStage("frmRekenapparaat2");
    EXPECT_TRUE(program.window("frmRekenapparaat2")->isAncestorOf(QApplication::focusWidget()))
        << "the calculator has the keyboard";
    program.click("frmRekenapparaat2", "cmdSluiten");
    expectOnStage("frmTallimore6");
    EXPECT_EQ(QApplication::focusWidget(), &vak);
}

TEST_F(Stage, TheNativeWindowLeavesTheScreenOnceNoWindowShowsOnIt)
{
    platform::Window& menu = *program.window("frmMenu");
    menu.hide();
    EXPECT_TRUE(stage().isVisible()) << "a window may still follow in the same handler";
    program.advance(0);
    EXPECT_FALSE(stage().isVisible());
    menu.showWindow();
    expectOnStage("frmMenu");
    EXPECT_TRUE(stage().isVisible());
}

TEST_F(Stage, WhenTheProgramEndsNoWindowOfOursStaysToRefuseTheEnd)
{
    bool shownAtQuit = true;
    platform::services().setQuit([&] { shownAtQuit = stage().isVisible(); });
    platform::Windows::endProgram();
    EXPECT_FALSE(shownAtQuit) << "a native window on the screen is asked to close, and refuses";
}

// Whatever the factor, the native window is the screen's room to the pixel:
// a size in whole logical pixels, scaled up and rounded, can reach past it
// (853 x 683 at 1.5 is 1280 x 1025 on a 1280 x 1024 screen). The offscreen
// platform maximises as a window manager would; where none does, as in a
// bare X session, the stage keeps the size it asked for, seen here by
// taking the maximising back.
TEST(StageOnTheScreen, TheNativeWindowIsTheScreenAtEveryFactor)
{
    for (const double factor : {1.0, 1.5, 1.85, 1.2, 1.35, 2.5}) {
        SCOPED_TRACE(factor);
        platform::setProgramScale(factor);
        {
            Program program;
            program.advance(3000);
            ASSERT_TRUE(program.shown("frmMenu"));
            const QRect room = QGuiApplication::primaryScreen()->handle()->availableGeometry();
            ASSERT_EQ(room, QRect(0, 0, 1280, 1024)) << "tests/support/offscreen-screen.json";
            QWidget& stage = platform::Stage::host();
            platform::Window& menu = *program.window("frmMenu");
            const auto native = [&] { return stage.windowHandle()->handle()->geometry(); };
            for (const char* when : {"first", "shown again"}) {
                SCOPED_TRACE(when);
                EXPECT_TRUE(room.contains(native())) << "maximised";
                EXPECT_EQ(menu.geometry(), stage.rect()) << "the page covers the stage, no more";
                stage.showNormal();
                program.advance(0);
                EXPECT_EQ(native().size(), room.size()) << "as asked";
                EXPECT_EQ(menu.geometry(), stage.rect());

                // Off the screen and back.
                menu.hide();
                program.advance(0);
                ASSERT_FALSE(stage.isVisible());
                menu.showWindow();
                program.advance(0);
            }
        }
        platform::setProgramScale(1.0);
    }
}
