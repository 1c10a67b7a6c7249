#include "platform/core/Stage.h"
#include "platform/core/Window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <algorithm>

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

QList<Window*> pages(const QWidget& host) { return host.findChildren<Window*>(Qt::FindDirectChildrenOnly); }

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

void Stage::show(Window& page)
{
    QWidget& h = host();
    if (!h.isVisible())
        h.setGeometry(availableScreen());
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
    if (pages(*h).isEmpty()) {
        delete h;
        return;
    }
    h->hide();
    h->setWindowTitle(QString());
}

} // namespace platform
