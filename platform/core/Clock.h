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

// Production clock: one QTimer per running timer.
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
