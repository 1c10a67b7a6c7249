// Between and inside handlers: what a yield lets run, and what the harness
// delivers as the event loop would.
#include "tests/support/Harness.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

using harness::Program;
using namespace platform;

namespace {

// A button that counts clicks and a timer whose tick runs the duringTick hook, yields with
// DoEvents, and then takes a snapshot of clicks and posted, so a test can compare what the yield
// let through with what arrived afterwards.
class FrmOgen : public Window {
public:
    static constexpr const char* naam = "frmOgen";
    FrmOgen() : Window(naam)
    {
        add<Button>("cmdKlik").place(120, 120, 1200, 600).onClick = [this] { ++clicks; };
        addTimer("tmrOgen", 100, false).onTimer = [this] {
            if (duringTick)
                duringTick();
            DoEvents();
            // Stays -1 unless a tick reaches the end of its yield.
            clicksAfterYield = clicks;
            ranAfterYield = posted;
        };
    }
    // The child clicks the button while the tick runs: the click waits in
    // the window system's queue, as a real mouse's would.
    void queueClick()
    {
        QWidget& button = *control("cmdKlik");
        // local is in the window's coordinates and global is on the screen; AsynchronousDelivery
        // puts the events into the window system's queue instead of handling them at once.
        const QPointF local = button.mapTo(this, button.rect().center());
        const QPointF global = mapToGlobal(local);
        // A press with the left button held, then a release with no buttons held; the left button
        // is the one that changed both times.
        for (auto [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                     std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}})
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                window()->windowHandle(), local, global, buttons, Qt::LeftButton, type);
    }
    std::function<void()> duringTick;
    int clicks = 0;
    int clicksAfterYield = -1;
    bool posted = false;
    bool ranAfterYield = false;
};

struct EventLoopTest : ::testing::Test {
    Program program;
    FrmOgen* w = nullptr;
    void SetUp() override
    {
        Windows::registerWindow<FrmOgen>();
        w = &Windows::open<FrmOgen>();
    }
    void postToWindow()
    {
        // QueuedConnection posts the lambda as an event, so it runs only when the loop handles
        // posted events.
        QMetaObject::invokeMethod(w, [this] { w->posted = true; }, Qt::QueuedConnection);
    }
};

} // namespace

TEST_F(EventLoopTest, AClickWaitsUntilTheTickThatYieldsIsDone)
{
    w->duringTick = [this] {
        // Turning the timer off inside the tick makes advance(100) run only this one tick.
        w->timer("tmrOgen")->setEnabled(false);
        w->queueClick();
    };
    w->timer("tmrOgen")->setEnabled(true);
    program.advance(100);
    // DoEvents did not deliver the queued click.
    EXPECT_EQ(w->clicksAfterYield, 0) << "no click inside the tick";
    EXPECT_EQ(w->clicks, 1) << "delivered once the tick was done";
}

TEST_F(EventLoopTest, AYieldLetsPostedEventsRun)
{
    w->duringTick = [this] {
        w->timer("tmrOgen")->setEnabled(false);
        postToWindow();
    };
    w->timer("tmrOgen")->setEnabled(true);
    program.advance(100);
    EXPECT_TRUE(w->ranAfterYield);
}

TEST_F(EventLoopTest, TheHarnessDeliversPostedEventsBetweenSteps)
{
    postToWindow();
    // Moves no time forward but still handles the posted event.
    program.advance(0);
    EXPECT_TRUE(w->posted);
}

TEST_F(EventLoopTest, AWindowClosedInATickThatYieldsOutlivesTheTick)
{
    QPointer<Window> self(w);
    bool aliveAfterYield = false;
    w->timer("tmrOgen")->onTimer = [&] {
        // Closing inside the tick: the window survives the yield and is gone once the tick has
        // returned.
        w->closeWindow();
        DoEvents();
        aliveAfterYield = !self.isNull();
    };
    w->timer("tmrOgen")->setEnabled(true);
    program.advance(100);
    EXPECT_TRUE(aliveAfterYield);
    EXPECT_TRUE(self.isNull());
}

// The system's pointer: known from the mouse events while it is over a window
// of the program, asked of the window system otherwise.
TEST_F(EventLoopTest, ThePointerIsKnownFromTheEventsOnlyOverTheProgramsWindows)
{
    Services system; // its cursor is the real one, not the harness's
    CursorSource& cursor = system.cursor();
    EXPECT_FALSE(cursor.tracked()) << "not yet seen over a window of ours";
    QWidget& knop = *w->control("cmdKlik");
    const QPoint binnen = knop.mapToGlobal(QPoint(5, 5));
    // Local, window and screen positions of the same point, (5, 5) on the button.
    QEnterEvent enter(QPointF(5, 5), QPointF(knop.mapTo(w, QPoint(5, 5))), QPointF(binnen));
    QCoreApplication::sendEvent(&knop, &enter);
    EXPECT_TRUE(cursor.tracked());
    EXPECT_EQ(cursor.position(), binnen);
    const QPoint verder = binnen + QPoint(7, 3);
    // (12, 8) is (5, 5) moved by (7, 3), the same offset as verder.
    QMouseEvent move(QEvent::MouseMove, QPointF(12, 8), QPointF(verder), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&knop, &move);
    EXPECT_EQ(cursor.position(), verder);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&knop, &leave);
    // Leaving a control alone keeps the pointer tracked.
    EXPECT_TRUE(cursor.tracked()) << "from one control to another";
    // Only a Leave on the top-level window ends the tracking.
    QCoreApplication::sendEvent(w->window(), &leave); // the native window
    EXPECT_FALSE(cursor.tracked()) << "the pointer left the program's window";
}
