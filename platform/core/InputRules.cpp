#include "platform/core/InputRules.h"
#include "platform/core/Controls.h"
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
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return o->isWidgetType() && e->spontaneous() && dropPress(static_cast<QWidget&>(*o), *static_cast<QMouseEvent*>(e));
        case QEvent::MouseButtonRelease:
            return o->isWidgetType() && e->spontaneous() && dropRelease(*static_cast<QMouseEvent*>(e));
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

    bool dropKey(QWidget& target, QKeyEvent& e)
    {
        const int key = e.key();
        const auto down = held_.find(key);
        if (!e.isAutoRepeat()) {
            // The first receiver is the control that has the focus; the
            // same press then goes on to its frames and its window.
            const bool passedOn = down != held_.end() && down->second.control && target.isAncestorOf(down->second.control);
            if (e.type() == QEvent::KeyPress && !passedOn)
                held_[key] = Held{&target, homeOf(target)};
            else if (e.type() == QEvent::KeyRelease)
                held_.erase(key);
            return false;
        }
        const bool typesOn = down != held_.end() && down->second.home && down->second.home == homeOf(target)
                             && isTextBox(target) && !isEnter(key);
        if (typesOn)
            return false;
        // Claimed, so that no shortcut fires either.
        e.accept();
        return true;
    }

    struct Held {
        QPointer<QWidget> control; // where it went down
        QPointer<QObject> home;    // the window that control is on
    };
    std::map<int, Held> held_;
};

} // namespace

void installInputRules()
{
    static InputRules* rules = nullptr;
    if (rules != nullptr || qApp == nullptr)
        return;
    rules = new InputRules;
    qApp->installEventFilter(rules);
}

} // namespace platform
