// Timers on the manual clock: order, intervals, stopping from a tick.
#include "platform/core/Clock.h"
#include "platform/core/Services.h"
#include "platform/core/Timer.h"

#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>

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
