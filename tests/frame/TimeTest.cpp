// The countdown of windows 2, 3, 5, 7 and 9, its time-out, and the help
// pause with "Verder".
#include "tests/frame/Oefenvenster.h"

#include "platform/core/Controls.h"

using namespace oefenvenster;

namespace {

// Each parameter is a window number. seconden() is that window's full countdown: 30 seconds for
// window 9 and 5 for the others. foutLabel() names the label that holds the wrong count, which
// windows 2 and 5 call "lblFout" and the rest "lblScoreFout".
struct Aftellen : Venster, ::testing::WithParamInterface<int> {
    int seconden() const { return GetParam() == 9 ? 30 : 5; }
    QString foutLabel() const { return GetParam() == 2 || GetParam() == 5 ? "lblFout" : "lblScoreFout"; }
};

using Hulp = Venster;

} // namespace

TEST_P(Aftellen, CountsDownAndATimeOutIsWrong)
{
    const int n = GetParam();
    open(n);
    start(n);
    ASSERT_TRUE(program.timerRunning(w, "tmrTijd"));
    EXPECT_EQ(tekst("lblTijd"), QString::number(seconden()));
    // This stops one second short of the time-out. For window 3 that is 4000 ms, and window 9
    // needs 29000 ms; both leave "1".
    program.advance(1000 * (seconden() - 1));
    EXPECT_EQ(tekst("lblTijd"), "1");
    EXPECT_EQ(tekst("lblTijd2"), "seconde over");
    EXPECT_EQ(tekst(foutLabel()), "0");
    program.advance(1000);
    // A time-out counts delen(n) wrongs. This is the same amount per exercise that the series
    // tests multiply by ten.
    EXPECT_EQ(tekst(foutLabel()), QString::number(delen(n)));
    EXPECT_EQ(berichten(foutTitel), n == 7 || n == 9 ? 0 : 1);
    // Windows 2 and 7 keep the "0" until their next exercise; the others show
    // the full time at once (window 9 over the judged pyramid).
    EXPECT_EQ(tekst("lblTijd"), n == 2 || n == 7 ? "0" : QString::number(seconden())) << "after the time-out";
    // Window 2 opens its next exercise only after one more second.
    if (n == 2)
        program.advance(1000); // the pacing second
    // After a time-out, windows 7 and 9 stop the timer and wait for "cmdVolgende" to open the next
    // exercise.
    if (n == 7 || n == 9) {
        EXPECT_FALSE(program.timerRunning(w, "tmrTijd"));
        klik("cmdVolgende");
    }
    // Windows 5 and 9 count the exercise they open.
    EXPECT_EQ(tekst("txtAantalOefn"), n == 5 || n == 9 ? "2" : "1");
    EXPECT_EQ(tekst("lblTijd"), QString::number(seconden()));
    EXPECT_TRUE(program.timerRunning(w, "tmrTijd"));
}

// Ten time-outs with no answer at all must end the series with 10 * delen(n) wrongs. The extra 60
// seconds afterwards show that no countdown outlives the end message.
TEST_P(Aftellen, TimeOutsAloneMakeASeriesOfTen)
{
    const int n = GetParam();
    open(n);
    start(n);
    // Each round takes the same steps as after the single time-out above; for window 9 that is
    // 30000 ms per round.
    for (int k = 0; k < 10; ++k) {
        program.advance(1000 * seconden());
        if (n == 2)
            program.advance(1000);
        if (n == 7 || n == 9)
            klik("cmdVolgende");
    }
    EXPECT_EQ(berichten(eindeTitel), 1);
    const QString fout = QString::number(10 * delen(n));
    EXPECT_EQ(tekst(foutLabel()), fout);
    program.advance(60000);
    EXPECT_EQ(tekst(foutLabel()), fout);
}

// Unticking "chkTijd" writes "0" into the time box. Windows 2 and 5 still need start(n), because
// elsewhere the settings' "Sluiten" starts the series itself. Neither help nor "Verder" may start
// a countdown then.
TEST_P(Aftellen, NoCountdownWithTheTimeLimitOff)
{
    const int n = GetParam();
    open(n);
    klik("imgInstellen");
    klik("chkTijd");
    EXPECT_EQ(tekst("txtTijd"), "0");
    klik("cmdInstellen");
    if (n == 2 || n == 5)
        start(n);
    EXPECT_FALSE(program.timerRunning(w, "tmrTijd"));
    EXPECT_FALSE(zichtbaar("lblTijd"));
    program.advance(60000);
    EXPECT_EQ(tekst(foutLabel()), "0");
    klik("imgHelp");
    if (zichtbaar("cmdPauze"))
        klik("cmdPauze");
    EXPECT_FALSE(program.timerRunning(w, "tmrTijd"));
}

