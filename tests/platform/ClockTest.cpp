// Timers on the manual clock: order, intervals, stopping from a tick; and
// where the real clock runs a tick.
#include "platform/core/Clock.h"
#include "platform/core/Services.h"
#include "platform/core/Timer.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

using namespace platform;

namespace {

struct ClockTest : ::testing::Test {
    ManualClock* clock = nullptr;
    QObject owner;
    void SetUp() override
    {
        auto c = std::make_unique<ManualClock>();
        clock = c.get();
        services().setClock(std::move(c));
    }
};

} // namespace

TEST_F(ClockTest, DueTicksFireInTimeOrder)
{
    std::vector<std::pair<char, qint64>> fired;
    Timer a(&owner, "a", 300, true);
    Timer b(&owner, "b", 200, true);
    a.onTimer = [&] { fired.emplace_back('a', clock->nowMs()); };
    b.onTimer = [&] { fired.emplace_back('b', clock->nowMs()); };
    clock->advance(600);
    const std::vector<std::pair<char, qint64>> expected{{'b', 200}, {'a', 300}, {'b', 400}, {'a', 600}, {'b', 600}};
    EXPECT_EQ(fired, expected);
}

TEST_F(ClockTest, IntervalZeroAndDisabledNeverTick)
{
    int ticks = 0;
    Timer zero(&owner, "zero", 0, true);
    Timer off(&owner, "off", 100, false);
    zero.onTimer = off.onTimer = [&] { ++ticks; };
    clock->advance(10000);
    EXPECT_EQ(ticks, 0);
    off.setEnabled(true); // the countdown starts now
    clock->advance(99);
    EXPECT_EQ(ticks, 0);
    clock->advance(1);
    EXPECT_EQ(ticks, 1);
}

TEST_F(ClockTest, ATimerMayStopOrDestroyTimersFromItsTick)
{
    int aTicks = 0;
    auto* victim = new Timer(&owner, "victim", 100, true);
    int victimTicks = 0;
    victim->onTimer = [&] { ++victimTicks; };
    Timer a(&owner, "a", 100, true);
    a.onTimer = [&] {
        ++aTicks;
        a.setEnabled(false);
        delete victim;
    };
    clock->advance(1000);
    EXPECT_EQ(aTicks, 1);
    EXPECT_EQ(victimTicks, 1) << "started first, so it ticked before being destroyed";
}

TEST_F(ClockTest, TiesKeepTheOrderOfStartingAndNestedAdvancesNeverGoBack)
{
    QStringList fired;
    Timer a(&owner, "a", 100, true);
    Timer b(&owner, "b", 200, true);
    a.onTimer = [&] { fired << QString("a%1").arg(clock->nowMs()); };
    b.onTimer = [&] {
        fired << QString("b%1").arg(clock->nowMs());
        // What a message box does when a test advances time under it.
        if (clock->nowMs() == 200)
            clock->advance(1000);
    };
    clock->advance(300);
    EXPECT_EQ(fired.mid(0, 3), QStringList({"a100", "a200", "b200"}));
    EXPECT_EQ(clock->nowMs(), 1200) << "time never moves back after the nested advance";
    EXPECT_TRUE(fired.contains("a1200"));
    EXPECT_EQ(fired.last(), "b1200") << "due together, started second";
}

