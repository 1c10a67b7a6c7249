// The program-wide scale: the design fills the screen, while places, twips
// and the mouse keep their logical pixels.
#include "tests/support/Harness.h"

#include "platform/core/Scale.h"
#include "platform/core/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using harness::Program;
using namespace platform;

TEST(FillingScale, TheLargestDesignFillsTheScreenNeverBelowOne)
{
    const struct {
        QSize scherm;
        double factor;
    } gevallen[] = {
        {{1280, 1024}, 1.5},  // as wide as the screen, room to spare below
        {{1920, 1080}, 1.85}, // as high as the screen, the caption kept free
        {{1024, 768}, 1.2},
        {{2560, 1440}, 2.5},
        {{800, 600}, 1.0},    // smaller than the design: not shrunk
        {{640, 480}, 1.0},
    };
    for (const auto& g : gevallen) {
        const double f = fillingScale(g.scherm);
        EXPECT_DOUBLE_EQ(f, g.factor) << g.scherm.width() << "x" << g.scherm.height();
        EXPECT_LE(kDesignExtentTwips.width() / 15.0 * f, std::max(g.scherm.width() * 1.0, 849.0));
        EXPECT_LE(kDesignExtentTwips.height() / 15.0 * f + kCaptionPixels, std::max(g.scherm.height() * 1.0, 593.0));
    }
}

namespace {

class FrmSchaal : public Window {
public:
    static constexpr const char* naam = "frmSchaal";
    FrmSchaal() : Window(naam)
    {
        setDesignSize(9000, 6000);
        auto& vlak = add<Label>("lblVlak").place(1500, 1500, 3000, 1500);
        vlak.onMouseMove = [this](int x, int y) { muis = QPoint(x, y); };
        auto& knop = add<Button>("lblKeuze", 0).place(360, 4200, 735, 885).caption("7");
        knop.dragsItself();
        auto& vak = add<Label>("lblCijfer", 0).place(6000, 720, 735, 1095).border().acceptsDrops();
        vak.onDragDrop = [this](QWidget& bron) { drops << controlIndex(bron); };
        QImage beeld(40, 30, QImage::Format_ARGB32);
        beeld.fill(Qt::red);
        add<Picture>("imgBeeld").place(6000, 3000, 1500, 1500).stretch().setImage(beeld);
    }
    QPoint muis{-1, -1};
    QList<int> drops;
};

// Everything at a factor of 1.5, as on a 1280 x 1024 screen.
struct OpSchaal : ::testing::Test {
    void SetUp() override { setProgramScale(1.5); }
    void TearDown() override { setProgramScale(1.0); }
};

} // namespace

TEST_F(OpSchaal, TwipsMouseDragsAndPicturesKeepTheirLogicalPixels)
{
    Program program;
    EXPECT_DOUBLE_EQ(programScale(), 1.5);
    EXPECT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.5);
    EXPECT_DOUBLE_EQ(twipsPerPixel(), 15.0) << "twips stay 15 to the logical pixel";
    Windows::registerWindow<FrmSchaal>();
    auto& w = Windows::open<FrmSchaal>();
    program.advance(0);
    ASSERT_NE(w.window()->windowHandle(), nullptr);
    EXPECT_DOUBLE_EQ(w.devicePixelRatioF(), 1.5);
    EXPECT_EQ(program.twips("frmSchaal", "lblVlak"), QRect(1500, 1500, 3000, 1500));

    // The mouse in twips, over a label.
    QTest::mouseMove(w.window()->windowHandle(), QPoint(toPixels(1500) + 20, toPixels(1500) + 10));
    EXPECT_EQ(w.muis, QPoint(300, 150));
    program.hover("frmSchaal", "lblVlak");
    EXPECT_NEAR(w.muis.x(), 1500, 15);
    EXPECT_NEAR(w.muis.y(), 750, 15);

    // A drag's outline follows the mouse; the drop finds its label.
    QWidget& knop = *w.control("lblKeuze", 0);
    const QPoint start = knop.geometry().center();
    QTest::mousePress(w.window()->windowHandle(), Qt::LeftButton, {}, start);
    ASSERT_NE(dragOutline(), nullptr);
    const QPoint doel = w.control("lblCijfer", 0)->geometry().center();
    QTest::mouseMove(w.window()->windowHandle(), doel);
    EXPECT_EQ(dragOutline()->geometry(), knop.geometry().translated(doel - start));
    QTest::mouseRelease(w.window()->windowHandle(), Qt::LeftButton, {}, doel);
    EXPECT_EQ(w.drops, QList<int>{0});

    // A stretched picture is scaled for the screen's pixels.
    auto& beeld = w.control<Picture>("imgBeeld");
    beeld.repaint();
    EXPECT_EQ(beeld.scaledImage().size(), QSize(150, 150));
    EXPECT_DOUBLE_EQ(beeld.scaledImage().devicePixelRatio(), 1.5);
    program.screenshot("frmSchaal", "schaal-1.5.png");
}
