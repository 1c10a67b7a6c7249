// Buttons that drag themselves onto labels that take drops, with the mouse
// as the child moves it.
#include "tests/support/Harness.h"

#include "platform/core/Twips.h"

#include <QTest>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using harness::Program;
using namespace platform;

namespace {

class FrmSlepen : public Window {
public:
    static constexpr const char* naam = "frmSlepen";
    FrmSlepen() : Window(naam)
    {
        for (int i = 0; i < 3; ++i) {
            // Positions and sizes are in twips, and toPixels turns them into pixels: button i
            // starts at 360 + 840·i across and 3000 down, so button 1 starts at 1200, 3000.
            auto& knop = add<Button>("lblKeuze", i).place(360 + 840 * i, 3000, 735, 885).caption(QString::number(i));
            // The click handler writes "click" so that a test can tell whether a drag also counted
            // as a click.
            knop.dragsItself().onClick = [this] { drops << "click"; };
        }
        for (int i = 0; i < 2; ++i) {
            auto& vak = add<Label>("lblCijfer", i).place(360 + 1680 * i, 720, 735, 1095).border().acceptsDrops();
            // Each drop writes the target's index and then the source's index, so dropping
            // lblKeuze(2) on lblCijfer(1) writes "1<-2".
            vak.onDragDrop = [this, i](QWidget& bron) {
                drops << QString("%1<-%2").arg(i).arg(controlIndex(bron));
            };
        }
        // Added without acceptsDrops, so a drop here must write nothing.
        add<Label>("lblGeen").place(4200, 720, 735, 1095);
        // A label on top of the lower half of lblCijfer(1) takes what is dropped there.
        add<Label>("lblBoven", 0).place(2040, 1320, 735, 495);
        // A button that does not drag itself, which the harness must refuse to drop.
        add<Button>("cmdGewoon").place(360, 4500, 1200, 400).onClick = [this] { drops << "gewoon"; };
    }
    // Handlers append here in the order they run; tests clear it between cases.
    QStringList drops;
};

struct DragDropTest : ::testing::Test {
    Program program;
    FrmSlepen* w = nullptr;
    void SetUp() override
    {
        Windows::registerWindow<FrmSlepen>();
        w = &Windows::open<FrmSlepen>();
    }
    // Gives the centre in the window's own coordinates, which is what the QTest mouse calls on its
    // native window take.
    QPoint centreOf(const QString& name, int index) const
    {
        QWidget* c = w->control(name, index);
        return c->mapTo(w, c->rect().center());
    }
};

} // namespace

TEST_F(DragDropTest, ThePressStartsTheDragTheOutlineFollowsTheReleaseDrops)
{
    QWindow* screen = w->window()->windowHandle();
    ASSERT_NE(screen, nullptr);
    QWidget& knop = *w->control("lblKeuze", 1);
    const QPoint start = centreOf("lblKeuze", 1);
    // A press with no move must already show the outline, and at the button's own geometry.
    QTest::mousePress(screen, Qt::LeftButton, {}, start);
    QWidget* outline = dragOutline();
    ASSERT_NE(outline, nullptr) << "the drag starts at the press, before any move";
    EXPECT_TRUE(outline->isVisible());
    EXPECT_EQ(outline->geometry(), knop.geometry());

    const QPoint over = centreOf("lblCijfer", 0);
    QTest::mouseMove(screen, over);
    // The outline shifts by the pointer's offset from the press, while the button itself stays
    // put.
    EXPECT_EQ(outline->geometry(), knop.geometry().translated(over - start));
    EXPECT_TRUE(w->drops.isEmpty());

    QTest::mouseRelease(screen, Qt::LeftButton, {}, over);
    // Exactly one drop, from index 1, and the button's onClick did not run.
    EXPECT_EQ(w->drops, QStringList{"0<-1"}) << "no click of its own either";
    EXPECT_EQ(dragOutline(), nullptr);
    EXPECT_EQ(knop.geometry().topLeft(), QPoint(toPixels(360 + 840), toPixels(3000))) << "the button stays";
}

