#include "platform/core/BrowserHelpViewer.h"
#include "platform/core/FreedMemory.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <algorithm>

namespace platform {

BrowserHelpViewer::BrowserHelpViewer() = default;

BrowserHelpViewer::~BrowserHelpViewer()
{
    // Widgets may only go while the application still exists.
    if (browser_ && QCoreApplication::instance())
        delete browser_;
}

void BrowserHelpViewer::showHelp(const QString& helpFile)
{
    const QFileInfo info(helpFile);
    QFile file(info.absoluteFilePath());
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return;
    file.close();
    if (!browser_) {
        browser_ = new QTextBrowser;
        browser_->setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
        // A closed help keeps nothing: its page holds some 20 MB (pictures,
        // text, window), and building it again takes a child a few tens of
        // milliseconds.
        browser_->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(browser_, &QObject::destroyed, [] { handBackFreedMemory(); });
        // Only the file's own links: nothing outside is opened from here.
        browser_->setOpenExternalLinks(false);
        // Large type wants a wide page; the whole of it on the screen.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        browser_->resize(std::min(820, screen.width()), std::max(200, screen.height() - 60));
        browser_->move(screen.center() - browser_->rect().center());
    }
    browser_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    browser_->setWindowTitle(browser_->documentTitle().isEmpty() ? QStringLiteral("Tallimore")
                                                                 : browser_->documentTitle());
    browser_->show();
    browser_->raise();
    browser_->activateWindow();
}

} // namespace platform
