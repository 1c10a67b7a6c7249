// The help viewer of the desktop and the help file beside the program.
#include "tests/support/Harness.h"

#include "platform/core/BrowserHelpViewer.h"
#include "platform/core/Folders.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QWindow>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextBrowser>
#include <gtest/gtest.h>

using harness::Program;
using namespace platform;

namespace {

struct HelpTest : ::testing::Test {
    Program program; // the program's folder, as the program sees it
    BrowserHelpViewer viewer;
    QString helpFile = programFile("Data", "Tallimore.html");
};

// The pictures of the shown page that were decoded from it.
int loadedPictures(QTextBrowser& shown)
{
    shown.grab(); // laid out and painted, pictures and all
    QTextDocument* page = shown.document();
    int loaded = 0;
    // The blocks of the table cells are among the document's blocks.
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
        for (auto frag = block.begin(); !frag.atEnd(); ++frag) {
            const QTextImageFormat format = frag.fragment().charFormat().toImageFormat();
            if (!format.isValid())
                continue;
            const QVariant image = page->resource(QTextDocument::ImageResource, QUrl(format.name()));
            loaded += image.isValid() && !image.isNull();
        }
    return loaded;
}

// The window manager's close button, as it reaches the native window.
void closeButton(QTextBrowser& shown)
{
    ASSERT_NE(shown.windowHandle(), nullptr);
    QCloseEvent e;
    QApplication::sendEvent(shown.windowHandle(), &e);
}

} // namespace

TEST_F(HelpTest, ShowsTheFileInOneWindowAboveTheProgramAndReusesIt)
{
    program.advance(3000); // the menu is on screen
    viewer.showHelp(helpFile);
    QTextBrowser* shown = viewer.browser();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(shown->isWindow());
    EXPECT_TRUE(shown->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(shown->windowModality(), Qt::NonModal) << "the program goes on beside it";
    EXPECT_EQ(shown->windowTitle(), "Hulp bij De Tallimore");
    EXPECT_TRUE(shown->toPlainText().contains("PIRAMIDE"));
    EXPECT_TRUE(program.shown("frmMenu"));

    shown->hide(); // the child closed it
    viewer.showHelp(helpFile);
    EXPECT_EQ(viewer.browser(), shown);
    EXPECT_TRUE(shown->isVisible());
}

TEST_F(HelpTest, AFileThatCannotBeReadShowsNothingAndChangesNothing)
{
    viewer.showHelp(programFile("Data", "Bestaat-niet.html"));
    EXPECT_EQ(viewer.browser(), nullptr);
    viewer.showHelp(programFile("Data", "")); // a folder
    EXPECT_EQ(viewer.browser(), nullptr);

    viewer.showHelp(helpFile);
    const QUrl source = viewer.browser()->source();
    viewer.showHelp(programFile("Data", "Bestaat-niet.html"));
    EXPECT_EQ(viewer.browser()->source(), source);
    EXPECT_TRUE(viewer.browser()->isVisible());
}

TEST_F(HelpTest, TheHelpFileHasAPartForTheButtonsAndForEachExercise)
{
    QFile file(helpFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "copied beside the program";
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(html.contains("<title>Hulp bij De Tallimore</title>"));
    for (const char* anchor : {"KNOPPEN", "REEKSEN", "KIEZEN", "FIGUURTJES", "WISSELEN", "RIJTJES", "INVULLEN",
                               "TOETSEN", "PERVIJF", "PIRAMIDE"}) {
        EXPECT_TRUE(html.contains(QString("<a name=\"%1\">").arg(anchor))) << anchor;
        EXPECT_TRUE(html.contains(QString("href=\"#%1\"").arg(anchor))) << anchor;
    }
    for (const char* word : {"boek", "gereedschap", "deur", "ogen", "Verder"})
        EXPECT_TRUE(html.contains(word)) << word;
}

// One file with its pictures inside: the owl, each exercise's fruit and a
// sketch of its window, the toolbar's icons; large type; and the viewer
// shows the pictures.
TEST_F(HelpTest, TheHelpPageShowsTheProgramsOwnPicturesInLargeType)
{
    QFile file(helpFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression img(QStringLiteral(R"re(<img src="([^"]*)")re"));
    int pictures = 0;
    for (auto it = img.globalMatch(html); it.hasNext(); ++pictures)
        EXPECT_TRUE(it.next().captured(1).startsWith("data:image/png;base64,")) << "nothing outside the file";
    EXPECT_GE(pictures, 1 + 9 + 9 + 6);
    EXPECT_TRUE(html.contains("font-size: 18pt")) << "large type";

    viewer.showHelp(helpFile);
    QTextBrowser* shown = viewer.browser();
    ASSERT_NE(shown, nullptr);
    EXPECT_GE(loadedPictures(*shown), 1 + 9 + 9 + 6) << "every picture decoded from the page itself";
    QTextDocument* page = shown->document();

    // Titles in large type as the browser draws them: a heading's own size
    // adjustment would shrink them again.
    int titels = 0;
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
        for (auto frag = block.begin(); !frag.atEnd(); ++frag) {
            const QTextCharFormat f = frag.fragment().charFormat();
            if (frag.fragment().text() == "Hulp bij De Tallimore" || frag.fragment().text().contains(". REEKSEN")) {
                ++titels;
                EXPECT_GE(f.fontPointSize(), 24);
                EXPECT_EQ(f.property(QTextFormat::FontSizeAdjustment).toInt(), 0);
            } else if (frag.fragment().text().startsWith("Hallo!")) {
                EXPECT_GE(f.fontPointSize(), 16) << "the text in large type too";
            }
        }
    EXPECT_EQ(titels, 2);
}

// A closed help keeps nothing of its page: its text, its decoded pictures and
// its window go. The next opening shows the whole page again.
TEST_F(HelpTest, ClosingTheHelpFreesItsPageAndTheNextOpeningShowsItWhole)
{
    program.advance(3000);
    for (int opening = 1; opening <= 2; ++opening) {
        viewer.showHelp(helpFile);
        QPointer<QTextBrowser> shown = viewer.browser();
        ASSERT_NE(shown, nullptr) << "opening " << opening;
        EXPECT_TRUE(shown->isVisible()) << "opening " << opening;
        EXPECT_EQ(shown->windowTitle(), "Hulp bij De Tallimore") << "opening " << opening;
        EXPECT_TRUE(shown->toPlainText().contains("PIRAMIDE")) << "opening " << opening;
        EXPECT_GE(loadedPictures(*shown), 1 + 9 + 9 + 6) << "opening " << opening;
        QPointer<QTextDocument> page = shown->document();

        closeButton(*shown);
        program.advance(0);
        EXPECT_TRUE(shown.isNull()) << "the help's window is kept after it closed";
        EXPECT_TRUE(page.isNull()) << "the help's page is kept after it closed";
        EXPECT_EQ(viewer.browser(), nullptr);
        EXPECT_TRUE(program.shown("frmMenu"));
    }
}

TEST(HelpDefault, TheProgramShowsHelpInTheDesktopViewer)
{
    Services fresh;
    EXPECT_NE(dynamic_cast<BrowserHelpViewer*>(&fresh.help()), nullptr);
}
