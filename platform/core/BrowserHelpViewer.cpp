#include "platform/core/BrowserHelpViewer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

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
        browser_->setAttribute(Qt::WA_DeleteOnClose, false);
        // Only the file's own links: nothing outside is opened from here.
        browser_->setOpenExternalLinks(false);
        browser_->resize(640, 720);
    }
    browser_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    browser_->setWindowTitle(browser_->documentTitle().isEmpty() ? QStringLiteral("Tallimore")
                                                                 : browser_->documentTitle());
    browser_->show();
    browser_->raise();
    browser_->activateWindow();
}

} // namespace platform
