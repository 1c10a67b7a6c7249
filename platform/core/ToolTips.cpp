#include "platform/core/ToolTips.h"
#include "platform/core/Clock.h"
#include "platform/core/Services.h"
#include "platform/core/Timer.h"
#include "platform/core/Window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QToolTip>
#include <QWindow>
#include <algorithm>

namespace platform {
namespace {

// The tip's own window, drawn as the style draws the system's tips. The
// hand passes through it to the window below.
class TipLabel final : public QLabel {
public:
    TipLabel()
        : QLabel(nullptr, Qt::ToolTip | Qt::BypassGraphicsProxyWidget | Qt::WindowTransparentForInput
                              | Qt::WindowDoesNotAcceptFocus)
    {
        setObjectName(QStringLiteral("tip"));
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setPalette(QToolTip::palette());
        setFont(QToolTip::font());
        ensurePolished();
        setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
        setFrameStyle(QFrame::NoFrame);
        setAlignment(Qt::AlignLeft);
        setIndent(1);
        setTextFormat(Qt::PlainText);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QStylePainter p(this);
        QStyleOptionFrame option;
        option.initFrom(this);
        p.drawPrimitive(QStyle::PE_PanelTipLabel, option);
        p.end();
        QLabel::paintEvent(e);
    }
};

// A tip and the spot it covers on the screen.
struct Spot {
    QString text;
    QRect screenRect;
    QPointer<QWidget> control; // the one on top there now
    bool sameTip(const Spot& other) const { return text == other.text && screenRect == other.screenRect; }
};

// The tip of what lies on top at the point of the screen: the first control
// with a tip from there out to its window, as the system looks it up.
Spot spotAt(QWidget& native, QPoint global)
{
    for (QWidget* w = native.childAt(native.mapFromGlobal(global)); w != nullptr && w != &native;
         w = w->parentWidget()) {
        if (w->toolTip().isEmpty())
            continue;
        if (windowOf(*w) == nullptr)
            return {};
        return Spot{w->toolTip(), QRect(w->mapToGlobal(QPoint(0, 0)), w->size()), w};
    }
    return {};
}

int styleHint(QStyle::StyleHint hint, const QWidget* w)
{
    return (w ? w->style() : QApplication::style())->styleHint(hint, nullptr, w, nullptr);
}

class ToolTips final : public QObject {
public:
    ToolTips()
        : wait_(new Timer(this, QStringLiteral("tipWait"), 0, false)),
          expiry_(new Timer(this, QStringLiteral("tipExpiry"), 0, false))
    {
        wait_->onTimer = [this] { wake(); };
        expiry_->onTimer = [this] { hide(); };
    }

    QString shown() const { return isShown() ? label_->text() : QString(); }

    void reset()
    {
        hide();
        stopWaiting();
        hand_ = nullptr;
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::ToolTip:
            // The windows' controls show their tips through us alone.
            return o->isWidgetType() && windowOf(static_cast<QWidget&>(*o)) != nullptr;
        case QEvent::MouseMove:
            if (o->isWindowType() && e->spontaneous())
                moved(static_cast<QWindow&>(*o), static_cast<QMouseEvent&>(*e));
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            if (o->isWindowType())
                quieten();
            break;
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (o != label_)
                quieten();
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // Typing stops the wait; a tip that shows stays.
            stopWaiting();
            shownAt_ = -1;
            break;
        case QEvent::Leave:
            // The hand left the native window.
            if (o->isWindowType() && e->spontaneous() && hand_ && hand_->windowHandle() == o) {
                quieten();
                hand_ = nullptr;
            }
            break;
        case QEvent::Show:
        case QEvent::Hide:
            // What lies on the spot may have changed: looked at once the
            // change is complete (one picture hidden and the other shown).
            if (o != label_ && isShown())
                checkLater();
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool isShown() const { return label_ != nullptr && label_->isVisible(); }

    void moved(QWindow& window, const QMouseEvent& e)
    {
        if (e.buttons() != Qt::NoButton)
            return;
        if (!hand_ || hand_->windowHandle() != &window) {
            hand_ = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != label_ && top->windowHandle() == &window)
                    hand_ = top;
        }
        at_ = e.globalPosition().toPoint();
        if (isShown())
            checkLater();
        startWaiting();
    }

