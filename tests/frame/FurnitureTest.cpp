// What every exercise window shows when it opens, its toolbar, eyes, score
// panel and the close icon's copy into the score board.
#include "tests/frame/Oefenvenster.h"

#include "frame/ExerciseWindow.h"
#include "platform/core/Scale.h"
#include "platform/core/Controls.h"

#include <QGuiApplication>
#include <QScreen>

using namespace oefenvenster;

namespace {

// A window's count set to these numbers of right and wrong answers.
void tellen(frame::ExerciseWindow& venster, int juist, int fout)
{
    // Resetting with nul() first makes each call set the totals instead of adding to the previous
    // case's count, which the Percentage loop relies on.
    venster.telling().nul();
    for (int k = 0; k < juist; ++k)
        venster.telling().antwoord(true);
    for (int k = 0; k < fout; ++k)
        venster.telling().antwoord(false);
}

// Each row holds one window's expected state on opening for the parameterised Openen test.
struct Opening {
    int venster;
    const char* caption;
    const char* niveau; // lblNiveau2, nullptr where there is none
    // Order matters: the icon at position i is expected at x = 480 + 720 * i twips.
    QStringList iconen;  // visible, left to right
    // Any of the five series buttons that exists but is missing from this list must be hidden or
    // disabled. Window 1's empty list means none of them is usable there.
    QStringList knoppen; // series buttons usable when it opens
};

const Opening openingen[] = {
    {1, "   DE TALLIMORE - REEKSEN", nullptr,
     {"imgHelp", "imgMuziek", "imgRekenen", "imgInstellen", "imgSluiten"}, {}},
    {2, "   DE TALLIMORE - KIEZEN", "1", {"imgHelp", "imgMuziek", "imgInstellen", "imgSluiten"}, {"cmdStarten"}},
    {3, "   DE TALLIMORE - FIGUURTJES", "1", {"imgHelp", "imgMuziek", "imgSpieken", "imgInstellen", "imgSluiten"},
     {"cmdStarten"}},
    {4, "   DE TALLIMORE - WISSELEN", nullptr, {"imgHelp", "imgMuziek", "imgInstellen", "imgSluiten"},
     {"cmdControle"}},
    {5, "   DE TALLIMORE - RIJTJES", "1", {"imgHelp", "imgMuziek", "imgInstellen", "imgSluiten"}, {"cmdStarten"}},
    {6, "   DE TALLIMORE - INVULLEN", "1", {"imgHelp", "imgMuziek", "imgInstellen", "imgSluiten"},
     {"cmdControle"}},
    {7, "   DE TALLIMORE - TOETSEN", "1", {"imgHelp", "imgMuziek", "imgInstellen", "imgSluiten"}, {"cmdVolgende"}},
    {8, "   DE TALLIMORE - PER VIJF", "1", {"imgHelp", "imgMuziek", "imgRekenen", "imgInstellen", "imgSluiten"},
     {"cmdControle"}},
    {9, "   DE TALLIMORE - PIRAMIDE", "2",
     {"imgHelp", "imgMuziek", "imgSpieken", "imgRekenen", "imgInstellen", "imgSluiten"}, {"cmdVolgende"}},
};

// Googletest finds this overload to name each parameter in its output, for example frmTallimore3,
// instead of printing the struct's bytes.
void PrintTo(const Opening& o, std::ostream* os) { *os << "frmTallimore" << o.venster; }

// The Venster fixture, given one Opening row per test instance.
struct Openen : Venster, ::testing::WithParamInterface<Opening> {};

using Ogen = Venster;
using Sluiten = Venster;
using Percentage = Venster;
using Antwoordbox = Venster;

} // namespace

