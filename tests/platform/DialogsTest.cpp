// The desktop's message boxes and Qt's standard texts, as a Dutch child meets them.
#include "platform/core/Controls.h"
#include "platform/core/Dialogs.h"

#include <QAbstractButton>
#include <QAction>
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

} // namespace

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