TEST_P(Aftellen, HelpPausesUntilVerderAndGoesOnFromWhatWasLeft)
{
    const int n = GetParam();
    open(n);
    start(n);
    // Two seconds pass before help, so the label must later hold seconden() - 2, for example 28 in
    // window 9.
    program.advance(2000);
    klik("imgHelp");
    EXPECT_EQ(program.helpFiles().size(), 1u);
    EXPECT_TRUE(program.helpFiles().front().endsWith("/Data/Tallimore.html"));
    ASSERT_TRUE(zichtbaar("cmdPauze") && aan("cmdPauze"));
    // The pause holds the time, so 30 seconds change nothing.
    program.advance(30000);
    EXPECT_EQ(tekst("lblTijd"), QString::number(seconden() - 2));
    klik("imgHelp"); // again: still one pause
    klik("cmdPauze");
    EXPECT_FALSE(zichtbaar("cmdPauze"));
    EXPECT_TRUE(program.timerRunning(w, "tmrTijd"));
    // The time left after "Verder" is exactly what was left at help: 3000 ms in a 5-second window.
    // So it is just enough for the time-out.
    program.advance(1000 * (seconden() - 2));
    EXPECT_EQ(tekst(foutLabel()), QString::number(delen(n)));
}

INSTANTIATE_TEST_SUITE_P(Vensters, Aftellen, ::testing::Values(2, 3, 5, 7, 9));

// Nothing is counting before a series, so help brings up no pause button.
TEST_F(Hulp, BeforeASeriesOnlyTheHelpOpens)
{
    open(3);
    klik("imgHelp");
    EXPECT_EQ(program.helpFiles().size(), 1u);
    EXPECT_FALSE(zichtbaar("cmdPauze"));
    EXPECT_FALSE(program.timerRunning(w, "tmrTijd"));
}

TEST_F(Hulp, EveryWindowOpensTheHelpFile)
{
    // Each window is opened from the menu, its help clicked and the window closed again. Setting w
    // first makes klik() act on that window. Nine files show that each window opens the help
    // exactly once.
    program.advance(3000);
    for (int n = 1; n <= 9; ++n) {
        w = naam(n);
        program.click("frmMenu", QStringLiteral("imgOefening%1").arg(n));
        klik("imgHelp");
        klik("imgSluiten");
    }
    EXPECT_EQ(program.helpFiles().size(), 9u);
}

// In window 3 the pause disables the answer box and "cmdVolgende" until "Verder" is clicked.
TEST_F(Hulp, FreezesTheAnswerOfWindowThreeUntilVerder)
{
    open(3);
    start(3);
    klik("imgHelp");
    EXPECT_FALSE(aan("txtAntwoord"));
    EXPECT_FALSE(aan("cmdVolgende"));
    klik("cmdPauze");
    EXPECT_TRUE(aan("txtAntwoord"));
    EXPECT_TRUE(aan("cmdVolgende"));
}

// Once "Sluiten" has hidden the row, no countdown may run behind it,
// whatever the order of the pause and the settings.
TEST_F(Hulp, WindowFiveRunsNoCountdownBehindAHiddenRow)
{
    // Help, then settings opened and closed, then "Verder" leaves the answer row hidden. A minute
    // later nothing has been judged and no wrong message has come.
    open(5);
    start(5);
    program.advance(1000);
    klik("imgHelp");
    klik("imgInstellen");
    klik("cmdInstellen");
    klik("cmdPauze");
    EXPECT_FALSE(zichtbaar("txtAntwoord"));
    EXPECT_FALSE(program.timerRunning(w, "tmrTijd"));
    program.advance(60000);
    EXPECT_EQ(tekst("lblFout"), "0");
    EXPECT_EQ(berichten(foutTitel), 0);
}

TEST_F(Hulp, ACheckDuringThePauseKeepsTheCountdownOff)
{
    open(7);
    start(7);
    // The window's own result is typed in, so the check that Enter fires below counts as right.
    toetsIn(tekst("txtResultaat"));
    klik("imgHelp");
    enter("txtAntwoord"); // the default button, "Controleer", lies under "Verder"
    klik("cmdPauze");
    EXPECT_FALSE(program.timerRunning(w, "tmrTijd"));
    EXPECT_EQ(tekst("lblScoreJuist"), "1");
}

using Rekenapparaat = Venster;

// After 5 seconds the label reads 25. The calculator hides window 9 and stops its timer, so a
// minute inside it leaves 25.
TEST_F(Rekenapparaat, WindowNineHandsItsCountdownOverAndGetsItBack)
{
    open(9);
    start(9);
    program.advance(5000);
    klik("imgRekenen");
    ASSERT_TRUE(program.shown("frmRekenapparaat2"));
    EXPECT_FALSE(program.shown(w));
    EXPECT_EQ(program.text("frmRekenapparaat2", "txtKeuze"), "6");
    EXPECT_FALSE(program.timerRunning(w, "tmrTijd"));
    program.advance(60000);
    EXPECT_EQ(tekst("lblTijd"), "25");
    // Digit 7 followed by the result writes the mark "1" into "txtRekenapp".
    program.click("frmRekenapparaat2", "cmdCijfer", 7);
    program.click("frmRekenapparaat2", "cmdUitkomst");
    EXPECT_EQ(tekst("txtRekenapp"), "1");
    // Closing destroys the calculator and restarts the timer. The remaining 25 seconds then time
    // out the open blocks.
    program.click("frmRekenapparaat2", "cmdSluiten");
    EXPECT_FALSE(program.exists("frmRekenapparaat2"));
    ASSERT_TRUE(program.shown(w));
    EXPECT_TRUE(program.timerRunning(w, "tmrTijd"));
    program.advance(25000);
    EXPECT_EQ(tekst("lblScoreFout"), "6") << "the six open blocks, unanswered";
    // The mark lowers the shown level at the next step.
    klik("cmdVolgende");
    EXPECT_EQ(tekst("lblNiveau2"), "1");
}

