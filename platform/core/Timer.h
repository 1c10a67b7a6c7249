#pragma once
// A window timer: ticks every `interval` ms while enabled. Interval 0 means no
// ticks. A timer that is destroyed, or whose window closed, never fires again.
#include <QObject>
#include <functional>

namespace platform {

class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject* owner, const QString& name, int intervalMs, bool enabled);
    ~Timer() override;

    void setInterval(int ms);
    int interval() const { return interval_; }
    // Enabling restarts the countdown; disabling stops it.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }

    std::function<void()> onTimer;
    // True while a tick would change nothing (the eyes with the pointer
    // still): the real clock does not wake the program for such ticks; the
    // interval runs on, and the next tick after it turns false comes on time.
    // Asked only while the program waits, never from starting or stopping a
    // timer, so a window being taken down may already have lost what it asks.
    std::function<bool()> quiet;

    // Called by the clock.
    void fire();

private:
    void reschedule();
    int interval_;
    bool enabled_;
};

} // namespace platform
