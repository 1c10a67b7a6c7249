#include "platform/core/Window.h"
#include "platform/core/FreedMemory.h"
#include "platform/core/InputRules.h"
#include "platform/core/Services.h"
#include "platform/core/Stage.h"
#include "platform/core/ToolTips.h"
#include "platform/core/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <memory>
#include <utility>

namespace platform {
namespace {

struct Registry {
    std::map<QString, Windows::Factory> factories;
    std::vector<QPointer<Window>> live; // in order of creation
    int openBoxes = 0;
    std::vector<QPointer<Window>> toDestroy; // closed under a message box
};

Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

QRect availableScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

Window::Window(const QString& name, Kind kind)
    : QWidget(kind == Kind::Maximised ? &Stage::host() : nullptr), kind_(kind)
{
    installInputRules();
    installToolTips();
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    if (kind_ == Kind::StartUp)
        setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    else
        hide(); // a page shows when it is opened, never along with the stage
}

Window::~Window()
{
    Windows::forget(this);
    // A window leaves much freed memory behind in the allocator's pools:
    // handed back, so that a long session stays at the size of its start.
    handBackFreedMemory();
}

void Window::setCaption(const QString& caption)
{
    caption_ = caption;
    // The menu's marquee runs on behind the exercise windows: a hidden
    // window keeps its caption to itself, sparing the window system.
    if (isVisible())
        window()->setWindowTitle(caption);
}

void Window::setBackColor(QColor colour) { platform::setBackColor(*this, colour); }

void Window::setDesignSize(int widthTwips, int heightTwips)
{
    designSize_ = QSize(toPixels(widthTwips), toPixels(heightTwips));
    resize(designSize_);
}

Timer& Window::addTimer(const QString& name, int intervalMs, bool enabled)
{
    return *new Timer(this, name, intervalMs, enabled);
}

QWidget* Window::control(const QString& name, int index) const
{
    for (QWidget* w : findChildren<QWidget*>(name))
        if (controlIndex(*w) == index)
            return w;
    return nullptr;
}

Timer* Window::timer(const QString& name) const { return findChild<Timer*>(name); }

int Window::elementCount(const QString& name) const
{
    int count = 0;
    for (QWidget* w : findChildren<QWidget*>(name))
        if (controlIndex(*w) >= 0)
            ++count;
    return count;
}

void Window::removeElement(const QString& name, int index)
{
    QWidget* element = control(name, index);
    if (element == nullptr)
        return;
    // Gone at once for every lookup; destroyed after the current event, which
    // may be one of its own.
    nameControl(*element, QString(), -1);
    element->hide();
    element->deleteLater();
}

void Window::showWindow()
{
    if (kind_ == Kind::StartUp) {
        const QRect screen = availableScreen();
        move(screen.center() - QPoint(width() / 2, height() / 2));
        show();
    } else {
        Stage::show(*this);
    }
}

void Window::leave()
{
    closing_ = true;
    unload();
    for (Timer* t : findChildren<Timer*>())
        t->setEnabled(false);
    Windows::forget(this);
}

void Window::closeWindow()
{
    if (closing_ && !lingering_)
        return;
    if (!closing_)
        leave();
    lingering_ = false;
    hide();
    Windows::destroyWhenSafe(this);
}

namespace {

// Keeps a closed window on the screen under its successor until that one
// has been painted (or is gone itself), then hides and destroys it.
class Successor final : public QObject {
public:
    Successor(Window& fresh, Window& old) : QObject(&fresh), old_(&old) { fresh.installEventFilter(this); }
    ~Successor() override { release(); }

