#include "platform/core/Clock.h"
#include "platform/core/Timer.h"
#include "platform/core/Services.h"
#include "platform/core/Window.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <limits>

namespace platform {

void TimerSchedule::start(Timer& timer, int intervalMs, qint64 now)
{
    qint64 due = now + intervalMs;
    const int grid = coarse_ > 0 && intervalMs % coarse_ == 0 ? coarse_
                     : grid_ > 0 && intervalMs % grid_ == 0 ? grid_
                                                            : 0;
    if (grid > 0) {
        due = (due + grid / 2) / grid * grid;
        if (due <= now)
            due += grid;
    }
    running_[&timer] = Entry{due, intervalMs, nextOrder_++};
}

qint64 TimerSchedule::nextDue(qint64 now, bool ask)
{
    qint64 next = -1;
    for (auto& [timer, entry] : running_) {
        if (ask) {
            const bool quiet = timer->quiet && timer->quiet();
            if (entry.asleep && !quiet)
                while (entry.due < now)
                    entry.due += entry.interval;
            entry.asleep = quiet;
        }
        if (entry.asleep)
            continue;
        if (next < 0 || entry.due < next)
            next = entry.due;
    }
    return next;
}

Timer* TimerSchedule::takeDue(qint64 now)
{
    Timer* next = nullptr;
    const Entry* best = nullptr;
    for (auto& [timer, entry] : running_) {
        if (entry.asleep || entry.due > now + slack_)
            continue;
        if (!best || entry.due < best->due || (entry.due == best->due && entry.order < best->order)) {
            best = &entry;
            next = timer;
        }
    }
    if (next == nullptr)
        return nullptr;
    Entry& e = running_[next];
    // Ticks missed while the program was busy are not made up for.
    do
        e.due += e.interval;
    while (e.due <= now);
    return next;
}

struct RealClock::Impl {
    // A tenth of a second: the eyes' pace, and every window's timers are
    // whole tenths; whole half seconds where the caret of a text box blinks.
    TimerSchedule schedule{100, 500, 2};
    QTimer wake;
    qint64 armedFor = -1;
    bool watchingLoop = false;

    static qint64 now()
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }

    // Before the event loop waits: a tick close enough goes with this
    // wakeup; otherwise the system timer is set for the next one that has
    // work to do.
    void watchLoop()
    {
        if (watchingLoop || QCoreApplication::instance() == nullptr)
            return;
        if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance()) {
            QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, &wake, [this] {
                const qint64 t = now();
                if (!schedule.dueBy(t, true)) {
                    arm(true);
                    return;
                }
                // From the loop's own timer, not from here: a tick that
                // yields (DoEvents) here leaves Qt's X11 dispatcher excluding
                // input from the wait that follows, and a click then waits
                // for the next event.
                armedFor = schedule.nextDue(t, false);
                wake.start(0);
            });
            watchingLoop = true;
        }
    }

    void arm(bool ask)
    {
        watchLoop();
        const qint64 t = now();
        const qint64 next = schedule.nextDue(t, ask);
        if (next < 0) {
            wake.stop();
            armedFor = -1;
            return;
        }
        if (next == armedFor && wake.isActive())
            return;
        armedFor = next;
        // Never before the moment: the event loop's own timers of that
        // moment wake it first, and the tick goes with them.
        wake.start(int(std::clamp<qint64>(next - t, 0, std::numeric_limits<int>::max())));
    }

    void fireDue()
    {
        const qint64 t = now();
        while (Timer* timer = schedule.takeDue(t)) {
            // Set for the next tick first: this one may run a loop of its
            // own (a message box), and ticks go on under it.
            arm(false);
            timer->fire();
        }
        arm(true);
    }
};

RealClock::RealClock() : impl_(std::make_unique<Impl>())
{
    impl_->wake.setSingleShot(true);
    impl_->wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&impl_->wake, &QTimer::timeout, [impl = impl_.get()] { impl->fireDue(); });
}

RealClock::~RealClock() = default;

void RealClock::start(Timer& timer, int intervalMs)
{
    impl_->schedule.start(timer, intervalMs, Impl::now());
    impl_->arm(false);
}

void RealClock::stop(Timer& timer)
{
    // Safe from the timer's own tick: only its entry goes.
    impl_->schedule.stop(timer);
    impl_->arm(false);
}

qint64 RealClock::nowMs() const { return Impl::now(); }

void ManualClock::start(Timer& timer, int intervalMs)
{
    running_[&timer] = Entry{now_ + intervalMs, intervalMs, nextOrder_++};
}

void ManualClock::stop(Timer& timer) { running_.erase(&timer); }

void ManualClock::advance(qint64 ms)
{
    const qint64 target = now_ + ms;
    for (;;) {
        Timer* next = nullptr;
        Entry best{std::numeric_limits<qint64>::max(), 0, 0};
        for (auto& [timer, entry] : running_) {
            if (entry.due > target)
                continue;
            if (entry.due < best.due || (entry.due == best.due && entry.order < best.order)) {
                best = entry;
                next = timer;
            }
        }
        if (next == nullptr)
            break;
        now_ = std::max(now_, best.due);
        running_[next].due += best.interval; // ties keep the order of starting
        next->fire(); // may stop, restart or destroy any timer, or advance the clock
    }
    // A tick under a message box may have moved time on already.
    now_ = std::max(now_, target);
}

Timer::Timer(QObject* owner, const QString& name, int intervalMs, bool enabled)
    : QObject(owner), interval_(intervalMs), enabled_(enabled)
{
    setObjectName(name);
    reschedule();
}

Timer::~Timer() { services().clock().stop(*this); }

void Timer::setInterval(int ms)
{
    interval_ = ms;
    reschedule();
}

void Timer::setEnabled(bool on)
{
    enabled_ = on;
    reschedule();
}

void Timer::reschedule()
{
    // A closed window's timers stay still, even if asked to start again,
    // whichever of its controls owns them.
    const Window* window = nullptr;
    for (const QObject* o = parent(); o != nullptr && window == nullptr; o = o->parent())
        window = dynamic_cast<const Window*>(o);
    if (enabled_ && interval_ > 0 && !(window && window->isClosing()))
        services().clock().start(*this, interval_);
    else
        services().clock().stop(*this);
}

void Timer::fire()
{
    if (!enabled_ || interval_ <= 0)
        return;
    if (onTimer) {
        QPointer<Timer> self(this);
        auto handler = onTimer; // the handler may destroy this timer
        handler();
    }
}

} // namespace platform
