// The program's style draws button faces as Fusion draws them, in every
// colour and state, also in a fresh window whose faces were drawn before.
#include "tests/support/Harness.h"

#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>
#include <memory>

using harness::Program;
using namespace platform;

namespace {

// Five buttons of differing faces, font sizes and captions, one of them disabled, on a coloured
// window background.
class FrmKnoppen : public Window {
public:
    static constexpr const char* naam = "frmKnoppen";
    FrmKnoppen() : Window(naam)
    {
        setBackColor(QColor(0xFF, 0xDA, 0xB9));
        add<Button>("cmdGrijs").place(360, 360, 1455, 615).arial(12).caption("Sluiten");
        add<Button>("cmdGeel").place(360, 1200, 735, 885).face(QColor(0xFF, 0xFF, 0x00)).arial(36).caption("7");
        add<Button>("cmdGroen").place(1200, 1200, 615, 885).face(QColor(0x00, 0xC0, 0x00)).arial(36).caption("+");
        add<Button>("cmdUit").place(2040, 1200, 615, 885).face(QColor(0xFF, 0xFF, 0x80)).caption("?").disabled();
        add<Button>("cmdRood").place(2880, 1200, 615, 885).face(QColor(0xFF, 0x00, 0x00)).caption("x");
    }
};

} // namespace

TEST(ProgramStyle, ButtonFacesAreFusionsAlsoWhenAnEarlierWindowDrewThem)
{
    Program program;
    Windows::registerWindow<FrmKnoppen>();
    // A widget's setStyle does not take ownership of the style, so this pointer frees Fusion once
    // the test ends.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // The second opening checks a window made again after the first was closed, whose button faces
    // had already been drawn once.
    for (int opening = 1; opening <= 2; ++opening) {
        Window& w = Windows::open<FrmKnoppen>();
        program.advance(0);
        for (const char* naam : {"cmdGrijs", "cmdGeel", "cmdGroen", "cmdUit", "cmdRood"}) {
            QWidget& knop = *w.control(naam);
            const QImage ons = knop.grab().toImage();
            knop.setStyle(fusion.get());
            // The button is grabbed under the program's style and again under Fusion, and the two
            // images must match pixel for pixel.
            EXPECT_EQ(knop.grab().toImage(), ons) << naam << " at opening " << opening;
            // A null style returns the button to the application's style before the next button is
            // checked.
            knop.setStyle(nullptr);
        }
        Windows::close(FrmKnoppen::naam);
        program.advance(0);
    }
}