    void startWaiting()
    {
        const qint64 now = services().clock().nowMs();
        const bool recent = shownAt_ >= 0 && now >= shownAt_
                            && now - shownAt_ < styleHint(QStyle::SH_ToolTip_FallAsleepDelay, hand_);
        wait_->setInterval(recent ? 20 : styleHint(QStyle::SH_ToolTip_WakeUpDelay, hand_));
        wait_->setEnabled(true);
    }

    void stopWaiting() { wait_->setEnabled(false); }

    // What a press, a wheel or a change of focus does: no tip, none soon.
    void quieten()
    {
        hide();
        stopWaiting();
        shownAt_ = -1;
    }

    void wake()
    {
        stopWaiting();
        if (!hand_ || !hand_->isVisible() || !hand_->isActiveWindow())
            return;
        const Spot spot = spotAt(*hand_, at_);
        if (spot.text.isEmpty())
            return;
        if (isShown() && spot.sameTip(spot_))
            setSpot(spot);
        else
            show(spot);
    }

    void checkLater()
    {
        if (checking_)
            return;
        checking_ = true;
        QMetaObject::invokeMethod(this, [this] { check(); }, Qt::QueuedConnection);
    }

    // A tip stays while its spot is under the hand with the same tip.
    void check()
    {
        checking_ = false;
        if (!isShown())
            return;
        const Spot spot = hand_ && hand_->isVisible() ? spotAt(*hand_, at_) : Spot{};
        if (spot.sameTip(spot_)) {
            setSpot(spot);
            return;
        }
        hide();
        if (!spot.text.isEmpty())
            startWaiting();
    }

    void show(const Spot& spot)
    {
        if (label_ == nullptr)
            label_ = new TipLabel;
        label_->setText(spot.text);
        label_->resize(label_->sizeHint() + QSize(1, 0));
        place();
        if (label_->windowHandle() == nullptr)
            label_->winId();
        label_->windowHandle()->setTransientParent(hand_->windowHandle());
        label_->show();
        setSpot(spot);
        shownAt_ = services().clock().nowMs();
        expiry_->setInterval(10000 + 40 * std::max(0, int(spot.text.size()) - 100));
        expiry_->setEnabled(true);
    }

    // Below and right of the hand, on its screen.
    void place()
    {
        const QScreen* screen = QGuiApplication::screenAt(at_);
        if (screen == nullptr)
            screen = hand_->screen();
        const QRect room = screen->geometry();
        const QSize size = label_->size();
        QPoint p = at_ + QPoint(2, 16);
        if (p.x() + size.width() > room.right() + 1)
            p.rx() -= 4 + size.width();
        if (p.y() + size.height() > room.bottom() + 1)
            p.ry() -= 24 + size.height();
        p.setX(std::clamp(p.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
        p.setY(std::clamp(p.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
        label_->move(p);
    }

    void hide()
    {
        expiry_->setEnabled(false);
        setSpot(Spot{});
        if (label_ != nullptr)
            label_->hide();
    }

    // The tip goes with the last control that carries it.
    void setSpot(const Spot& spot)
    {
        if (spot_.control != spot.control) {
            if (spot_.control)
                disconnect(spot_.control, &QObject::destroyed, this, nullptr);
            if (spot.control)
                connect(spot.control, &QObject::destroyed, this, [this] { checkLater(); });
        }
        spot_ = spot;
    }

    Timer* wait_;
    Timer* expiry_;
    TipLabel* label_ = nullptr;
    QPointer<QWidget> hand_; // the native window the hand is over
    QPoint at_;              // where it is, on the screen
    Spot spot_;              // the tip that shows
    qint64 shownAt_ = -1;    // when the last tip came up, for the next one's quicker wait
    bool checking_ = false;
};

ToolTips* tips = nullptr;

} // namespace

void installToolTips()
{
    if (tips != nullptr || qApp == nullptr)
        return;
    tips = new ToolTips;
    qApp->installEventFilter(tips);
}

QString shownToolTip() { return tips ? tips->shown() : QString(); }

void resetToolTips()
{
    if (tips)
        tips->reset();
}

} // namespace platform
