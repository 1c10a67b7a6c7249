#pragma once
// The help viewer of the desktop: one window of its own that shows the help
// file above the program's windows, beside them, never in their way: the
// program goes on while it is open, and help asked again meanwhile reuses
// it. Once the child closes it, it is gone, page and all: the next opening
// builds it again.
#include "platform/core/Services.h"

#include <QPointer>
#include <QTextBrowser>

namespace platform {

class BrowserHelpViewer final : public HelpViewer {
public:
    BrowserHelpViewer();
    ~BrowserHelpViewer() override;
    BrowserHelpViewer(const BrowserHelpViewer&) = delete;
    BrowserHelpViewer& operator=(const BrowserHelpViewer&) = delete;

    // Shows the file and returns at once. A file that cannot be read shows
    // nothing and leaves the viewer as it was.
    void showHelp(const QString& helpFile) override;

    // The viewer's window, nullptr while no help is shown.
    QTextBrowser* browser() const { return browser_; }

private:
    QPointer<QTextBrowser> browser_;
};

} // namespace platform