TEST_P(Openen, ShowsItsDefaults)
{
    const Opening& o = GetParam();
    open(o.venster);
    // The caption is compared whole, including its three leading blanks.
    EXPECT_EQ(program.caption(w), o.caption);
    EXPECT_EQ(tekst("lblNiveau"), "0 %");
    EXPECT_EQ(tekst("lblScore2"), "10");
    // Windows 1 and 4 have no level to check, so lblNiveau2 is skipped for them.
    if (o.niveau) {
        EXPECT_EQ(tekst("lblNiveau2"), o.niveau);
    }
    EXPECT_TRUE(program.timerRunning(w, "tmrOgen1"));
    EXPECT_TRUE(program.timerRunning(w, "tmrOgen2"));
    // Only windows that have tmrTijd are checked, and there it must be stopped until a series
    // starts.
    if (program.window(w)->timer("tmrTijd")) {
        EXPECT_FALSE(program.timerRunning(w, "tmrTijd"));
    }
    EXPECT_TRUE(program.as<platform::OptionButton>(w, "opt10").isChecked());
    EXPECT_FALSE(zichtbaar("fraInstellen"));

    // Window 9's icons sit lower. Its sixth icon, imgSluiten at i = 5, is expected at (480 + 3600,
    // 7680) = (4080, 7680).
    const int y = o.venster == 9 ? 7680 : 7560;
    for (int i = 0; i < o.iconen.size(); ++i) {
        EXPECT_TRUE(zichtbaar(o.iconen[i])) << o.iconen[i].toStdString();
        EXPECT_EQ(program.twips(w, o.iconen[i]).topLeft(), QPoint(480 + 720 * i, y)) << o.iconen[i].toStdString();
    }
    // The frame spans every icon plus 135 twips, so five icons give 720 * 5 + 135 = 3735.
    EXPECT_EQ(program.twips(w, "shpInstellen").width(), 720 * o.iconen.size() + 135);
    for (const char* knop : {"cmdStarten", "cmdVolgende", "cmdControle", "cmdOpnieuw", "cmdPauze"}) {
        // A window that lacks this button is skipped rather than failed.
        if (!program.window(w)->control(knop))
            continue;
        const bool bruikbaar = zichtbaar(knop) && aan(knop);
        EXPECT_EQ(bruikbaar, o.knoppen.contains(knop)) << knop;
    }
    EXPECT_FALSE(program.window(w)->control<platform::Picture>("imgTallimore").image().isNull());
    EXPECT_FALSE(program.window(w)->control<platform::Picture>("imgGoed").image().isNull());
    program.screenshot(w, QStringLiteral("oefening%1.png").arg(o.venster));
}

// Creates one test for each row of openingen.
INSTANTIATE_TEST_SUITE_P(Vensters, Openen, ::testing::ValuesIn(openingen));

TEST_F(Sluiten, TheCloseIconWritesTheWindowsRowAndBringsTheMenuBack)
{
    // For each window, these are the frmScore box numbers that receive its right count, wrong
    // count, level and result. A level of 0 means the window writes no level. Windows 7 and 8 use
    // their boxes out of window order.
    const struct { int venster; int juist, fout, niveau, resultaat; } rijen[] = {
        {1, 1, 2, 0, 3},     {2, 4, 5, 6, 7},     {3, 8, 9, 10, 11},   {4, 12, 13, 0, 14},  {5, 15, 16, 17, 18},
        {6, 19, 20, 21, 22}, {7, 27, 28, 29, 30}, {8, 23, 24, 25, 26}, {9, 31, 32, 33, 34},
    };
    // Waits once at the start, then reaches every window straight from the menu, because the menu
    // must be back after each close.
    program.advance(3000);
    for (const auto& r : rijen) {
        w = naam(r.venster);
        program.click("frmMenu", QStringLiteral("imgOefening%1").arg(r.venster));
        start(r.venster);
        beantwoord(r.venster, true);
        beantwoord(r.venster, false);
        // Both labels are read before closing, because the window no longer exists afterwards.
        const QString level = r.niveau ? tekst("lblNiveau2") : QString();
        const QString procent = tekst("lblNiveau");
        klik("imgSluiten");
        EXPECT_FALSE(program.exists(w));
        EXPECT_TRUE(program.shown("frmMenu"));
        auto cel = [&](int c) { return program.text("frmScore", QStringLiteral("txt%1").arg(c)); };
        // A graded window counts the parts of an exercise.
        EXPECT_EQ(cel(r.juist), QString::number(delen(r.venster))) << r.venster;
        // One wrong answer counts delen(n) parts, just as the right one did. For example, window 6
        // writes 20 and 20.
        EXPECT_EQ(cel(r.fout), QString::number(delen(r.venster))) << r.venster;
        if (r.niveau) {
            EXPECT_EQ(cel(r.niveau), level) << r.venster;
        }
        EXPECT_EQ(cel(r.resultaat), procent) << r.venster;
        // One right and one wrong answer give 50 %, written with or without the blank. Window 7
        // may show 100 %.
        EXPECT_TRUE(procent == "50 %" || procent == "50%" || (r.venster == 7 && procent == "100 %"))
            << r.venster << " " << procent.toStdString();
    }
    // The score board is filled but never shown.
    EXPECT_FALSE(program.shown("frmScore"));
}