// The time box changes the countdown only with the next series: the
// calculator goes on with the countdown it stopped, and starts none else.
TEST_F(Rekenapparaat, WindowNineGoesOnWithTheCountdownItStoppedWhateverTheTimeBoxSays)
{
    // "zonderAftellen" picks the second case, and "loopt" is whether the timer runs after the
    // calculator closes.
    const struct {
        const char* wat;
        bool zonderAftellen; // first a pyramid opened with the box unticked, then the box ticked
        bool loopt;          // the countdown after "Sluiten"
    } gevallen[] = {
        {"the box unticked during a running countdown", false, true},
        {"the box ticked again over a pyramid without a countdown", true, false},
    };
    // Each case opens window 9 afresh and closes it with "imgSluiten" at its end.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        open(9);
        start(9);
        program.advance(5000);
        instellen({"chkTijd"}, false); // the frames stay open; window 9 goes on under them
        EXPECT_EQ(tekst("txtTijd"), "0");
        // A checked pyramid followed by "cmdVolgende" opens one without a countdown. Ticking the
        // box again sets "1" but starts no timer.
        if (g.zonderAftellen) {
            klik("cmdControle");
            klik("cmdVolgende");
            ASSERT_FALSE(program.timerRunning(w, "tmrTijd"));
            klik("chkTijd");
            EXPECT_EQ(tekst("txtTijd"), "1");
        }
        const QString over = tekst("lblTijd");
        const QString fout = tekst("lblScoreFout");
        klik("imgRekenen");
        ASSERT_TRUE(program.shown("frmRekenapparaat2"));
        program.advance(60000);
        program.click("frmRekenapparaat2", "cmdSluiten");
        ASSERT_TRUE(program.shown(w));
        EXPECT_EQ(program.timerRunning(w, "tmrTijd"), g.loopt);
        program.advance(1000);
        // With a running countdown, one second lowers the time left by one, for example "25" to
        // "24". Otherwise the label stays as it was.
        EXPECT_EQ(tekst("lblTijd"), g.loopt ? QString::number(over.toInt() - 1) : over);
        program.advance(60000);
        EXPECT_EQ(tekst("lblScoreFout"), g.loopt ? QString::number(fout.toInt() + 6) : fout)
            << "a time-out only where a countdown ran";
        klik("imgSluiten");
    }
}

// The settings' "Sluiten" under the help pause starts a countdown under
// "Verder"; the calculator leaves it to "Verder" to go on with.
TEST_F(Rekenapparaat, WindowNinesCountdownStoppedUnderTheHelpPauseGoesOnAtVerder)
{
    open(9);
    start(9);
    program.advance(2000);
    klik("imgHelp");
    // Closing the settings under the pause starts a countdown at the full time. 27 is 30 less the
    // 3 seconds that follow, so the 2 seconds before help are not kept.
    instellen({}, true);
    ASSERT_TRUE(zichtbaar("cmdPauze"));
    ASSERT_TRUE(program.timerRunning(w, "tmrTijd"));
    program.advance(3000);
    EXPECT_EQ(tekst("lblTijd"), "27");
    klik("imgRekenen");
    program.click("frmRekenapparaat2", "cmdSluiten");
    EXPECT_FALSE(program.timerRunning(w, "tmrTijd")) << "none during the pause";
    program.advance(60000);
    // "Verder" restarts the countdown that the calculator left stopped, so one second takes 27 to
    // 26.
    klik("cmdPauze");
    EXPECT_TRUE(program.timerRunning(w, "tmrTijd"));
    program.advance(1000);
    EXPECT_EQ(tekst("lblTijd"), "26");
}

TEST_F(Rekenapparaat, WindowsSixAndEightComeBackUnchanged)
{
    // Window 6 is opened first. Window 8 is reached through the menu after "imgSluiten" closes
    // window 6, and w is set so that klik() targets window 8.
    for (int n : {6, 8}) {
        if (n == 6)
            open(6);
        else {
            klik("imgSluiten");
            program.click("frmMenu", "imgOefening8");
            w = naam(8);
        }
        if (n == 6)
            EXPECT_FALSE(zichtbaar("imgRekenen")); // no level above 4 yet
        else {
            klik("imgRekenen");
            // Window 8 hands the calculator "4", and closing the calculator shows window 8 again.
            EXPECT_EQ(program.text("frmRekenapparaat2", "txtKeuze"), "4");
            program.click("frmRekenapparaat2", "cmdSluiten");
            EXPECT_TRUE(program.shown(w));
        }
    }
}