TEST_F(DragDropTest, TheControlOnTopUnderThePointerGetsTheDropWhenItTakesDrops)
{
    QWindow* screen = w->window()->windowHandle();
    const struct {
        QPoint at;
        QStringList drops;
    } cases[] = {
        {centreOf("lblCijfer", 1) - QPoint(0, 20), {"1<-2"}},
        {centreOf("lblBoven", 0), {}}, // lies over the box
        {centreOf("lblGeen", -1), {}},
        {centreOf("lblKeuze", 0), {}},
        {QPoint(900, 900), {}}, // the window itself
    };
    for (const auto& c : cases) {
        w->drops.clear();
        // Each case starts a new drag from lblKeuze(2), so one case's drop cannot carry over into
        // the next.
        QTest::mousePress(screen, Qt::LeftButton, {}, centreOf("lblKeuze", 2));
        QTest::mouseMove(screen, c.at);
        QTest::mouseRelease(screen, Qt::LeftButton, {}, c.at);
        EXPECT_EQ(w->drops, c.drops) << c.at.x() << "," << c.at.y();
    }
}

TEST_F(DragDropTest, HiddenOrDisabledButtonsDoNotDragAndADragEndsWhenItsButtonGoes)
{
    QWindow* screen = w->window()->windowHandle();
    w->control("lblKeuze", 0)->setEnabled(false);
    QTest::mousePress(screen, Qt::LeftButton, {}, centreOf("lblKeuze", 0));
    EXPECT_EQ(dragOutline(), nullptr);
    QTest::mouseRelease(screen, Qt::LeftButton, {}, centreOf("lblCijfer", 0));
    EXPECT_TRUE(w->drops.isEmpty());

    QTest::mousePress(screen, Qt::LeftButton, {}, centreOf("lblKeuze", 1));
    ASSERT_NE(dragOutline(), nullptr);
    // Hiding the button in the middle of a drag removes the outline at once, and the later release
    // drops nothing.
    w->control("lblKeuze", 1)->setVisible(false); // a timer hid it meanwhile
    EXPECT_EQ(dragOutline(), nullptr);
    QTest::mouseRelease(screen, Qt::LeftButton, {}, centreOf("lblCijfer", 0));
    EXPECT_TRUE(w->drops.isEmpty());
}

TEST_F(DragDropTest, TheHarnessDropsAsTheMouseDoesAndRefusesWhatCannotBeDragged)
{
    program.drop("frmSlepen", "lblKeuze", 2, "lblCijfer", 1);
    EXPECT_EQ(w->drops, QStringList{"1<-2"});

    w->control("lblKeuze", 0)->setEnabled(false);
    w->control("lblKeuze", 1)->setVisible(false);
    EXPECT_NONFATAL_FAILURE(program.drop("frmSlepen", "lblKeuze", 0, "lblCijfer", 0), "is disabled");
    EXPECT_NONFATAL_FAILURE(program.drop("frmSlepen", "lblKeuze", 1, "lblCijfer", 0), "cannot be seen");
    EXPECT_NONFATAL_FAILURE(program.drop("frmSlepen", "cmdGewoon", -1, "lblCijfer", 0), "drags itself");
    EXPECT_NONFATAL_FAILURE(program.drop("frmSlepen", "lblKeuze", 2, "lblGeen"), "takes no drops");
    EXPECT_EQ(w->drops, QStringList{"1<-2"});
}

TEST_F(DragDropTest, ADropHandlerMayReplaceItselfOrCloseTheWindow)
{
    auto& vak = w->control<Label>("lblCijfer", 0);
    QPointer<Window> self(w);
    bool aliveInside = false;
    // Anything the handler uses after clearing onDragDrop is first copied into locals, because
    // that assignment replaces this closure; mine stays unexpired only while the closure, and the
    // token it holds, are still alive.
    vak.onDragDrop = [&, token = std::make_shared<int>()](QWidget&) {
        std::weak_ptr<int> mine = token;
        auto& alive = aliveInside;
        vak.onDragDrop = nullptr;
        self->closeWindow();
        // True here shows the closure outlives both its own replacement and the closing of the
        // window until it returns.
        alive = !mine.expired();
    };
    program.drop("frmSlepen", "lblKeuze", 0, "lblCijfer", 0);
    EXPECT_TRUE(aliveInside);
    EXPECT_TRUE(self.isNull());
    EXPECT_EQ(dragOutline(), nullptr);
}