TEST_F(Percentage, IsTheWholePartInWholeNumbersInBothStyles)
{
    open(6);
    auto* venster = dynamic_cast<frame::ExerciseWindow*>(program.window(w));
    // The percentage is truncated, not rounded. For example, 2 right and 1 wrong is 66.67, shown
    // as "66 %", and 29 of 50 is "58 %". No answers at all gives "0 %".
    const struct { int j, f; const char* tekst; } gevallen[] = {
        {0, 0, "0 %"}, {29, 21, "58 %"}, {2, 1, "66 %"}, {1, 2, "33 %"}, {9, 1, "90 %"}, {0, 4, "0 %"}, {3, 0, "100 %"},
    };
    for (const auto& g : gevallen) {
        tellen(*venster, g.j, g.f);
        // The label is read only after the result has been recomputed from the count just set.
        venster->BerekenResultaat();
        EXPECT_EQ(tekst("lblNiveau"), g.tekst) << g.j << "/" << g.f;
    }

    // Window 2 writes it without the blank.
    klik("imgSluiten");
    program.click("frmMenu", "imgOefening2");
    w = naam(2);
    start(2);
    EXPECT_EQ(tekst("lblNiveau"), "0%");
    auto* twee = dynamic_cast<frame::ExerciseWindow*>(program.window(w));
    // After 28 right and 21 wrong, one more right answer makes 29 of 50, which is window 6's "58
    // %" case written without the blank.
    tellen(*twee, 28, 21);
    beantwoord(2, true);
    EXPECT_EQ(tekst("lblNiveau"), "58%");
}

TEST_F(Ogen, PupilsFollowTheMouseOverTheWholeScreen)
{
    open(2);
    const auto& ogen = dynamic_cast<frame::ExerciseWindow*>(program.window(w))->ogen();
    // Starting pupil positions, in the same units that twips() reports. Bereik is the whole
    // travel, which the scaled-screen test checks at the far corner.
    EXPECT_FLOAT_EQ(ogen.PupilX[0], 92.5f);
    EXPECT_FLOAT_EQ(ogen.PupilX[1], 760.0f);
    EXPECT_FLOAT_EQ(ogen.PupilY, 62.5f);
    EXPECT_FLOAT_EQ(ogen.Bereik, 227.5f);
    const QSize scherm = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(ogen.SchermBreedte, scherm.width());

    // With the pointer at the top-left corner, the pupils stay at their starting places, within
    // 15.
    program.setCursor({0, 0});
    program.advance(100);
    const QRect links = program.twips(w, "Pupil", 0);
    EXPECT_NEAR(links.x(), 92.5, 15);
    EXPECT_NEAR(links.y(), 62.5, 15);
    EXPECT_NEAR(program.twips(w, "Pupil", 1).x(), 760, 15);

    // At the screen's centre the pupil moves about half of Bereik: 227.5 / 2 = 113.75, checked as
    // 114 ± 15 on each axis.
    program.setCursor({scherm.width() / 2, scherm.height() / 2});
    program.advance(100);
    EXPECT_NEAR(program.twips(w, "Pupil", 0).x() - links.x(), 114, 15);
    EXPECT_NEAR(program.twips(w, "Pupil", 0).y() - links.y(), 114, 15);
    // Both pupils always share one height.
    EXPECT_EQ(program.twips(w, "Pupil", 0).y(), program.twips(w, "Pupil", 1).y());
}

