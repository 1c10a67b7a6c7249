// Control arrays grown and shrunk at run time, and the tag on every control.
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

using harness::Program;
using namespace platform;

namespace {

// Element 0 of two control arrays: a stretched picture on the window, and a centred, transparent,
// bold blue label with a tip inside a frame, so addElement has settings and a parent to copy.
class FrmRij : public Window {
public:
    static constexpr const char* naam = "frmRij";
    FrmRij() : Window(naam)
    {
        add<Picture>("imgRij", 0).place(600, 450, 1500, 1200).stretch();
        auto& kader = add<Frame>("fraRij").place(3000, 300, 4000, 3000);
        addTo<Label>(kader, "lblRij", 0)
            .place(120, 300, 1155, 1125)
            .caption("00")
            .centred()
            .transparent()
            .arial(24, true)
            .foreColor(QColor(0x00, 0x00, 0xC0))
            .tip("getal");
    }
};

struct ControlArraysTest : ::testing::Test {
    Program program;
    FrmRij* w = nullptr;
    void SetUp() override
    {
        // The window kind is registered before it is opened, and w keeps the opened instance for
        // the tests.
        Windows::registerWindow<FrmRij>();
        w = &Windows::open<FrmRij>();
    }
};

} // namespace

// A new element takes element 0's place, stretching, parent, font, colour, alignment, transparency
// and tip, but it starts hidden and gets neither its picture nor its caption.
TEST_F(ControlArraysTest, AnAddedElementIsLikeElementZeroAndHidden)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    w->control<Picture>("imgRij", 0).setImage(picture);
    Picture& copy = w->addElement<Picture>("imgRij", 1);
    // The element that was returned is the one that later lookups by name and index find.
    EXPECT_EQ(&w->control<Picture>("imgRij", 1), &copy);
    EXPECT_EQ(program.twips("frmRij", "imgRij", 1), QRect(600, 450, 1500, 1200));
    EXPECT_TRUE(copy.isStretched());
    EXPECT_FALSE(program.visible("frmRij", "imgRij", 1));
    EXPECT_TRUE(copy.image().isNull()); // the settings, not the picture

    Label& label = w->addElement<Label>("lblRij", 1);
    const Label& first = w->control<Label>("lblRij", 0);
    EXPECT_EQ(label.parentWidget(), first.parentWidget());
    EXPECT_EQ(label.geometry(), first.geometry());
    EXPECT_EQ(label.font(), first.font());
    EXPECT_EQ(program.foreColor("frmRij", "lblRij", 1), QColor(0x00, 0x00, 0xC0));
    EXPECT_EQ(label.alignment(), first.alignment());
    EXPECT_FALSE(label.autoFillBackground());
    EXPECT_EQ(label.toolTip(), "getal");
    EXPECT_FALSE(program.visible("frmRij", "lblRij", 1));
    EXPECT_EQ(label.caption(), "");
}

// Indices are keys, not positions: adding 1 to 3 gives 4 elements, and removing 1 leaves 2 and 3
// in place with a gap at 1.
TEST_F(ControlArraysTest, RemovingKeepsTheOtherIndices)
{
    for (int i = 1; i <= 3; ++i)
        w->addElement<Picture>("imgRij", i);
    EXPECT_EQ(w->elementCount("imgRij"), 4);
    EXPECT_EQ(w->elementCount("lblRij"), 1);
    EXPECT_EQ(w->elementCount("fraRij"), 0); // no array

    // The QPointer would be cleared if element 2 were destroyed, so the later comparison also
    // shows that it survived the removal of 1.
    QPointer<QWidget> second = w->control("imgRij", 2);
    w->removeElement("imgRij", 1);
    w->removeElement("imgRij", 7); // none: nothing happens
    EXPECT_EQ(w->elementCount("imgRij"), 3);
    EXPECT_EQ(w->control("imgRij", 1), nullptr);
    EXPECT_EQ(w->control("imgRij", 2), second.data());
    EXPECT_NE(w->control("imgRij", 3), nullptr);
    program.advance(0);
    // Its place can be taken again.
    w->addElement<Picture>("imgRij", 1);
    EXPECT_EQ(w->elementCount("imgRij"), 4);
}

// Tags belong to each control, whether it is an array element or a plain control like the frame,
// which is looked up without an index.
TEST_F(ControlArraysTest, EveryControlCarriesATag)
{
    QWidget& picture = *w->control("imgRij", 0);
    EXPECT_EQ(tag(picture), "");
    setTag(picture, "250");
    EXPECT_EQ(tag(picture), "250");
    setTag(*w->control("fraRij"), "kader");
    EXPECT_EQ(tag(*w->control("fraRij")), "kader");
    // A new element starts with a tag of its own.
    EXPECT_EQ(tag(w->addElement<Picture>("imgRij", 1)), "");
}