// The real clock's timetable: ticks of whole tenths fall on whole tenths and
// ticks of whole half seconds on whole half seconds, so that the eyes' two
// timers, the menu's two and a text box's caret wake the program together.
TEST(TimerScheduleTest, TicksOfWholeTenthsShareTheirMoments)
{
    QObject owner;
    Timer follow(&owner, "follow", 0, false), blink(&owner, "blink", 0, false), odd(&owner, "odd", 0, false);
    TimerSchedule schedule(100, 500, 2);
    schedule.start(follow, 100, 1234);
    schedule.start(blink, 3000, 1236);
    schedule.start(odd, 70, 1236);
    EXPECT_EQ(schedule.nextDue(1234, true), 1300);
    EXPECT_EQ(schedule.takeDue(1297), nullptr);
    EXPECT_EQ(schedule.takeDue(1300), &follow);
    EXPECT_EQ(schedule.takeDue(1300), nullptr) << "odd intervals keep their own moments";
    EXPECT_EQ(schedule.nextDue(1300, true), 1306);
    EXPECT_EQ(schedule.takeDue(1305), &odd) << "taken with a wakeup just before it";
    schedule.stop(odd);
    for (qint64 t = 1400; t < 4000; t += 100) {
        EXPECT_EQ(schedule.takeDue(t), &follow);
        EXPECT_EQ(schedule.takeDue(t), nullptr);
    }
    EXPECT_EQ(schedule.takeDue(4000), &follow);
    EXPECT_EQ(schedule.takeDue(4000), &blink) << "on the nearest half second, with the tenth";
    // The blink speeds up from its own tick: on the tenths.
    schedule.start(blink, 100, 4001);
    EXPECT_EQ(schedule.takeDue(4100), &follow);
    EXPECT_EQ(schedule.takeDue(4100), &blink);
    // A program that was busy makes up no ticks.
    EXPECT_EQ(schedule.takeDue(5050), &follow);
    EXPECT_EQ(schedule.takeDue(5050), &blink);
    EXPECT_EQ(schedule.takeDue(5050), nullptr);
    EXPECT_EQ(schedule.nextDue(5050, true), 5100);
    schedule.stop(follow);
    schedule.stop(blink);
    EXPECT_EQ(schedule.nextDue(5050, true), -1);
}

// A timer whose ticks would change nothing wakes nobody; once they would, its
// next tick comes at its own moment, with none of the slept ones made up for.
TEST(TimerScheduleTest, AQuietTimerSleepsAndWakesOnItsOwnMoments)
{
    QObject owner;
    Timer follow(&owner, "follow", 0, false), menu(&owner, "menu", 0, false);
    bool still = true;
    follow.quiet = [&] { return still; };
    TimerSchedule schedule(100, 500, 2);
    schedule.start(follow, 100, 1000);
    schedule.start(menu, 500, 1000);
    EXPECT_EQ(schedule.nextDue(1000, true), 1500) << "only the menu wakes the program";
    EXPECT_EQ(schedule.takeDue(1500), &menu);
    EXPECT_EQ(schedule.takeDue(1500), nullptr) << "a quiet timer is not taken with another's wakeup";
    still = false;
    EXPECT_EQ(schedule.nextDue(1000, false), 2000) << "counted as last asked";
    EXPECT_EQ(schedule.nextDue(1730, true), 1800);
    EXPECT_EQ(schedule.takeDue(1800), &follow);
    EXPECT_EQ(schedule.takeDue(1800), nullptr);
    EXPECT_EQ(schedule.nextDue(1800, true), 1900);
}

// A tick due as the event loop is about to wait runs from the loop's own
// timer, with this wakeup, not from inside the loop's signal: a tick that
// yields there (the eyes' DoEvents) left Qt's X11 dispatcher setting aside
// the input of the wait that followed, and a click waited for the next event.
TEST(RealClockTest, ATickDueAsTheLoopIsAboutToWaitRunsFromTheLoop)
{
    services().setClock(std::make_unique<RealClock>());
    QObject owner;
    bool beforeTheWait = false;
    std::string ticks;
    Timer tick(&owner, "tick", 1, true); // due within the clock's slack at once
    tick.onTimer = [&] {
        ticks += beforeTheWait ? "before the wait" : "from the loop";
        tick.setEnabled(false);
    };
    beforeTheWait = true;
    emit QAbstractEventDispatcher::instance()->aboutToBlock(); // as the loop does
    beforeTheWait = false;
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, "from the loop");
    services().setClock(std::make_unique<ManualClock>());
}
