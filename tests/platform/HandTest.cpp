// A child's hand as the window system delivers it: quick clicks on one spot
// while the page under it changes, held keys, and the focus that Qt hands on
// from a control the program hides.
#include "tests/support/Harness.h"

#include "platform/core/Dialogs.h"
#include "platform/core/InputRules.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <gtest/gtest.h>

using harness::Program;
using namespace platform;

namespace {

QStringList klikken;

// A page whose door closes it and opens the next page, whose own door lies
// on the same spot; a picture that stays; a button that stays.
class FrmDeur : public Window {
public:
    static constexpr const char* naam = "frmDeur";
    FrmDeur() : Window(naam)
    {
        add<Picture>("imgSluiten").place(2640, 7560, 630, 630).onClick = [this] {
            klikken << "deur";
            closeWindow();
            Windows::open("frmAchter");
        };
        add<Picture>("imgMuziek").place(1200, 7560, 630, 630).onClick = [] { klikken << "muziek"; };
        add<Button>("cmdToets").place(4000, 7560, 600, 600).onClick = [] { klikken << "toets"; };
        auto& verberg = add<Button>("cmdVerberg").place(6000, 7560, 600, 600);
        verberg.onClick = [&verberg] {
            klikken << "verberg";
            verberg.setVisible(false);
            verberg.setVisible(true);
        };
    }
};

class FrmAchter : public Window {
public:
    static constexpr const char* naam = "frmAchter";
    FrmAchter() : Window(naam)
    {
        add<Picture>("imgSluiten").place(2640, 7560, 630, 630).onClick = [] { klikken << "achter"; };
    }
};

struct HandTest : ::testing::Test {
    Program program;
    void SetUp() override
    {
        klikken.clear();
        Windows::registerWindow<FrmDeur>();
        Windows::registerWindow<FrmAchter>();
        Windows::close("frmIntro");
        Windows::open<FrmDeur>();
        program.advance(0);
    }
};

} // namespace