    bool eventFilter(QObject*, QEvent* e) override
    {
        // After the painting is done and on the screen.
        if (e->type() == QEvent::Paint)
            QMetaObject::invokeMethod(this, [this] { release(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void release()
    {
        if (Window* old = old_.data()) {
            old_ = nullptr;
            old->closeWindow();
        }
    }
    QPointer<Window> old_;
};

} // namespace

Window& Window::reopenWindow()
{
    const QString name = objectName();
    if (closing_)
        return Windows::open(name);
    leave();
    lingering_ = true;
    Window& fresh = Windows::open(name);
    if (&fresh == this || !fresh.isVisible() || fresh.isClosing())
        closeWindow();
    else
        new Successor(fresh, *this);
    return fresh;
}

namespace {

// Enter reaches only a button the child can see and use.
bool usable(const QWidget& button) { return button.isEnabled() && button.isVisible(); }

} // namespace

bool Window::handleEnter(QWidget& focus)
{
    // A focused button takes Enter itself, unless the focus only came to it.
    auto* button = qobject_cast<QPushButton*>(&focus);
    const auto* ours = dynamic_cast<const Button*>(&focus);
    if (button && usable(*button) && !(ours && ours->focusHandedOn())) {
        button->click();
        return true;
    }
    return clickDefaultButton();
}

bool Window::clickDefaultButton()
{
    if (!defaultButton_ || !usable(*defaultButton_))
        return false;
    defaultButton_->click();
    return true;
}

QWidget* Window::focused() const
{
    QWidget* f = !isVisible() && pendingFocus_ ? pendingFocus_.data() : focusWidget();
    // A control that was hidden or disabled since has lost the focus.
    if (f == nullptr || f == this || !f->isEnabled() || !f->isVisibleTo(this))
        return nullptr;
    return f;
}

void Window::setTabOrder(std::span<QWidget* const> controls)
{
    QWidget* previous = nullptr;
    for (QWidget* c : controls) {
        if (previous)
            QWidget::setTabOrder(previous, c);
        previous = c;
    }
}

void Window::showEvent(QShowEvent* e)
{
    if (window()->windowTitle() != caption_)
        window()->setWindowTitle(caption_);
    QWidget::showEvent(e);
    if (QPointer<QWidget> wanted = std::exchange(pendingFocus_, nullptr))
        wanted->setFocus(Qt::OtherFocusReason);
    else if (!isWindow())
        takeFocus();
}

void Window::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    if (!isWindow() && isHidden())
        Stage::pageHidden();
}

namespace {

bool takesTabFocus(const QWidget& w, const QWidget& page)
{
    return (w.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w.isEnabled() && w.isVisibleTo(&page) &&
           page.isAncestorOf(&w);
}

} // namespace

bool Window::focusNextPrevChild(bool next)
{
    // Qt moves the focus on from a control that is hidden or disabled as if
    // the child had pressed Tab; tell the control that gets it.
    const QWidget* leaving = focusWidget();
    const FocusHandOver handOver(leaving != nullptr && !(leaving->isEnabled() && leaving->isVisible()));
    return QWidget::focusNextPrevChild(next);
}

void Window::takeFocus()
{
    // As a native window does when it becomes active: the control that had
    // its focus last, else the first in its tab order.
    if (isAncestorOf(QApplication::focusWidget()))
        return;
    QWidget* last = focusWidget();
    if (last != nullptr && last != this && last->isEnabled() && last->isVisibleTo(this)) {
        last->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    for (QWidget* w = nextInFocusChain(); w != nullptr && w != this; w = w->nextInFocusChain())
        if (takesTabFocus(*w, *this)) {
            w->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
}

Window* windowOf(const QWidget& control)
{
    for (auto* w = const_cast<QWidget*>(&control); w != nullptr; w = w->parentWidget())
        if (auto* window = dynamic_cast<Window*>(w))
            return window;
    return nullptr;
}

void setFocus(QWidget& control)
{
    // Qt keeps the focus of an inactive window for when it becomes active,
    // but not for a control hidden at this moment: remember it ourselves.
    if (Window* window = windowOf(control); window && !window->isVisible())
        window->pendingFocus_ = &control;
    control.setFocus(Qt::OtherFocusReason);
}

void Window::placeInLayer(QWidget& control)
{
    if (isWindowedControl(control)) {
        control.raise();
        return;
    }
    // Below the lowest windowed sibling (children are listed bottom first).
    for (QObject* sibling : control.parentWidget()->children()) {
        auto* w = qobject_cast<QWidget*>(sibling);
        if (w && w != &control && isWindowedControl(*w)) {
            control.stackUnder(w);
            return;
        }
    }
}

void Window::mouseMoveEvent(QMouseEvent* e)
{
    if (onMouseMove && childAt(e->position().toPoint()) == nullptr)
        runHandler(onMouseMove, toTwips(qRound(e->position().x())), toTwips(qRound(e->position().y())));
}

void Window::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && clickDefaultButton())
        return;
    QWidget::keyPressEvent(e);
}

bool Window::event(QEvent* e)
{
    if (e->type() == QEvent::DeferredDelete && Windows::ModalScope::isOpen()) {
        Windows::destroyWhenSafe(this);
        return true;
    }
    return QWidget::event(e);
}

void Window::closeEvent(QCloseEvent* e)
{
    // Windows are left only through their own icons and buttons (Alt+F4 too).
    e->ignore();
}

void Windows::registerWindow(const QString& name, Factory factory)
{
    registry().factories[name] = std::move(factory);
}

Window* Windows::find(const QString& name)
{
    for (const auto& w : registry().live)
        if (w && w->objectName() == name)
            return w;
    return nullptr;
}

Window& Windows::get(const QString& name)
{
    if (Window* existing = find(name))
        return *existing;
    auto it = registry().factories.find(name);
    if (it == registry().factories.end())
        qFatal("no window is registered as %s", qPrintable(name)); // a fault of the program itself
    Window* created = it->second();
    registry().live.emplace_back(created);
    created->load();
    return *created;
}

Window& Windows::open(const QString& name)
{
    Window& w = get(name);
    if (!w.isClosing())
        w.showWindow();
    return w;
}

void Windows::close(const QString& name)
{
    if (Window* w = find(name))
        w->closeWindow();
}

std::vector<Window*> Windows::all()
{
    std::vector<Window*> result;
    for (const auto& w : registry().live)
        if (w)
            result.push_back(w);
    return result;
}

void Windows::prepare(const QString& name)
{
    auto it = registry().factories.find(name);
    if (it == registry().factories.end())
        return;
    const std::unique_ptr<Window> window(it->second());
    for (Timer* t : window->findChildren<Timer*>())
        t->setEnabled(false);
    window->setGeometry(window->isWindow() ? availableScreen() : QRect(QPoint(), availableScreen().size()));
    window->loadPictures();
    // At the screen's ratio, as it will show: glyphs and pictures are kept per scale.
    const qreal ratio = window->devicePixelRatioF();
    QImage drawn(window->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    window->render(&drawn);
}

void Windows::endProgram()
{
    for (Window* w : all())
        w->closeWindow();
    Stage::leaveScreen();
    services().quit();
}

void Windows::reset()
{
    for (Window* w : all())
        delete w;
    registry().live.clear();
    registry().factories.clear();
    resetToolTips();
    resetInputRules();
    Stage::reset();
}

Windows::ModalScope::ModalScope() { ++registry().openBoxes; }

bool Windows::ModalScope::isOpen() { return registry().openBoxes > 0; }

Windows::ModalScope::~ModalScope()
{
    if (--registry().openBoxes > 0)
        return;
    auto waiting = std::move(registry().toDestroy);
    registry().toDestroy.clear();
    for (const auto& w : waiting)
        if (w)
            w->deleteLater();
}

void Windows::destroyWhenSafe(Window* window)
{
    if (ModalScope::isOpen())
        registry().toDestroy.emplace_back(window);
    else
        window->deleteLater();
}

void DoEvents()
{
    Windows::ModalScope yielding;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Windows::forget(Window* window)
{
    auto& live = registry().live;
    std::erase_if(live, [window](const QPointer<Window>& w) { return w.isNull() || w == window; });
}

} // namespace platform
