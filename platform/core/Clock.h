#pragma once
// One clock drives every timer of the program. The desktop runs on the event
// loop; tests use a manual clock that they advance without sleeping.
#include <QtGlobal>
#include <map>
#include <memory>

namespace platform {

class Timer;

class Clock {
public:
    virtual ~Clock() = default;
    // (Re)starts the timer's countdown from now; it then ticks every interval.
    virtual void start(Timer& timer, int intervalMs) = 0;
    virtual void stop(Timer& timer) = 0;
    // Milliseconds since some fixed moment.
    virtual qint64 nowMs() const = 0;
};

// When the running timers are due, for a clock that wakes the program once
// for all ticks that fall due together. A timer whose interval is a whole
// number of `coarseMs` ticks on multiples of it, otherwise one of whole
// `gridMs` on multiples of those (its first tick at the nearest one), so that
// the timers of all windows share their wakeups, also with the window
// system's own timers of such intervals (a text box's caret), which settle
// on the same moments of the same clock. Ticks due within `slackMs` of a
// wakeup are taken with it.
class TimerSchedule {
public:
    TimerSchedule(int gridMs, int coarseMs, int slackMs) : grid_(gridMs), coarse_(coarseMs), slack_(slackMs) {}

    void start(Timer& timer, int intervalMs, qint64 now);
    void stop(Timer& timer) { running_.erase(&timer); }
    // The earliest tick due of the timers that are not quiet (Timer::quiet),
    // or -1 when none is. With `ask` false each timer counts as it did when
    // last asked. A timer that was quiet and is no longer skips the ticks it
    // slept through: its next one is the first still to come.
    qint64 nextDue(qint64 now, bool ask);
    // The timer whose tick is due first by `now` (ties in the order the
    // timers were started), its next tick scheduled; nullptr when none is.
    // A timer that was quiet when last asked is not taken.
    Timer* takeDue(qint64 now);
    bool dueBy(qint64 now, bool ask)
    {
        const qint64 next = nextDue(now, ask);
        return next >= 0 && next <= now + slack_;
    }

private:
    struct Entry { qint64 due; int interval; quint64 order; bool asleep = false; };
    std::map<Timer*, Entry> running_;
    int grid_;
    int coarse_;
    int slack_;
    quint64 nextOrder_ = 0;
};

// Production clock: one system timer, set to the next tick due; ticks also
// go with any other wakeup close to them. Its time is the system's monotonic
// clock, the one the event loop's own timers use.
class RealClock final : public Clock {
public:
    RealClock();
    ~RealClock() override;
    void start(Timer& timer, int intervalMs) override;
    void stop(Timer& timer) override;
    qint64 nowMs() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Test clock: time only moves through advance(); due ticks fire in time order
// (ties in the order the timers were started).
class ManualClock final : public Clock {
public:
    void start(Timer& timer, int intervalMs) override;
    void stop(Timer& timer) override;
    qint64 nowMs() const override { return now_; }

    // Moves time forward by ms, firing every tick that falls due on the way.
    void advance(qint64 ms);

private:
    struct Entry { qint64 due; int interval; quint64 order; };
    std::map<Timer*, Entry> running_;
    qint64 now_ = 0;
    quint64 nextOrder_ = 0;
};

} // namespace platform
