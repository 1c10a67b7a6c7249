#include "platform/core/Clock.h"
#include "platform/core/Timer.h"
#include "platform/core/Services.h"
#include "platform/core/Window.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace platform {

struct RealClock::Impl {
    QElapsedTimer elapsed;
    std::map<Timer*, std::unique_ptr<QTimer>> timers;
};

RealClock::RealClock() : impl_(std::make_unique<Impl>()) { impl_->elapsed.start(); }
RealClock::~RealClock() = default;

void RealClock::start(Timer& timer, int intervalMs)
{
    auto& slot = impl_->timers[&timer];
    if (!slot) {
        slot = std::make_unique<QTimer>();
        slot->setTimerType(Qt::PreciseTimer);
        Timer* t = &timer;
        QObject::connect(slot.get(), &QTimer::timeout, [t] { t->fire(); });
    }
    slot->start(intervalMs);
}

void RealClock::stop(Timer& timer)
{
    auto it = impl_->timers.find(&timer);
    if (it == impl_->timers.end())
        return;
    // Stopped now, deleted later: a timer may stop itself from its own tick,
    // and deferred deletes wait while a message box runs its own loop.
    it->second->stop();
    it->second.release()->deleteLater();
    impl_->timers.erase(it);
}

qint64 RealClock::nowMs() const { return impl_->elapsed.elapsed(); }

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