TEST_F(HandTest, QuickPressesReachOnlyTheControlThatTookTheFirst)
{
    const struct {
        const char* control;
        int presses;
        QStringList clicks;
    } cases[] = {
        // The next page's door lies where the first press closed this page.
        {"imgSluiten", 2, {"deur"}},
        {"imgSluiten", 3, {"deur"}},
        {"imgSluiten", 4, {"deur"}},
        // A picture takes a click alone; a button takes each press.
        {"imgMuziek", 2, {"muziek"}},
        {"imgMuziek", 3, {"muziek"}},
        {"cmdToets", 2, {"toets", "toets"}},
        {"cmdToets", 3, {"toets", "toets", "toets"}},
        // Hidden and shown again by its click: not what the first press took.
        {"cmdVerberg", 2, {"verberg"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.control << " x" << c.presses);
        klikken.clear();
        Windows::close("frmAchter");
        Windows::open<FrmDeur>();
        program.advance(0);
        program.multiClick("frmDeur", c.control, c.presses);
        EXPECT_EQ(klikken, c.clicks) << klikken.join(",").toStdString();
    }
    // Two clicks apart in time are two clicks, on whatever lies there.
    klikken.clear();
    Windows::open<FrmDeur>();
    program.click("frmDeur", "imgSluiten");
    program.click("frmAchter", "imgSluiten");
    EXPECT_EQ(klikken, (QStringList{"deur", "achter"}));
}

TEST_F(HandTest, AHeldKeyPressesNoButtonAndTypesOnOnlyWhereItWentDown)
{
    auto& w = *Windows::find("frmDeur");
    auto& vak = w.add<TextBox>("txtVak").place(120, 120, 3000, 400);
    w.setDefaultButton(&w.control<Button>("cmdToets"));
    // However the window system reports the repeats.
    for (const auto herhaling : {Program::Repeats::Flagged, Program::Repeats::Unflagged}) {
        SCOPED_TRACE(herhaling == Program::Repeats::Flagged ? "flagged" : "paired");
        // Enter on the focused button, on a box (the default button) and with no focus.
        for (QWidget* focus : {w.control("cmdToets"), static_cast<QWidget*>(&vak), static_cast<QWidget*>(nullptr)}) {
            klikken.clear();
            if (focus)
                setFocus(*focus);
            else if (QWidget* f = w.focusWidget())
                f->clearFocus();
            program.holdKey("frmDeur", Qt::Key_Return, 5, herhaling);
            EXPECT_EQ(klikken, QStringList{"toets"}) << (focus ? focus->objectName().toStdString() : "no focus");
        }
        // Space presses a button at its release, once: the real release.
        klikken.clear();
        setFocus(*w.control("cmdToets"));
        program.keyDown("frmDeur", Qt::Key_Space);
        program.keyRepeat("frmDeur", Qt::Key_Space, 5, herhaling);
        EXPECT_EQ(klikken, QStringList{}) << "still held";
        program.keyUp("frmDeur", Qt::Key_Space);
        program.advance(releaseWaitMs);
        EXPECT_EQ(klikken, QStringList{"toets"});
    }
    // In the box a held key types on.
    setFocus(vak);
    program.holdKey("frmDeur", Qt::Key_7, 3);
    EXPECT_EQ(vak.text(), "7777");
    program.holdKey("frmDeur", Qt::Key_6, 3, Program::Repeats::Unflagged);
    EXPECT_EQ(vak.text(), "77776666");

    // A page that comes up during the hold takes nothing from it.
    auto& achter = Windows::get<FrmAchter>();
    auto& daar = achter.add<TextBox>("txtDaar").place(120, 120, 3000, 400);
    program.keyDown("frmDeur", Qt::Key_8);
    Windows::open<FrmAchter>();
    setFocus(daar);
    program.keyRepeat("frmAchter", Qt::Key_8, 3);
    EXPECT_EQ(daar.text(), "");
    program.keyUp("frmAchter", Qt::Key_8);
    program.holdKey("frmAchter", Qt::Key_8, 1);
    EXPECT_EQ(daar.text(), "88") << "a key pressed anew types again";
}

TEST(HandBoxTest, AMessageBoxIsAnsweredByAPressNotByTheRepeatsOfAHeldKey)
{
    installInputRules();
    const auto box = makeMessageBox({"Wil je de scores zien ?", "RESULTATEN", Buttons::YesNo, Icon::None});
    QStringList answers;
    QObject::connect(box.get(), &QMessageBox::buttonClicked,
                     [&](QAbstractButton* b) { answers << (box->standardButton(b) == QMessageBox::Yes ? "ja" : "nee"); });
    box->show();
    QApplication::processEvents();
    QWidget* knop = QApplication::focusWidget() ? QApplication::focusWidget() : box->defaultButton();
    ASSERT_NE(knop, nullptr);
    // The key went down elsewhere (in the window that asked), then repeats on the box.
    QWidget daar;
    QKeyEvent neer(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(&daar, &neer);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent weer(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
        QApplication::sendEvent(knop, &weer);
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_J, Qt::NoModifier, "j", true);
        QApplication::sendEvent(knop, &letter);
    }
    QApplication::processEvents();
    EXPECT_TRUE(answers.isEmpty()) << answers.join(",").toStdString();
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(knop, &los);
    QKeyEvent druk(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(knop, &druk);
    QApplication::processEvents();
    EXPECT_EQ(answers, QStringList{"ja"});
}

TEST_F(HandTest, FocusHandedOnFromAHiddenOrDisabledControlSelectsNoText)
{
    auto& w = *Windows::find("frmDeur");
    auto& knop = w.add<Button>("cmdControle").place(120, 720, 1000, 400);
    auto& vak = w.add<TextBox>("txtAntwoord").place(120, 1320, 1000, 400).value("42");
    w.setTabOrder({&knop, &vak});
    for (bool verbergen : {false, true}) {
        SCOPED_TRACE(verbergen ? "hidden" : "disabled");
        knop.setVisible(true);
        knop.setEnabled(true);
        vak.deselect();
        setFocus(knop);
        if (verbergen)
            knop.setVisible(false);
        else
            knop.setEnabled(false);
        EXPECT_EQ(program.focusedName("frmDeur"), "txtAntwoord");
        EXPECT_FALSE(vak.hasSelectedText()) << vak.selectedText().toStdString();
    }
    // The child's own Tab selects, as in every window system.
    knop.setVisible(true);
    knop.setEnabled(true);
    setFocus(knop);
    program.tab("frmDeur");
    EXPECT_EQ(program.focusedName("frmDeur"), "txtAntwoord");
    EXPECT_EQ(vak.selectedText(), "42");
}