// On a screen scaled by 1.5 the pupils travel as they do unscaled: the
// screen and the mouse are both in logical pixels.
TEST_F(Ogen, FollowTheMouseOnAScaledScreen)
{
    // Sets the scale on construction and restores 1.0 when the object leaves scope, so the scale
    // is reset even when a fatal assertion ends the test early.
    struct Schaal {
        Schaal() { platform::setProgramScale(1.5); }
        ~Schaal() { platform::setProgramScale(1.0); }
    } schaal;
    open(2);
    const QSize scherm = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(scherm, QSize(853, 683));
    const auto& ogen = dynamic_cast<frame::ExerciseWindow*>(program.window(w))->ogen();
    EXPECT_EQ(ogen.SchermBreedte, scherm.width());
    program.setCursor({0, 0});
    program.advance(100);
    const QRect links = program.twips(w, "Pupil", 0);
    EXPECT_NEAR(links.x(), 92.5, 15);
    program.setCursor({scherm.width() / 2, scherm.height() / 2});
    program.advance(100);
    EXPECT_NEAR(program.twips(w, "Pupil", 0).x() - links.x(), 114, 15);
    EXPECT_NEAR(program.twips(w, "Pupil", 0).y() - links.y(), 114, 15);
    program.setCursor({scherm.width(), scherm.height()});
    program.advance(100);
    // At the far corner the pupil has travelled the whole 227.5.
    EXPECT_NEAR(program.twips(w, "Pupil", 0).x() - links.x(), 227.5, 15) << "the whole travel at the corner";
}

TEST_F(Ogen, BlinkOpenForThreeSecondsThenOneTwoThreeTwoOne)
{
    open(1);
    auto* venster = program.window(w);
    // Returns the index of the Image1 frame whose picture matches the eyes' current picture, or -1
    // if none matches.
    auto beeld = [&] {
        const QImage nu = venster->control<platform::Picture>("imgOgen").image();
        for (int k = 0; k < 4; ++k)
            if (venster->control<platform::Picture>("Image1", k).image() == nu)
                return k;
        return -1;
    };
    std::vector<int> gezien;
    // Takes seventy samples, one every 100 ms, with each read made before the clock advances.
    for (int t = 0; t < 7000; t += 100) {
        gezien.push_back(beeld());
        program.advance(100);
    }
    // The eyes stay open for 30 samples (3 s), then blink through 1 2 3 2 1. They stay open again
    // until sample 65, so the next blink begins 3.5 s after the first.
    std::vector<int> verwacht(30, 0);
    for (int k : {1, 2, 3, 2, 1})
        verwacht.push_back(k);
    verwacht.resize(65, 0);
    for (int k : {1, 2, 3, 2, 1})
        verwacht.push_back(k);
    EXPECT_EQ(gezien, verwacht);
}

