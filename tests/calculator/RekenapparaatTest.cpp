// The two calculator windows: their keys and sounds, and the hand-over to
// and from the exercise windows that open them. Exercise window 1 is stood
// in for by a small window with the controls its calculator reads; windows
// 6, 8 and 9 by the frame without an exercise.
#include "tests/support/Harness.h"

#include "calculator/Overdracht.h"
#include "exercises/Vensters.h"
#include "frame/ExerciseWindow.h"
#include "platform/audio/Sound.h"
#include "platform/core/Clock.h"
#include "platform/core/Controls.h"
#include "platform/core/Services.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using harness::Program;
using platform::Windows;

namespace {

// Window names of the two calculators: the first is opened by RekenapparaatOpenen, the second by
// Rekenapparaat2Openen with the name of its opener.
const QString reken1 = QStringLiteral("frmRekenapparaat");
const QString reken2 = QStringLiteral("frmRekenapparaat2");

// Exercise window 1 as the calculator sees it: four digit buttons and the target.
class NepReeksen : public platform::Window {
public:
    // The calculator copies these captions into its own labels, so the test at the window-one
    // check expects lblCijfer1 to lblCijfer4 to read 3, 8, 1, 5 and lblGetal to read 24.
    NepReeksen() : Window("frmTallimore1")
    {
        const char* cijfers[] = {"3", "8", "1", "5"};
        // The buttons get indices 4 to 7, not 0 to 3; for example, i = 0 gives lblKeuze(4) at left
        // 360 with "3", and i = 3 gives lblKeuze(7) at left 360 + 840 * 3 = 2880 with "5".
        for (int i = 0; i < 4; ++i)
            add<platform::Button>("lblKeuze", 4 + i).place(360 + 840 * i, 3000, 735, 885).caption(cijfers[i]);
        add<platform::Label>("lblOpdracht").place(3480, 0, 1000, 600).caption("24");
    }
};

// Exercise windows 6, 8 and 9: the frame alone, without an exercise; the
// calculator speaks to its opener through the frame.
class KaleOefening : public frame::ExerciseWindow {
public:
    // Builds the frame from exercises::rij for the given number; the empty overrides below mean no
    // exercise is loaded, advanced or restarted.
    explicit KaleOefening(int nummer) : ExerciseWindow(exercises::rij(nummer)) {}

protected:
    void Laden() override {}
    void VolgendeOefn() override {}
    void NieuweReeks() override {}
};

// Reference bytes of a sound as shipped with the built program, to compare with what was played; a
// file that cannot be opened gives an empty array, which some callers assert against.
QByteArray geluidsbestand(const char* naam)
{
    QFile f(QStringLiteral(TALLIMORE_PROGRAM_DIR "/Geluid/") + QLatin1String(naam));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets a fresh Program, so windows, sounds and timers never carry over from one test to
// the next.
struct RekenapparaatTest : ::testing::Test {
    Program program;

    void SetUp() override
    {
        Windows::registerWindow("frmTallimore1", [] { return new NepReeksen; });
        // n is captured by value, so each factory builds the window of its own number rather than
        // the last value of the loop.
        for (int n : {6, 8, 9})
            Windows::registerWindow(QStringLiteral("frmTallimore%1").arg(n), [n] { return new KaleOefening(n); });
        Windows::close("frmIntro");
        program.advance(0);
    }

    // The opener on screen, as when its calculator icon is clicked.
    platform::Window& opener(const QString& naam) { return Windows::open(naam); }
    // The reference dynamic_cast throws std::bad_cast if frmTallimore9 was not built by the
    // factory registered in SetUp.
    KaleOefening& piramide() { return dynamic_cast<KaleOefening&>(opener("frmTallimore9")); }
    // The mark the second calculator leaves on its opener: "0" until "=" has been pressed, "1"
    // after it.
    QString rekenapp(const QString& naam) { return program.text(naam, "txtRekenapp"); }

    // Clicks keys written as in "12 + 3 =", "W" for "Wissen".
    void druk(const QString& venster, const QString& toetsen)
    {
        // Example: "12 + 3 =" becomes cmdCijfer 1, cmdCijfer 2, cmdOperator 0, cmdCijfer 3,
        // cmdUitkomst; runs of spaces yield no empty words.
        for (const QString& woord : toetsen.split(u' ', Qt::SkipEmptyParts)) {
            // The position in "+-x:" is the operator index, so "x" gives 2 and ":" gives 3; the
            // size check below keeps a word that merely contains these characters out of this
            // branch.
            const int k = QStringLiteral("+-x:").indexOf(woord);
            if (woord == u"=")
                program.click(venster, "cmdUitkomst");
            else if (woord == u"W")
                program.click(venster, "cmdWissen");
            else if (woord.size() == 1 && k >= 0)
                program.click(venster, "cmdOperator", k);
            else
                for (QChar c : woord)
                    program.click(venster, "cmdCijfer", c.digitValue());
        }
    }

    // The state every opening must start from: both displays at "0", the operator label at "=",
    // and all ten digits, four operations and "=" enabled.
    void verwachtBeginstand(const QString& venster)
    {
        EXPECT_EQ(program.text(venster, "lblDisplay"), "0");
        EXPECT_EQ(program.text(venster, "txtDisplay"), "0");
        EXPECT_EQ(program.text(venster, "lblOperator"), "=");
        for (int d = 0; d <= 9; ++d)
            EXPECT_TRUE(program.enabled(venster, "cmdCijfer", d));
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(program.enabled(venster, "cmdOperator", k));
        EXPECT_TRUE(program.enabled(venster, "cmdUitkomst"));
    }
};

} // namespace

// The keys form a grid 960 twips apart, with digit columns at 3960, 4920 and 5880, rows from 2160
// down to 5040, and the operations in their own column at 7080; every key is 735 by 720 twips.
TEST_F(RekenapparaatTest, BothWindowsShareTheDesignOfKeysAndDisplay)
{
    struct Toets {
        const char* naam;
        int index;
        const char* tekst;
        int left, top;
    };
    const Toets toetsen[] = {
        {"cmdCijfer", 7, "7", 3960, 2160}, {"cmdCijfer", 8, "8", 4920, 2160}, {"cmdCijfer", 9, "9", 5880, 2160},
        {"cmdCijfer", 4, "4", 3960, 3120}, {"cmdCijfer", 5, "5", 4920, 3120}, {"cmdCijfer", 6, "6", 5880, 3120},
        {"cmdCijfer", 1, "1", 3960, 4080}, {"cmdCijfer", 2, "2", 4920, 4080}, {"cmdCijfer", 3, "3", 5880, 4080},
        {"cmdCijfer", 0, "0", 3960, 5040}, {"cmdUitkomst", -1, "=", 5880, 5040},
        {"cmdOperator", 0, "+", 7080, 2160}, {"cmdOperator", 1, "-", 7080, 3120},
        {"cmdOperator", 2, "x", 7080, 4080}, {"cmdOperator", 3, ":", 7080, 5040},
    };
    // Called before window 1 is on screen, it must show nothing.
    calculator::RekenapparaatOpenen();
    ASSERT_FALSE(program.shown(reken1)) << "no window 1, no calculator";
    opener("frmTallimore1");
    calculator::RekenapparaatOpenen();
    opener("frmTallimore6");
    calculator::Rekenapparaat2Openen("frmTallimore6");
    for (const QString& venster : {reken1, reken2}) {
        SCOPED_TRACE(venster.toStdString());
        ASSERT_TRUE(program.shown(venster));
        EXPECT_EQ(program.caption(venster), "   DE TALLIMORE - REKENAPPARAATJE");
        verwachtBeginstand(venster);
        for (const Toets& t : toetsen) {
            EXPECT_EQ(program.text(venster, t.naam, t.index), t.tekst);
            EXPECT_EQ(program.twips(venster, t.naam, t.index), QRect(t.left, t.top, 735, 720)) << t.tekst;
        }
        EXPECT_EQ(program.twips(venster, "lblDisplay"), QRect(3960, 1320, 3375, 615));
        EXPECT_EQ(program.font(venster, "lblDisplay").pointSizeF(), 24);
        EXPECT_EQ(program.backColor(venster, "lblDisplay"), QColor(0xFF, 0xFF, 0xC0));
        EXPECT_FALSE(program.visible(venster, "txtDisplay"));
        EXPECT_EQ(program.text(venster, "cmdWissen"), "Wissen");
        EXPECT_EQ(program.text(venster, "cmdSluiten"), "Sluiten");
    }
    // The key layouts match, yet the two windows have different design sizes.
    EXPECT_EQ(program.window(reken1)->designSizePixels(), QSize(903, 662));
    EXPECT_EQ(program.window(reken2)->designSizePixels(), QSize(792, 616));

    program.screenshot(reken1, "frmRekenapparaat.png");
    // The screenshot of the second window is taken in the middle of a sum, with an operation
    // pending.
    druk(reken2, "12 x 3 +");
    program.screenshot(reken2, "frmRekenapparaat2.png");
}

// Sums are worked out from left to right as each operation is pressed: "2 + 3 x" already shows 5,
// and then "4 =" gives 5 x 4 = 20. Digits and operations make no sound.
TEST_F(RekenapparaatTest, KeysWorkOutTheSumAndPlayTheirSounds)
{
    opener("frmTallimore8");
    calculator::Rekenapparaat2Openen("frmTallimore8");
    druk(reken2, "2 + 3 x");
    EXPECT_EQ(program.text(reken2, "lblDisplay"), "5");
    EXPECT_EQ(program.text(reken2, "lblOperator"), "x");
    // The pressed operation "x" is shown; the check here is that the "-" key (index 1) is off.
    EXPECT_FALSE(program.enabled(reken2, "cmdOperator", 1));
    EXPECT_TRUE(program.sounds().empty());
    druk(reken2, "4 =");
    EXPECT_EQ(program.text(reken2, "lblDisplay"), "20");
    EXPECT_EQ(program.text(reken2, "txtDisplay"), "20");
    // After "=" the operator label is empty and "=" itself is off until the next entry.
    EXPECT_EQ(program.text(reken2, "lblOperator"), "");
    EXPECT_FALSE(program.enabled(reken2, "cmdUitkomst"));

    druk(reken2, "7 : 2 x");
    // A digit after "=" starts a new number: 7 : 2 gives 3.5, written with the system locale's
    // decimal point.
    EXPECT_EQ(program.text(reken2, "lblDisplay"), "3" + QLocale::system().decimalPoint() + "5");
    // Eleven digits are typed, so the display font drops to 18 points and turns bold.
    druk(reken2, "12345678901");
    EXPECT_EQ(program.font(reken2, "lblDisplay").pointSizeF(), 18);
    EXPECT_TRUE(program.font(reken2, "lblDisplay").bold());

    // Enter is "Wissen" while no key the child pressed has the focus: a
    // digit key keeps it, an operation key hands it on as it goes off.
    program.pressKey(reken2, Qt::Key_Return);
    // Enter clicked the focused digit key "1" once more, which appended a twelfth digit.
    EXPECT_EQ(program.text(reken2, "lblDisplay"), "123456789011");
    druk(reken2, "x");
    program.pressKey(reken2, Qt::Key_Return);
    // "x" went off and handed its focus on, so this Enter worked as "Wissen".
    EXPECT_EQ(program.text(reken2, "lblDisplay"), "0");
    EXPECT_EQ(program.text(reken2, "lblOperator"), "");

    const QByteArray kassa = geluidsbestand("cashregister.wav");
    const QByteArray whoosh = geluidsbestand("whoosh.wav");
    ASSERT_FALSE(kassa.isEmpty());
    ASSERT_FALSE(whoosh.isEmpty());
    // Only "=" earlier and the "Wissen" done by Enter made a sound: first the cash register, then
    // the whoosh.
    ASSERT_EQ(program.sounds().size(), 2u);
    EXPECT_EQ(program.sounds()[0], kassa);
    EXPECT_EQ(program.sounds()[1], whoosh);
}

// A held Enter presses the key once and sounds once, however the window
// system reports its repeats: each would wait for its sound and leave the
// calculator deaf for seconds.
TEST_F(RekenapparaatTest, AHeldEnterPressesOnceAndSoundsOnce)
{
    opener("frmTallimore1");
    calculator::RekenapparaatOpenen();
    opener("frmTallimore8");
    calculator::Rekenapparaat2Openen("frmTallimore8");
    // Each calculator is held both ways, with repeats marked as such and with repeats sent as
    // plain press and release pairs.
    for (const auto herhaling : {harness::Program::Repeats::Flagged, harness::Program::Repeats::Unflagged}) {
        for (const QString& venster : {reken2, reken1}) {
            SCOPED_TRACE(testing::Message() << venster.toStdString() << (herhaling == harness::Program::Repeats::Flagged ? " flagged" : " paired"));
            Windows::open(venster);
            const size_t voor = program.sounds().size();
            // On "Wissen" itself, clicked first.
            druk(venster, "3 + W");
            program.holdKey(venster, Qt::Key_Return, 8, herhaling);
            EXPECT_EQ(program.sounds().size(), voor + 2) << "a whoosh for the click, one for Enter";
            EXPECT_EQ(program.text(venster, "lblDisplay"), "0");
            // On the default button, once "=" has gone off and handed its focus on.
            druk(venster, "2 + 5 =");
            EXPECT_EQ(program.text(venster, "lblDisplay"), "7");
            program.holdKey(venster, Qt::Key_Return, 8, herhaling);
            EXPECT_EQ(program.sounds().size(), voor + 4) << "a cash register, and one whoosh";
            EXPECT_EQ(program.text(venster, "lblDisplay"), "0");
        }
    }
}

// A long result is drawn smaller, never cut: the child reads the whole
// number, and the display's font keeps the size its rule gives it.
TEST_F(RekenapparaatTest, TheWholeNumberStaysOnTheDisplay)
{
    // beide marks sums with one digit per number, which the first calculator can also take; punten
    // is the font size the display must keep.
    struct Som {
        const char* toetsen;
        bool beide; // also in the first calculator, one digit per number
        double punten;
    };
    const Som sommen[] = {
        {"1 : 3 =", true, 24}, {"2 : 3 =", true, 24}, {"9 : 7 =", true, 24},
        {"10 : 7 =", false, 24}, {"99999 x 99999 =", false, 24}, {"123456789012 =", false, 18},
    };
    opener("frmTallimore1");
    calculator::RekenapparaatOpenen();
    opener("frmTallimore6");
    calculator::Rekenapparaat2Openen("frmTallimore6");
    for (const QString& venster : {reken1, reken2}) {
        // Of two open calculators, only the one on top receives the clicks.
        Windows::open(venster); // the one on top takes the clicks
        for (const Som& som : sommen) {
            if (venster == reken1 && !som.beide)
                continue;
            SCOPED_TRACE((venster + ": " + som.toetsen).toStdString());
            // Each sum begins with "W", so no earlier result or operation carries over into it.
            druk(venster, QStringLiteral("W ") + som.toetsen);
            auto& display = program.as<platform::Label>(venster, "lblDisplay");
            const QString tekst = program.text(venster, "txtDisplay");
            // The label holds the full number, the same as txtDisplay. Only the font it is drawn
            // with may shrink, to fit contentsRect and never below 10 points.
            EXPECT_EQ(display.text(), tekst);
            EXPECT_EQ(display.font().pointSizeF(), som.punten);
            const QFont getekend = display.drawnFont();
            EXPECT_LE(getekend.pointSizeF(), som.punten);
            EXPECT_LE(QFontMetricsF(getekend).horizontalAdvance(tekst), display.contentsRect().width());
            EXPECT_GE(getekend.pointSizeF(), 10) << "still large enough to read";
        }
        druk(venster, "W 1 : 3 =");
        // 1 : 3 fills 17 characters, so the drawn font must be smaller than the 24 points the
        // label keeps.
        EXPECT_EQ(program.text(venster, "txtDisplay").size(), 17) << "0 and the point and 15 digits";
        EXPECT_LT(program.as<platform::Label>(venster, "lblDisplay").drawnFont().pointSizeF(), 24);
        program.screenshot(venster, venster + "-een-derde.png");
    }
}

// After one digit, all digit keys are off until an operation is pressed. "8 x 3 - 3 : 7 =" works
// out as 24, then 21, then 3.
TEST_F(RekenapparaatTest, TheFirstCalculatorTakesOneDigitPerNumber)
{
    opener("frmTallimore1");
    calculator::RekenapparaatOpenen();
    druk(reken1, "8");
    for (int d = 0; d <= 9; ++d)
        EXPECT_FALSE(program.enabled(reken1, "cmdCijfer", d));
    druk(reken1, "x 3 - 3 : 7 =");
    EXPECT_EQ(program.text(reken1, "lblDisplay"), "3");
    druk(reken1, "9 W");
    EXPECT_TRUE(program.enabled(reken1, "cmdCijfer", 9)) << "Wissen frees the digits";
}

// While the calculator is open, window 1 is hidden. On "Sluiten" the calculator window is
// destroyed, not just hidden, and window 1 comes back with its own controls untouched.
TEST_F(RekenapparaatTest, WindowOneShowsItsDigitsAndTargetAndComesBackUnchanged)
{
    opener("frmTallimore1");
    calculator::RekenapparaatOpenen();
    EXPECT_FALSE(program.shown("frmTallimore1"));
    ASSERT_TRUE(program.shown(reken1));
    EXPECT_EQ(program.text(reken1, "lblCijfer1"), "3");
    EXPECT_EQ(program.text(reken1, "lblCijfer2"), "8");
    EXPECT_EQ(program.text(reken1, "lblCijfer3"), "1");
    EXPECT_EQ(program.text(reken1, "lblCijfer4"), "5");
    EXPECT_EQ(program.text(reken1, "lblGetal"), "24");

    druk(reken1, "3 x 8 =");
    EXPECT_EQ(program.text(reken1, "lblDisplay"), "24");
    program.click(reken1, "cmdSluiten");
    EXPECT_FALSE(program.exists(reken1));
    EXPECT_TRUE(program.shown("frmTallimore1"));
    EXPECT_EQ(program.text("frmTallimore1", "lblKeuze", 4), "3");
    EXPECT_EQ(program.text("frmTallimore1", "lblOpdracht"), "24");

    // Every opening starts afresh.
    calculator::RekenapparaatOpenen();
    verwachtBeginstand(reken1);
}

TEST_F(RekenapparaatTest, TheSecondCalculatorMarksItsOpenerAndGoesBackToIt)
{
    const struct {
        const char* venster;
        const char* keuze;
    } openers[] = {{"frmTallimore6", "3"}, {"frmTallimore8", "4"}, {"frmTallimore9", "6"}};
    for (const auto& o : openers)
        Windows::get(o.venster); // all three wait hidden: Sluiten must pick the right one
    // A txtStart of "0" on window 9 is the "between pyramids" case, in which the calculator leaves
    // its countdown alone.
    program.as<platform::TextBox>("frmTallimore9", "txtStart").setText("0");

    for (const auto& o : openers) {
        SCOPED_TRACE(o.venster);
        opener(o.venster);
        calculator::Rekenapparaat2Openen(o.venster);
        EXPECT_FALSE(program.shown(o.venster));
        ASSERT_TRUE(program.shown(reken2));
        EXPECT_EQ(program.text(reken2, "txtKeuze"), o.keuze);
        EXPECT_EQ(program.text(reken2, "lblGetal"), "");
        EXPECT_EQ(program.text(reken2, "lblGetal2"), "");
        verwachtBeginstand(reken2);

        druk(reken2, "4 + 4");
        program.click(reken2, "cmdSluiten");
        // Closing with a sum half done leaves the opener's mark at "0".
        EXPECT_EQ(rekenapp(o.venster), "0") << "no \"=\", no mark";
        for (const auto& ander : openers)
            EXPECT_EQ(program.shown(ander.venster), ander.venster == o.venster) << ander.venster;

        calculator::Rekenapparaat2Openen(o.venster);
        druk(reken2, "7 =");
        // "=" sets the mark even when no operation was pressed before it.
        EXPECT_EQ(rekenapp(o.venster), "1") << "also without an operation";
        program.click(reken2, "cmdSluiten");
        EXPECT_FALSE(program.exists(reken2));
        EXPECT_EQ(rekenapp(o.venster), "1") << "the mark stays";
        for (const auto& ander : openers)
            EXPECT_EQ(program.shown(ander.venster), ander.venster == o.venster) << ander.venster;
        // Hiding the opener again lets the next round check that only its own opener comes back.
        program.window(o.venster)->hide();
    }
    // The mark set in the first round is still there after the other openers have had their turns.
    EXPECT_EQ(rekenapp("frmTallimore6"), "1");
}

TEST_F(RekenapparaatTest, TheMarkFollowsTheSoundOfEquals)
{
    // A sound player that only runs a callback, so the state of the windows can be read at the
    // exact moment "=" plays its sound.
    struct Luisteraar : platform::SoundPlayer {
        std::function<void()> bijGeluid;
        void playWave(const QByteArray&) override { bijGeluid(); }
    };
    auto luisteraar = std::make_unique<Luisteraar>();
    int gespeeld = 0;
    luisteraar->bijGeluid = [&] {
        ++gespeeld;
        EXPECT_EQ(program.text(reken2, "lblDisplay"), "6") << "the display is up to date before the sound";
        EXPECT_FALSE(program.enabled(reken2, "cmdUitkomst"));
        EXPECT_EQ(rekenapp("frmTallimore6"), "0") << "the mark comes after the sound";
    };
    // It replaces the program's sound player for the rest of this test, so program.sounds()
    // records nothing here.
    platform::services().setSound(std::move(luisteraar));

    opener("frmTallimore6");
    calculator::Rekenapparaat2Openen("frmTallimore6");
    druk(reken2, "2 x 3 =");
    // Exactly one sound played, and only after it did the mark on window 6 change to "1".
    EXPECT_EQ(gespeeld, 1);
    EXPECT_EQ(rekenapp("frmTallimore6"), "1");
}

TEST_F(RekenapparaatTest, WindowNinesCountdownGoesOnOnlyWhereTheOpeningStoppedARunningOne)
{
    struct Geval {
        const char* wat;
        const char* txtStart;
        const char* txtTijd;
        bool pauze;       // "Verder" shown
        bool liep;        // countdown running when the icon is clicked
        bool daarna;      // running after "Sluiten"
    };
    // The countdown goes on after closing only when it was running as the icon was clicked, with
    // txtStart at "1" and the pause not shown. txtTijd plays no part in this.
    const Geval gevallen[] = {
        {"a pyramid with the time limit", "1", "1", false, true, true},
        {"between pyramids", "0", "1", false, false, false},
        {"during the help pause", "1", "1", true, false, false},
        // The time box counts from the next series on: the countdown it stopped goes on.
        {"time limit switched off under a running countdown", "1", "0", false, true, true},
        {"time limit switched on over a pyramid without a countdown", "1", "1", false, false, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        KaleOefening& w9 = piramide();
        w9.control<platform::TextBox>("txtStart").setText(g.txtStart);
        w9.control<platform::TextBox>("txtTijd").setText(g.txtTijd);
        w9.control("cmdPauze")->setVisible(g.pauze);
        w9.timer("tmrTijd")->setEnabled(g.liep);
        // The seconds left before the opening, used to show that the open calculator lets no
        // second pass.
        const int over = w9.tijd().seconden();

        calculator::Rekenapparaat2Openen("frmTallimore9");
        EXPECT_FALSE(program.timerRunning("frmTallimore9", "tmrTijd"));
        program.advance(60000);
        EXPECT_EQ(w9.tijd().seconden(), over) << "no tick while the calculator is open";
        program.click(reken2, "cmdSluiten");
        EXPECT_TRUE(program.shown("frmTallimore9"));
        EXPECT_EQ(program.timerRunning("frmTallimore9", "tmrTijd"), g.daarna);
        program.advance(1000);
        // With the countdown going on, one more second of clock takes exactly one second off.
        EXPECT_EQ(w9.tijd().seconden(), g.daarna ? over - 1 : over);
        // Stopping the timer lets the next case start from its own liep value.
        w9.timer("tmrTijd")->setEnabled(false);
    }
}

// With txtStart at "0", neither opening nor "Sluiten" touches a countdown that is already running.
TEST_F(RekenapparaatTest, BetweenPyramidsTheCountdownIsLeftAlone)
{
    KaleOefening& w9 = piramide();
    w9.control<platform::TextBox>("txtStart").setText("0");
    w9.timer("tmrTijd")->setEnabled(true);
    calculator::Rekenapparaat2Openen("frmTallimore9");
    EXPECT_TRUE(program.timerRunning("frmTallimore9", "tmrTijd"));
    program.click(reken2, "cmdSluiten");
    EXPECT_TRUE(program.timerRunning("frmTallimore9", "tmrTijd"));
}

TEST_F(RekenapparaatTest, WithoutTheFolderGeluidBothWorkSilentlyAndNothingIsCreated)
{
    QTemporaryDir leeg;
    ASSERT_TRUE(leeg.isValid());
    // An empty program folder has no Geluid folder, so no sound file can be found.
    platform::services().setProgramFolder(leeg.path());

    opener("frmTallimore1");
    calculator::RekenapparaatOpenen();
    druk(reken1, "6 : 3 = W");
    EXPECT_EQ(program.text(reken1, "lblDisplay"), "0");
    program.click(reken1, "cmdSluiten");
    opener("frmTallimore8");
    calculator::Rekenapparaat2Openen("frmTallimore8");
    druk(reken2, "6 : 3 =");
    EXPECT_EQ(program.text(reken2, "lblDisplay"), "2");
    druk(reken2, "W");

    // Each calculator plays for "=" and for "W", so four sounds are played, and each one is empty.
    ASSERT_EQ(program.sounds().size(), 4u);
    for (const QByteArray& geluid : program.sounds())
        EXPECT_TRUE(geluid.isEmpty());
    // The folder stays empty, so playing missing sounds creates no files or folders.
    EXPECT_TRUE(QDir(leeg.path()).isEmpty());
}

// The sounds are read once and kept, yet every opening hears the files as
// they are then: gone, they are silent; back, the new ones play.
TEST_F(RekenapparaatTest, EveryOpeningHearsTheSoundFilesAsTheyAreThen)
{
    QTemporaryDir programma;
    ASSERT_TRUE(programma.isValid());
    platform::services().setProgramFolder(programma.path());
    const QString eigen = QStringLiteral(TALLIMORE_PROGRAM_DIR "/Geluid/");
    const QString map = programma.filePath("Geluid");
    // Links to the program's own files, written long before: the kind that is kept.
    const auto legGeluiden = [&](const char* wissen, const char* uitkomst) {
        ASSERT_TRUE(QDir().mkpath(map));
        ASSERT_TRUE(QFile::link(eigen + wissen, map + "/whoosh.wav"));
        ASSERT_TRUE(QFile::link(eigen + uitkomst, map + "/cashregister.wav"));
    };
    // One round makes two sounds: "=" plays whatever cashregister.wav holds, and "W" plays
    // whatever whoosh.wav holds.
    const auto rekenen = [&] {
        opener("frmTallimore8");
        calculator::Rekenapparaat2Openen("frmTallimore8");
        druk(reken2, "2 = W");
        program.click(reken2, "cmdSluiten");
    };
    const QByteArray kassa = geluidsbestand("cashregister.wav");
    const QByteArray whoosh = geluidsbestand("whoosh.wav");

    legGeluiden("whoosh.wav", "cashregister.wav");
    rekenen();
    // Removing the links between rounds makes the second round silent.
    ASSERT_TRUE(QDir(map).removeRecursively());
    rekenen();
    // The names now point to each other's files, so "=" plays the whoosh bytes and "W" plays the
    // cash register bytes.
    legGeluiden("cashregister.wav", "whoosh.wav"); // swapped
    rekenen();

    // There are two sounds per round: the normal pair, two empty ones while the folder is gone,
    // then the swapped pair.
    const std::vector<QByteArray> verwacht = {kassa, whoosh, {}, {}, whoosh, kassa};
    EXPECT_EQ(program.sounds(), verwacht);
}
