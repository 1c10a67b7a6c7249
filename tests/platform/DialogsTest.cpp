// The desktop's message boxes and Qt's standard texts, as a Dutch child meets them.
#include "platform/core/Controls.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Scale.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

QStringList buttonTexts(const QMessageBox& box)
{
    QStringList texts;
    for (QAbstractButton* b : box.buttons())
        texts << b->text().remove(u'&');
    texts.sort();
    return texts;
}

// The height, in the screen's pixels, of the first band of rows in `part`
// (a child of the box) that hold a pixel `drawn` tells: a text's first
// line, a button's caption, an icon.
template <typename Test>
int firstBand(const QImage& box, const QWidget& part, Test drawn)
{
    const qreal ratio = box.devicePixelRatio();
    const QRect r(QPointF(part.mapTo(part.window(), QPoint()) * ratio).toPoint(), QSizeF(part.size() * ratio).toSize());
    const auto row = [&](int y) {
        for (int x = r.left(); x <= r.right(); ++x)
            if (drawn(box.pixel(x, y)))
                return true;
        return false;
    };
    int y = r.top();
    while (y <= r.bottom() && !row(y))
        ++y;
    const int first = y;
    while (y <= r.bottom() && row(y))
        ++y;
    return y - first;
}

// Not the box's background.
auto onBackground(const QImage& box, const QWidget& part)
{
    const QRgb background = box.pixel(QPointF(part.mapTo(part.window(), QPoint()) * box.devicePixelRatio()).toPoint());
    return [background](QRgb p) { return qAbs(qGray(p) - qGray(background)) > 60; };
}

// The black of type, not a button's frame or face.
bool ink(QRgb p) { return qGray(p) < 80; }

struct Drawn {
    int text = 0, button = 0, icon = 0;
};

// The box as it reaches the screen at `factor`.
Drawn drawnAt(double factor, const MessageRequest& request)
{
    setProgramScale(factor);
    const auto box = makeMessageBox(request);
    box->show();
    QApplication::processEvents();
    const QImage shot = box->grab().toImage();
    Drawn d;
    const QLabel& text = *box->findChild<QLabel*>("qt_msgbox_label");
    d.text = firstBand(shot, text, onBackground(shot, text));
    d.button = firstBand(shot, *box->buttons().front(), ink);
    if (const auto* icon = box->findChild<QLabel*>("qt_msgboxex_icon_label"); icon && !icon->isHidden())
        d.icon = firstBand(shot, *icon, onBackground(shot, *icon));
    box->hide();
    setProgramScale(1.0);
    return d;
}

} // namespace

// A box is drawn at the program's scale, as the windows are: its text, its
// buttons and its icon grow by the factor from their size at 1, where the
// type is at least 12 points. Its fonts keep their points and their logical
// pixels (16 for 12 points) at every factor; the factor comes on top, once.
TEST(Dialogs, ABoxGrowsWithTheProgramsScale)
{
    const MessageRequest boxes[] = {
        {"Wil je de scores zien ?", "RESULTATEN", Buttons::YesNo, Icon::None},
        {"Het juiste antwoord is : 3 + 4 = 7", "Oeps ! Een fout !", Buttons::OK, Icon::Exclamation},
        {"Alle oefeningen werden gemaakt ! Klik op 'Opnieuw' voor een reeks nieuwe oefeningen.",
         "EINDE VAN DE REEKS OEFENINGEN.", Buttons::OK, Icon::None},
    };
    for (const MessageRequest& request : boxes) {
        SCOPED_TRACE(request.title.toStdString());
        const Drawn one = drawnAt(1.0, request);
        ASSERT_GE(one.text, 14) << "a line of 12-point type";
        ASSERT_GT(one.button, 0);
        ASSERT_EQ(one.icon > 0, request.icon != Icon::None);
        for (const double factor : {1.5, 1.85}) {
            SCOPED_TRACE(factor);
            const Drawn scaled = drawnAt(factor, request);
            // Within two of the screen's pixels: glyphs are hinted at each size.
            EXPECT_NEAR(scaled.text, one.text * factor, 2.0);
            EXPECT_NEAR(scaled.button, one.button * factor, 2.0);
            EXPECT_NEAR(scaled.icon, one.icon * factor, 2.0);
        }
    }
}

TEST(Dialogs, TheQuestionAnswersInDutchInReadableType)
{
    ASSERT_TRUE(installDutchTexts()) << "qtbase_nl.qm is installed by the setup script";
    QImage owl(32, 32, QImage::Format_ARGB32);
    owl.fill(Qt::darkGreen);
    const QIcon before = QGuiApplication::windowIcon();
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(owl)));

    const auto vraag = makeMessageBox({"Wil je de scores zien ?", "RESULTATEN", Buttons::YesNo, Icon::None});
    EXPECT_EQ(buttonTexts(*vraag), (QStringList{"Ja", "Nee"}));
    EXPECT_EQ(vraag->windowTitle(), "RESULTATEN");
    EXPECT_EQ(vraag->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(vraag->defaultButton(), vraag->button(QMessageBox::Yes));
    EXPECT_FALSE(vraag->windowIcon().isNull());
    EXPECT_EQ(vraag->windowIcon().cacheKey(), QGuiApplication::windowIcon().cacheKey());
    for (QWidget* w : vraag->findChildren<QWidget*>())
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w))
            EXPECT_GE(w->font().pointSizeF(), kMessagePoints) << w->metaObject()->className();

    const auto info = makeMessageBox({"regel 1\r\nregel 2", "BELANGRIJKE INFORMATIE", Buttons::OK, Icon::Information});
    EXPECT_EQ(info->text(), "regel 1\nregel 2");
    EXPECT_EQ(info->icon(), QMessageBox::Information);
    EXPECT_EQ(info->buttons().size(), 1);
    EXPECT_GE(info->font().pointSizeF(), kMessagePoints);
    QGuiApplication::setWindowIcon(before);
}

TEST(Dialogs, TheTextBoxMenuIsDutch)
{
    ASSERT_TRUE(installDutchTexts());
    QWidget window;
    TextBox box(&window, "txtNaam");
    box.setText("Sam");
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            texts << a->text().remove(u'&').section(u'\t', 0, 0);
    EXPECT_TRUE(texts.contains("Ongedaan maken")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains("Plakken")) << texts.join(" | ").toStdString();
    EXPECT_FALSE(texts.contains("Undo"));
}