TEST_F(Ogen, AStillPointerMovesNothingAndEveryWindowSharesTheEyesPictures)
{
    open(2);
    auto* venster = program.window(w);
    program.setCursor({300, 200});
    program.advance(100);
    // Counts move events on the pupils. Returning false lets every event still reach its pupil.
    struct Moves : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            n += e->type() == QEvent::Move;
            return false;
        }
    } moves;
    for (int k : {0, 1})
        venster->control("Pupil", k)->installEventFilter(&moves);
    // Such ticks need not wake the program; one after a move must.
    const auto stil = venster->timer("tmrOgen1")->quiet;
    EXPECT_TRUE(stil());
    program.advance(2000);
    EXPECT_EQ(moves.n, 0);
    program.setCursor({900, 700});
    EXPECT_FALSE(stil());
    program.advance(100);
    // Exactly one move for each of the two pupils.
    EXPECT_EQ(moves.n, 2);
    EXPECT_TRUE(stil());

    // Equal cache keys in window 7 show that it uses the same image data, not a fresh load.
    const qint64 leden = venster->control<platform::Picture>("Image1", 2).image().cacheKey();
    const qint64 pupil = venster->control<platform::Picture>("Pupil", 0).image().cacheKey();
    klik("imgSluiten");
    open(7);
    EXPECT_EQ(program.window(w)->control<platform::Picture>("Image1", 2).image().cacheKey(), leden);
    EXPECT_EQ(program.window(w)->control<platform::Picture>("Pupil", 1).image().cacheKey(), pupil);
}

TEST_F(Ogen, ClickingTheEyesDoesNothing)
{
    open(3);
    // Picture1 is disabled, so clicks on the eyes go nowhere.
    EXPECT_FALSE(aan("Picture1"));
}

TEST_F(Antwoordbox, TakesDigitsOnlyAndSaysSo)
{
    // Window 5 is reached by closing window 3 and clicking the menu, so w is set by hand here
    // rather than by open().
    for (int n : {3, 5}) {
        if (n == 5) {
            klik("imgSluiten");
            program.click("frmMenu", "imgOefening5");
            w = naam(5);
        } else {
            open(3);
        }
        start(n);
        // Earlier boxes are cleared, so only the box from this typing is counted.
        program.boxes().forget();
        typ("txtAntwoord", "1a2");
        // The letter is dropped, the digits stay, and a single warning box appears.
        EXPECT_EQ(tekst("txtAntwoord"), "12") << n;
        ASSERT_EQ(program.boxes().shown().size(), 1u) << n;
        EXPECT_EQ(program.boxes().shown()[0].text, "Je mag enkel cijfers invullen !");
        EXPECT_EQ(program.boxes().shown()[0].title, "Fout - berichtje.");
        // The timer keeps running after the warning.
        EXPECT_TRUE(program.timerRunning(w, "tmrTijd"));
    }
}

TEST_F(Antwoordbox, EnterAfterTheEndOfASeriesCountsNothing)
{
    open(3);
    start(3);
    // Ten right answers finish the series, and the end box appears once.
    for (int k = 0; k < 10; ++k)
        beantwoord(3, true);
    ASSERT_EQ(berichten(eindeTitel), 1);
    // Pressing Enter after the end leaves both counts at 10 and brings no second end box.
    enter("txtAntwoord");
    EXPECT_EQ(tekst("lblScoreJuist"), "10");
    EXPECT_EQ(tekst("txtAantalOefn"), "10");
    EXPECT_EQ(berichten(eindeTitel), 1);
}

TEST_F(Antwoordbox, AWrongAnswerShowsTheWorkedSum)
{
    open(3);
    start(3);
    // The sum and its right result are taken from the exercise on show before the wrong answer is
    // given.
    const QString som = tekst("txtOpdracht") + " = " + uitkomst(true);
    beantwoord(3, false);
    ASSERT_EQ(berichten(foutTitel), 1);
    const auto& bericht = program.boxes().shown().back();
    EXPECT_EQ(bericht.text, "Het juiste antwoord is : " + som);
    EXPECT_EQ(bericht.icon, platform::Icon::Exclamation);
    // imgControle stays without a picture after a wrong answer.
    EXPECT_TRUE(program.window(w)->control<platform::Picture>("imgControle").image().isNull());
}
