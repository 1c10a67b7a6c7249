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

    // Called by the clock.
    void fire();

private:
    void reschedule();
    int interval_;
    bool enabled_;
};

} // namespace platform
