#include "platform/core/InputRules.h"
#include "platform/core/Controls.h"
#include "platform/core/Timer.h"
#include "platform/core/Window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyleHints>
#include <map>
#include <memory>

namespace platform {
namespace {

bool isTextBox(const QObject& o) { return qobject_cast<const QLineEdit*>(&o) || qobject_cast<const QPlainTextEdit*>(&o); }

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The window a key goes down in: the page of the control, or the native
// window (a message box) where the control is not on a page.
QObject* homeOf(const QWidget& w)
{
    if (Window* page = windowOf(w))
        return page;
    return w.window();
}

class InputRules final : public QObject {
public:
    InputRules() { released_.wait->onTimer = [this] { deliverRelease(); }; }

    void reset()
    {
        forgetRelease();
        held_.clear();
        gesture_ = Gesture{};
        dropping_ = Qt::NoButton;
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            if (!e->spontaneous())
                return false;
            // A key let go of before the click acts first: at the native
            // window, before the press moves the focus.
            if (o->isWindowType())
                deliverRelease();
            if (!o->isWidgetType())
                return false;
            if (e->type() == QEvent::MouseButtonRelease)
                return dropRelease(*static_cast<QMouseEvent*>(e));
            return dropPress(static_cast<QWidget&>(*o), *static_cast<QMouseEvent*>(e));
        case QEvent::Hide:
            if (o == gesture_.first)
                gesture_.first = nullptr;
            return false;
        case QEvent::EnabledChange:
            if (o == gesture_.first && !static_cast<QWidget*>(o)->isEnabled())
                gesture_.first = nullptr;
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return o->isWidgetType() && dropKey(static_cast<QWidget&>(*o), *static_cast<QKeyEvent*>(e));
        default:
            return false;
        }
    }

private:
    // --- the mouse -------------------------------------------------------

    bool follows(const QMouseEvent& e) const
    {
        if (!gesture_.open || e.button() != gesture_.button || e.timestamp() < gesture_.at)
            return false;
        const QStyleHints* hints = QGuiApplication::styleHints();
        const QPointF moved = e.globalPosition() - gesture_.where;
        return e.timestamp() - gesture_.at <= quint64(hints->mouseDoubleClickInterval())
               && moved.manhattanLength() <= hints->mouseDoubleClickDistance();
    }

    bool dropPress(QWidget& target, QMouseEvent& e)
    {
        // Qt's own double click counts as part of the gesture whatever it measured.
        if (e.type() != QEvent::MouseButtonDblClick && !follows(e)) {
            gesture_ = Gesture{true, e.button(), e.timestamp(), e.globalPosition(), &target};
            return false;
        }
        gesture_.at = e.timestamp();
        gesture_.where = e.globalPosition();
        if (gesture_.first == &target && target.isVisible() && target.isEnabled() && takesEveryPress(target))
            return false;
        // Whatever lies there now was not aimed at.
        dropping_ = e.button();
        e.accept();
        return true;
    }

    bool dropRelease(QMouseEvent& e)
    {
        if (dropping_ == Qt::NoButton || e.button() != dropping_)
            return false;
        dropping_ = Qt::NoButton;
        e.accept();
        return true;
    }

    struct Gesture {
        bool open = false;
        Qt::MouseButton button = Qt::NoButton;
        quint64 at = 0;            // the last press of the gesture
        QPointF where;             // and where it was, on the screen
        QPointer<QWidget> first;   // what took the first press, while it stays usable
    };
    Gesture gesture_;
    Qt::MouseButton dropping_ = Qt::NoButton; // a dropped press whose release is still to come

    // --- the keyboard ----------------------------------------------------

    // A held key presses once and is released once, however the window
    // system reports its repeats: marked as repeats, or (as X does when the
    // two reach the program apart) as a plain release and a plain press that
    // carry one time stamp. Its repeats type on only in the text box where it
    // went down, never for Enter.
    bool dropKey(QWidget& target, QKeyEvent& e)
    {
        // The first receiver is the control that has the focus (or the
        // native window); the same event then goes on to its frames and its
        // window, or from the native window to its page.
        if (passing_.event == &e && passing_.type == e.type() && passing_.key == e.key()
            && passing_.stamp == e.timestamp() && passing_.to
            && (target.isAncestorOf(passing_.to) || passing_.to->isAncestorOf(&target))) {
            passing_.to = &target;
            return claim(e, passing_.drop);
        }
        bool drop = false;
        if (&e != released_.delivering) {
            if (!pairsWithRelease(e))
                deliverRelease();
            drop = decide(target, e);
        }
        passing_ = Passing{&e, e.type(), e.key(), e.timestamp(), &target, drop};
        return claim(e, drop);
    }

