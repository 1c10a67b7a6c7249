#include "platform/core/Stage.h"
#include "platform/core/Window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace platform {
namespace {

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
    void closeEvent(QCloseEvent* e) override
    {
        // Windows are left only through their own icons and buttons (Alt+F4 too).
        e->ignore();
    }
};

QPointer<Host>& theHost()
{
    static QPointer<Host> host;
    return host;
}

bool anyPageShows(const QWidget& host)
{
    for (QObject* child : host.children()) {
        auto* page = qobject_cast<QWidget*>(child);
        if (page != nullptr && dynamic_cast<Window*>(page) != nullptr && !page->isHidden())
            return true;
    }
    return false;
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

bool Stage::isPage(const QWidget& w) { return !theHost().isNull() && w.parentWidget() == theHost().data(); }

void Stage::show(Window& page)
{
    QWidget& h = host();
    if (!h.isVisible()) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        h.setGeometry(screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768));
    }
    page.setGeometry(h.rect());
    page.raise();
    page.show();
    h.setWindowTitle(page.caption());
    if (!h.isVisible())
        // Without a window manager showMaximized() keeps the size set above.
        h.showMaximized();
    else if (!h.isActiveWindow())
        h.raise();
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
    if (h->findChildren<Window*>(Qt::FindDirectChildrenOnly).isEmpty()) {
        delete h;
        return;
    }
    h->hide();
    h->setWindowTitle(QString());
}

} // namespace platform
