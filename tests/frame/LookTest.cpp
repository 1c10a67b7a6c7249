// How the frame's settings and series buttons look to a child: one finished
// panel of settings, captions whole, plain buttons grey.
#include "tests/frame/Oefenvenster.h"

#include "platform/core/Controls.h"
#include "drawing/Kleuren.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

using oefenvenster::Venster;

namespace {

struct Instellingen : Venster, ::testing::WithParamInterface<int> {
    // The settings frames of the window, top first.
    std::vector<QGroupBox*> kaders() const
    {
        std::vector<QGroupBox*> lijst;
        for (auto* f : program.window(w)->findChildren<QGroupBox*>())
            if (f->objectName().startsWith("fraInstellen") && f->isVisible())
                lijst.push_back(f);
        std::sort(lijst.begin(), lijst.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        return lijst;
    }
};

// The room that the style leaves the caption beside the circle or box.
int ruimte(const QAbstractButton& b)
{
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    const bool optie = qobject_cast<const QRadioButton*>(&b) != nullptr;
    return b.style()->subElementRect(optie ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, &b)
        .width();
}

} // namespace

TEST_P(Instellingen, AreOneFinishedPanelWithWholeCaptions)
{
    const int n = GetParam();
    open(n);
    klik("imgInstellen");
    const auto lijst = kaders();
    ASSERT_FALSE(lijst.empty());
    const QImage beeld = program.window(w)->grab().toImage();
    for (QGroupBox* kader : lijst) {
        SCOPED_TRACE(kader->objectName().toStdString());
        EXPECT_EQ(kader->palette().color(QPalette::Window), kleur::grijs);
        // Inside the frame, away from its captions: the frame's own grey.
        const QPoint binnen = kader->geometry().topLeft() + QPoint(kader->width() - 6, kader->height() - 6);
        EXPECT_EQ(beeld.pixelColor(binnen * beeld.devicePixelRatio()), kleur::grijs);
        for (auto* b : kader->findChildren<QAbstractButton*>()) {
            if (qobject_cast<QPushButton*>(b))
                continue;
            SCOPED_TRACE(b->objectName().toStdString());
            EXPECT_EQ(b->palette().color(QPalette::Window), kader->palette().color(QPalette::Window));
            EXPECT_GE(QFontMetricsF(b->font()).horizontalAdvance(b->text()), 1);
            EXPECT_LE(QFontMetricsF(b->font()).horizontalAdvance(b->text()), ruimte(*b)) << "the caption fits";
            const bool optie = qobject_cast<QRadioButton*>(b) != nullptr;
            const int kant = b->style()->pixelMetric(optie ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                                     nullptr, b);
            EXPECT_GE(kant, 18);
            EXPECT_LE(kant, 22);
            EXPECT_LE(b->geometry().right(), kader->width() - 3) << "inside its frame";
        }
    }
    // From the first frame's top to the last one's bottom, at the right edge
    // of the panel, nothing of the window's peach shows.
    const int x = lijst.front()->geometry().right() - 8;
    for (int y = lijst.front()->y(); y <= lijst.back()->geometry().bottom(); ++y)
        ASSERT_NE(beeld.pixelColor(QPoint(x, y) * beeld.devicePixelRatio()), kleur::perzik) << "y " << y;
    program.screenshot(w, w + "-instellingen.png");
}

INSTANTIATE_TEST_SUITE_P(Vensters, Instellingen, ::testing::Range(1, 10));

struct Knoppen : Venster {};

// The plain series buttons of windows 1, 4 and 5: the standard grey, not the window's peach.
TEST_F(Knoppen, PlainSeriesButtonsAreStandardGrey)
{
    const QColor grijs = QApplication::style()->standardPalette().color(QPalette::Button);
    for (int n : {1, 4, 5}) {
        open(n);
        SCOPED_TRACE(w.toStdString());
        const QColor vlak = program.as<QWidget>(w, "cmdVolgende").palette().color(QPalette::Button);
        EXPECT_EQ(vlak, grijs);
        EXPECT_NE(vlak, kleur::perzik);
        klik("imgSluiten");
    }
    open(2);
    EXPECT_EQ(program.as<QWidget>(w, "cmdStarten").palette().color(QPalette::Button), kleur::groen)
        << "coloured buttons keep their colour";
}

namespace {

struct Kinderen : Venster, ::testing::WithParamInterface<int> {};

// Where a control shows something: a label its text, the others their whole rect.
QRect getoond(const QWidget& control)
{
    auto* label = qobject_cast<const QLabel*>(&control);
    if (label == nullptr)
        return control.geometry();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text()).translated(label->pos());
}

// The share of the picture's drawn (not transparent) pixels under a control.
double bedekt(const platform::Picture& beeld, const QWidget& control)
{
    const QImage& image = beeld.image();
    const QRect over = getoond(control).intersected(beeld.geometry()).translated(-beeld.pos());
    if (over.isEmpty() || image.isNull())
        return 0;
    const double sx = double(image.width()) / beeld.width(), sy = double(image.height()) / beeld.height();
    int drawn = 0, all = 0;
    for (int y = over.top(); y <= over.bottom(); ++y)
        for (int x = over.left(); x <= over.right(); ++x, ++all)
            drawn += qAlpha(image.pixel(std::min(image.width() - 1, int(x * sx)), std::min(image.height() - 1, int(y * sy)))) > 64;
    return double(drawn) / all;
}

} // namespace

// The child beside the exercise stands clear of the controls that lie over
// its picture: the running sums, the eyes, the buttons; and is not cut off
// by the window's top. (KIEZEN's long
// questions run over its boy by design; its other boys stand aside.)
TEST_P(Kinderen, StandClearOfTheControlsOverTheirPicture)
{
    open(GetParam());
    start(GetParam());
    platform::Window* venster = program.window(w);
    const auto& kind = venster->control<platform::Picture>("imgTallimore");
    for (QWidget* c : venster->findChildren<QWidget*>()) {
        if (c == &kind || !c->isVisible() || c->parentWidget() != venster || c->geometry().contains(kind.geometry()))
            continue;
        if (auto* label = qobject_cast<QLabel*>(c); label != nullptr && label->text().trimmed().isEmpty())
            continue;
        EXPECT_LE(bedekt(kind, *c), 0.02) << c->objectName().toStdString();
    }
    // Nothing of the child above the window's top, where a picture starts higher.
    const QImage& beeld = kind.image();
    const int boven = std::min(beeld.height(), int(-kind.y() * double(beeld.height()) / kind.height()));
    for (int y = 0; y < boven; ++y)
        for (int x = 0; x < beeld.width(); ++x)
            ASSERT_LE(qAlpha(beeld.pixel(x, y)), 64) << "cut off at the top: " << x << "," << y;
    program.screenshot(w, w + "-kind.png");
}

INSTANTIATE_TEST_SUITE_P(Vensters, Kinderen, ::testing::Values(1, 3, 4, 5, 6, 8, 9));
