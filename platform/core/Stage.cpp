#include "platform/core/Stage.h"
#include "platform/core/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

namespace platform {
namespace {

QList<Window*> pages(const QWidget& host) { return host.findChildren<Window*>(Qt::FindDirectChildrenOnly); }

// The page shown on top (children are listed bottom first).
Window* topPage(const QWidget& host)
{
    const QList<Window*> all = pages(host);
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (!(*it)->isHidden())
            return *it;
    return nullptr;
}

class Host final : public QWidget {
public:
    Host()
    {
        setObjectName(QStringLiteral("stage"));
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        // Every page covers it whole: nothing of its own to paint.
        setAttribute(Qt::WA_NoSystemBackground);
        setMouseTracking(true);
    }

protected:
    // The window system hands a key to the native window itself when no
    // control of a page holds the focus: it is the key of the page on show,
    // as it would be of a window of its own (Enter presses its default button).
    void keyPressEvent(QKeyEvent* e) override { passToPage(*e); }
    void keyReleaseEvent(QKeyEvent* e) override { passToPage(*e); }

    void closeEvent(QCloseEvent* e) override
    {
        // Windows are left only through their own icons and buttons (Alt+F4 too).
        e->ignore();
    }

    // A window manager maximises into the room it leaves free: the pages
    // follow, so that none reaches past the screen.
    void resizeEvent(QResizeEvent*) override
    {
        for (Window* page : pages(*this))
            page->setGeometry(rect());
    }

private:
    void passToPage(QKeyEvent& e)
    {
        Window* page = topPage(*this);
        // A key of a control comes here when the control and its page leave
        // it, and so does a key passed on: it ends with us.
        const QWidget* focus = QApplication::focusWidget();
        if (page == nullptr || passing_ || (focus != nullptr && isAncestorOf(focus))) {
            e.ignore();
            return;
        }
        passing_ = true;
        QCoreApplication::sendEvent(page, &e);
        passing_ = false;
    }
    bool passing_ = false;
};

QPointer<Host>& theHost()
{
    static QPointer<Host> host;
    return host;
}

bool anyPageShows(const QWidget& host)
{
    const QList<Window*> all = pages(host);
    return std::any_of(all.begin(), all.end(), [](const Window* page) { return !page->isHidden(); });
}

} // namespace

QWidget& Stage::host()
{
    QPointer<Host>& host = theHost();
    if (host.isNull()) {
        host = new Host;
        // Before the application goes, with whatever pages are left on it.
        qAddPostRoutine([] { delete theHost().data(); });
    }
    return *host;
}

namespace {

// The screen's room, to the pixel. A size in whole logical pixels, scaled
// and rounded, can reach a pixel past it (683 x 1.5 is 1024.5), so the
// native window is given the room in the screen's own pixels.
void fillScreen(QWidget& host)
{
    host.setGeometry(availableScreen());
    const QScreen* screen = QGuiApplication::primaryScreen();
    host.winId();
    QPlatformWindow* native = host.windowHandle() ? host.windowHandle()->handle() : nullptr;
    if (screen != nullptr && native != nullptr)
        native->setGeometry(screen->handle()->availableGeometry());
}

} // namespace

void Stage::show(Window& page)
{
    QWidget& h = host();
    if (!h.isVisible())
        fillScreen(h);
    page.setGeometry(h.rect());
    page.raise();
    page.show();
    h.setWindowTitle(page.caption());
    if (!h.isVisible())
        // Without a window manager showMaximized() keeps the size set above.
        h.showMaximized();
    else if (!h.isActiveWindow())
        h.raise();
    // The program's own window before it (the start-up window) hands the
    // keyboard on: without a window manager nothing else would, and keys
    // and tips would wait for the first click.
    if (!h.isActiveWindow() && QApplication::activeModalWidget() == nullptr)
        h.activateWindow();
}

void Stage::pageHidden()
{
    if (Host* h = theHost().data())
        QMetaObject::invokeMethod(h, [] { leaveScreen(); }, Qt::QueuedConnection);
}

void Stage::leaveScreen()
{
    Host* h = theHost().data();
    if (h != nullptr && h->isVisible() && !anyPageShows(*h))
        h->hide();
}

void Stage::reset()
{
    Host* h = theHost().data();
    if (h == nullptr)
        return;
    // Gone with its native window, unless a window that is not the
    // program's own still stands on it.
    if (pages(*h).isEmpty()) {
        delete h;
        return;
    }
    h->hide();
    h->setWindowTitle(QString());
}

} // namespace platform