    bool decide(QWidget& target, const QKeyEvent& e)
    {
        const int key = e.key();
        Held* held = nullptr;
        if (const auto it = held_.find(key); it != held_.end())
            held = &it->second;
        // A plain press on the stamp of the release before it is a repeat.
        const bool pairedRepeat = !e.isAutoRepeat() && held != nullptr && e.timestamp() != 0
                                  && held->releasedAt == e.timestamp() && e.type() != QEvent::KeyRelease;
        if (!e.isAutoRepeat() && !pairedRepeat) {
            if (e.type() == QEvent::KeyPress)
                held_[key] = Held{homeOf(target), e.timestamp()};
            else if (e.type() == QEvent::KeyRelease && held != nullptr) {
                held->releasedAt = e.timestamp();
                return holdBack(target, e, held->downAt);
            }
            return false;
        }
        const bool typesOn = held != nullptr && held->home && held->home == homeOf(target) && isTextBox(target)
                             && !isEnter(key);
        return !typesOn;
    }

    // A plain release of a key held past the keyboard's repeat delay may be
    // the first half of a repeat: it waits a moment for a press on its stamp.
    bool holdBack(QWidget& target, const QKeyEvent& e, quint64 downAt)
    {
        if (e.timestamp() == 0 || e.timestamp() - downAt < quint64(shortestRepeatDelayMs))
            return false;
        released_.event.reset(e.clone());
        released_.to = &target;
        released_.wait->setEnabled(true);
        return true;
    }

    // The press (or its shortcut check) that makes the held-back release a
    // repeat's: neither is delivered.
    bool pairsWithRelease(const QKeyEvent& e)
    {
        const QKeyEvent* r = released_.event.get();
        if (r == nullptr || e.type() == QEvent::KeyRelease || e.isAutoRepeat() || e.key() != r->key()
            || e.timestamp() != r->timestamp())
            return false;
        forgetRelease();
        return true;
    }

    // The held-back release, now that no repeat came of it or another event
    // must not overtake it, to the control it was on its way to.
    void deliverRelease()
    {
        std::unique_ptr<QKeyEvent> event = std::move(released_.event);
        const QPointer<QWidget> to = released_.to;
        forgetRelease();
        if (event == nullptr || !to)
            return;
        released_.delivering = event.get();
        QCoreApplication::sendEvent(to, event.get());
        released_.delivering = nullptr;
    }

    void forgetRelease()
    {
        released_.event.reset();
        released_.to = nullptr;
        released_.wait->setEnabled(false);
    }

    static bool claim(QKeyEvent& e, bool drop)
    {
        // Claimed, so that no shortcut fires either.
        if (drop)
            e.accept();
        return drop;
    }

    struct Held {
        QPointer<QObject> home;      // the window where it went down
        quint64 downAt = 0;          // the stamp of its press
        quint64 releasedAt = 0;      // the stamp of its last plain release
    };
    std::map<int, Held> held_;

    struct HeldBack {
        std::unique_ptr<QKeyEvent> event;
        QPointer<QWidget> to;
        Timer* wait;
        const QKeyEvent* delivering = nullptr; // on its way now, past the rules
    };
    HeldBack released_{nullptr, nullptr, new Timer(this, QStringLiteral("keyRelease"), releaseWaitMs, false)};

    // The key event on its way through its receivers.
    struct Passing {
        const QKeyEvent* event = nullptr;
        QEvent::Type type = QEvent::None;
        int key = 0;
        quint64 stamp = 0;
        QPointer<QWidget> to; // its receiver so far
        bool drop = false;
    };
    Passing passing_;
};

InputRules* rules = nullptr;

} // namespace

void installInputRules()
{
    if (rules != nullptr || qApp == nullptr)
        return;
    rules = new InputRules;
    qApp->installEventFilter(rules);
}

void resetInputRules()
{
    if (rules)
        rules->reset();
}

} // namespace platform
