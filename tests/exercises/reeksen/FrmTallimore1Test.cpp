// Exercise window 1, REEKSEN, as the child meets it: the exercise on show,
// the drops into the seven boxes with the live value, the one verdict, the
// calculator.
#include "tests/exercises/Kans.h"
#include "tests/frame/Oefenvenster.h"

#include "platform/core/Controls.h"

#include <QLocale>
#include <QTest>
#include <vector>

namespace {

using exercises::test::deel;
using oefenvenster::Venster;

// The fractions that draw digit d (1 to 9), button 4 + i and operation button n - 1.
constexpr double cijfer(int d) { return deel(d - 1, 9); }
// The button draw is i from 0 to 3; in each exercise's list it comes after the four digit draws,
// alone or followed by a bewerking draw.
constexpr double knop(int i) { return deel(i, 4); }
// n runs from 1 to 4 in the order "+", "-", "X", ":" that lblKeuze(0) to (3) show, so bewerking(3)
// draws "X".
constexpr double bewerking(int n) { return deel(n - 1, 4); }

// Buttons lblKeuze(4) to (7) "5", "3", "2", "4"; ":" is the decoy.
const std::vector<double> vijfPlusDrie = {cijfer(5), cijfer(3), cijfer(2), cijfer(4), knop(0),
                                           knop(1), bewerking(1), knop(1), knop(2), bewerking(3),
                                           knop(3), bewerking(1), knop(3), bewerking(2)};

// Expected live values are written with a dot; this turns them into the system's decimal point so
// they match lblResultaat in any locale, e.g. "3.5" becomes "3,5" where the point is a comma.
QString komma(const char* tekst) { return QString::fromLatin1(tekst).replace('.', QLocale::system().decimalPoint()); }

// Window-1 helpers on top of the Venster fixture; each one passes the open window's name w on to
// program.
struct Reeksen : Venster {
    // Window 1 opened from the menu with its first exercise pinned by these draws.
    void openMet(const std::vector<double>& fracties)
    {
        // One scripted draw per fraction, in list order, so the list is used up in the same order
        // the exercise draws its digits, buttons and operations.
        for (double f : fracties)
            program.chance().script({f});
        // The scripting must come first: the exercise is drawn while the window opens.
        open(1);
    }
    // Drops button lblKeuze(bron) onto box vak(index), accepted or not.
    void sleep(int bron, const char* vak, int index) { program.drop(w, "lblKeuze", bron, vak, index); }
    // The menu window holds the exercise count and the scores that the exercise window updates.
    QString menu(const char* veld) const { return program.text("frmMenu", veld); }
    QColor achter(const char* vak, int i) const { return program.backColor(w, vak, i); }
    // The boxes keep a border while they are being filled and lose it once a right chain becomes a
    // written sum.
    bool rand(const char* vak, int i) const { return program.as<platform::Label>(w, vak, i).hasBorder(); }
};

} // namespace

// Each pinned draw list must give its own digits on lblKeuze(4) to (7), its tags, its target in
// lblOpdracht and its solution text, kept hidden until the verdict.
TEST_F(Reeksen, PinnedExercisesShowTheirTargetDigitsAndHiddenSolution)
{
    const struct {
        std::vector<double> fracties;
        // The texts expected on lblKeuze(4) to (7); in the second case the drawn 7 shows as 3.
        const char* cijfers[4];
        const char* merken; // "d" per button lblKeuze(0) to (7), "." for none
        // The target value shown in lblOpdracht.
        const char* opdracht;
        // The full chain expected in the hidden lblAntwoord.
        const char* oplossing;
    } gevallen[] = {
        {vijfPlusDrie, {"5", "3", "2", "4"}, "ddd.dddd", "12", "5 + 3 X 2 - 4 = 12"},
        // The subtraction lowers the 7 on its button.
        {{cijfer(3), cijfer(7), cijfer(5), cijfer(2), knop(0), knop(1), bewerking(2), knop(2), bewerking(3),
          knop(3), bewerking(4)},
         {"3", "3", "5", "2"}, ".ddddddd", "0", "3 - 3 X 5 : 2 = 0"},
        {{cijfer(9), cijfer(9), cijfer(9), cijfer(1), knop(0), knop(1), bewerking(1), knop(2), bewerking(3),
          knop(3), bewerking(4)},
         {"9", "9", "9", "1"}, "d.dddddd", "162", "9 + 9 X 9 : 1 = 162"},
    };
    // Each case opens its own window and closes it at the end, so the next openMet starts again
    // from the menu.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.oplossing);
        openMet(g.fracties);
        EXPECT_EQ(tekst("lblOpdracht"), g.opdracht);
        EXPECT_EQ(tekst("lblAntwoord"), g.oplossing);
        EXPECT_FALSE(zichtbaar("lblAntwoord"));
        EXPECT_FALSE(zichtbaar("lblAntwoord2"));
        // A freshly opened window is always on its first exercise.
        EXPECT_EQ(menu("txtAantalOefn"), "1");
        for (int i = 0; i < 8; ++i) {
            // The streamed value i names the failing button.
            EXPECT_TRUE(zichtbaar("lblKeuze", i) && aan("lblKeuze", i)) << i;
            // Only the operation the solution leaves out is untagged, e.g. ":" at index 3 in the
            // first case.
            EXPECT_EQ(platform::tag(program.control(w, "lblKeuze", i)), g.merken[i] == 'd' ? "d" : "") << i;
        }
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(tekst("lblKeuze", 4 + i), g.cijfers[i]);
        // The operation buttons always carry the same four signs, whatever the draws.
        const char* tekens[] = {"+", "-", "X", ":"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(tekst("lblKeuze", i), tekens[i]);
        // Digit boxes start empty, yellow and bordered.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(tekst("lblCijfer", i), "");
            EXPECT_EQ(achter("lblCijfer", i), QColor(0xFF, 0xFF, 0x00));
            EXPECT_TRUE(rand("lblCijfer", i));
        }
        // Operation boxes start empty, green and bordered.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(tekst("lblBewerking", i), "");
            EXPECT_EQ(achter("lblBewerking", i), QColor(0x00, 0xFF, 0x00));
            EXPECT_TRUE(rand("lblBewerking", i));
        }
        // With every box empty, the live value is 0.
        EXPECT_EQ(tekst("lblResultaat"), "0");
        // "te vinden." 100 twips behind the target, however wide it is.
        const QRect doel = program.twips(w, "lblOpdracht"), rest = program.twips(w, "lblOpdracht3");
        // lblOpdracht3 follows the end of the target: if lblOpdracht spans x 1000 to 1500,
        // lblOpdracht3 must start between 1585 and 1615.
        EXPECT_NEAR(rest.x(), doel.x() + doel.width() + 100, 15);
        EXPECT_EQ(rest.y(), 120);
        // Closing returns to the menu for the next case.
        klik("imgSluiten");
    }
}

TEST_F(Reeksen, TheRowOfBoxesAndTheButtonsStandInTheirPlaces)
{
    openMet(vijfPlusDrie);
    // Rectangles are x, y, width, height in twips; an index of -1 marks a control that is not part
    // of an array.
    const struct { const char* naam; int index; QRect plaats; } plaatsen[] = {
        {"lblCijfer", 0, {360, 720, 735, 1095}},   {"lblBewerking", 0, {1200, 960, 735, 615}},
        {"lblCijfer", 1, {2040, 720, 735, 1095}},  {"lblBewerking", 1, {2880, 960, 735, 615}},
        {"lblCijfer", 2, {3720, 720, 735, 1095}},  {"lblBewerking", 2, {4560, 960, 735, 615}},
        {"lblCijfer", 3, {5400, 720, 735, 1095}},  {"label1", -1, {6240, 840, 615, 615}},
        {"lblKeuze", 4, {360, 3000, 735, 885}},    {"lblKeuze", 7, {2880, 3000, 735, 885}},
        {"lblKeuze", 0, {360, 4680, 735, 615}},    {"lblKeuze", 3, {2880, 4680, 735, 600}},
        {"Label4", -1, {360, 2040, 5175, 495}},    {"Label5", -1, {360, 4080, 6975, 495}},
        {"lblAntwoord2", -1, {360, 6840, 4095, 495}},
    };
    // Each side may be off by up to 15 twips, one pixel at 96 dpi, so rounding to pixels does not
    // fail the test.
    for (const auto& p : plaatsen) {
        const QRect r = program.twips(w, p.naam, p.index);
        EXPECT_NEAR(r.x(), p.plaats.x(), 15) << p.naam << p.index;
        EXPECT_NEAR(r.y(), p.plaats.y(), 15) << p.naam << p.index;
        EXPECT_NEAR(r.width(), p.plaats.width(), 15) << p.naam << p.index;
        EXPECT_NEAR(r.height(), p.plaats.height(), 15) << p.naam << p.index;
    }
    // These two positions must match exactly, with no tolerance.
    EXPECT_EQ(program.twips(w, "lblResultaat").topLeft(), QPoint(6840, 720));
    EXPECT_EQ(program.twips(w, "lblAntwoord").topLeft(), QPoint(4440, 6720));
    // Digit boxes use 48 pt, while "X" on lblKeuze(2) is smaller than "+" on lblKeuze(0).
    EXPECT_EQ(program.font(w, "lblCijfer", 0).pointSizeF(), 48);
    EXPECT_EQ(program.font(w, "lblKeuze", 2).pointSizeF(), 26.25);
    EXPECT_EQ(program.font(w, "lblKeuze", 0).pointSizeF(), 36);
    EXPECT_EQ(program.foreColor(w, "lblOpdracht"), QColor(0xFF, 0x00, 0x00));
}

// A refused drop still counts; the seventh drop judges; drops after the
// verdict still place and the live value follows, but nothing is judged again.
TEST_F(Reeksen, SevenDropsThenOneVerdictWhateverFollows)
{
    openMet(vijfPlusDrie);
    const struct {
        int bron;
        const char* vak;
        int index;
        // Whether the box takes the button's text; a refused drop leaves both the box and the
        // button as they were.
        bool geplaatst;
        // The expected lblResultaat text after this drop.
        const char* waarde;
    } drops[] = {
        {4, "lblBewerking", 0, false, "0"}, // a digit on an operation box
        {4, "lblCijfer", 0, true, "5"},
        {2, "lblCijfer", 1, false, "5"},    // an operation on a digit box
        {0, "lblBewerking", 0, true, "5"},  // 5 + (empty box)
        {5, "lblCijfer", 0, false, "5"},    // the box is filled
        {5, "lblCijfer", 1, true, "8"},
        {2, "lblBewerking", 1, true, "0"},  // 8 X (empty box): the seventh drop, "fout"
        {6, "lblCijfer", 2, true, "16"},
        {1, "lblBewerking", 2, true, "16"},
        {7, "lblCijfer", 3, true, "12"},    // the target, too late
    };
    // stap counts every drop, refused ones included, so the verdict falls on the seventh: here
    // drops 1, 3 and 5 are refused, and the seventh is "X" on lblBewerking(1), giving 8 X (empty
    // box) = 0.
    int stap = 0;
    for (const auto& d : drops) {
        ++stap;
        SCOPED_TRACE(stap);
        // Both texts are read before the drop, so the check can tell a placed drop from a refused
        // one.
        const QString knopTekst = tekst("lblKeuze", d.bron);
        const QString voor = tekst(d.vak, d.index);
        sleep(d.bron, d.vak, d.index);
        EXPECT_EQ(tekst(d.vak, d.index), d.geplaatst ? knopTekst : voor);
        // A placed button is hidden and disabled; a refused one stays available.
        EXPECT_EQ(zichtbaar("lblKeuze", d.bron), !d.geplaatst);
        EXPECT_EQ(aan("lblKeuze", d.bron), !d.geplaatst);
        EXPECT_EQ(tekst("lblResultaat"), d.waarde);
        // Before the seventh drop nothing is judged; from then on, the verdict and the shown
        // solution stay.
        EXPECT_EQ(tekst("lblControle"), stap < 7 ? "" : "fout");
        EXPECT_EQ(zichtbaar("cmdVolgende"), stap >= 7);
        EXPECT_EQ(zichtbaar("lblAntwoord"), stap >= 7);
        EXPECT_EQ(zichtbaar("lblAntwoord2"), stap >= 7);
        EXPECT_EQ(menu("txtScoreFout"), stap < 7 ? "0" : "1");
        // The level stays "0 %" both before the verdict and after the single wrong one.
        EXPECT_EQ(tekst("lblNiveau"), "0 %");
    }
    // Drops 8 to 10 reach 12, but nothing is judged after the verdict, so the right score stays 0.
    EXPECT_EQ(menu("txtScoreJuist"), "0");
    EXPECT_EQ(tekst("lblScoreFout"), "1");
    EXPECT_EQ(tekst("lblScoreJuist"), "0");
    EXPECT_EQ(program.foreColor(w, "lblControle"), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(program.foreColor(w, "lblResultaat"), QColor(0xFF, 0x00, 0x00));
    // Unlike a right chain, a wrong one leaves the boxes yellow.
    EXPECT_EQ(achter("lblCijfer", 0), QColor(0xFF, 0xFF, 0x00)) << "a wrong chain keeps its boxes";
    // The verdict picture is compared by image with the hidden imgFout.
    EXPECT_EQ(program.window(w)->control<platform::Picture>("imgControle").image(),
              program.window(w)->control<platform::Picture>("imgFout").image());
    // cmdVolgende only shows; no drop moves on to a second exercise.
    EXPECT_EQ(menu("txtAantalOefn"), "1");
}

// Any arrangement with the target's exact value is right: in another order,
// with the decoy, through a fraction, also where floating point misses it.
TEST_F(Reeksen, ARightChainIsJudgedByItsExactValue)
{
    const struct {
        const char* naam;
        std::vector<double> fracties;
        // Exactly seven drops, each with the live value expected after it; all of them land, so
        // the seventh judges.
        struct { int bron; const char* vak; int index; const char* waarde; } drops[7];
        int lokvogel; // the decoy button, left over
    } gevallen[] = {
        {"7 : 2 X 2 + 1 for the solution 7 + 1 : 2 X 2 = 8",
         {cijfer(7), cijfer(1), cijfer(2), cijfer(2), knop(0), knop(1), bewerking(1), knop(2), bewerking(4),
          knop(3), bewerking(3)},
         {{4, "lblCijfer", 0, "7"}, {3, "lblBewerking", 0, "7"}, {6, "lblCijfer", 1, "3.5"},
          {2, "lblBewerking", 1, "0"}, {7, "lblCijfer", 2, "7"}, {0, "lblBewerking", 2, "7"},
          {5, "lblCijfer", 3, "8"}},
         1},
        {"2 : 3 + 1 X 9, which is 14.999999999999998 in floating point, with the decoy +",
         {cijfer(2), cijfer(3), cijfer(1), cijfer(9), knop(0), knop(3), bewerking(3), knop(1), bewerking(2),
          knop(2), bewerking(4)},
         {{4, "lblCijfer", 0, "2"}, {3, "lblBewerking", 0, "2"}, {5, "lblCijfer", 1, "0.666666666666667"},
          {0, "lblBewerking", 1, "0.666666666666667"}, {6, "lblCijfer", 2, "1.66666666666667"},
          {2, "lblBewerking", 2, "0"}, {7, "lblCijfer", 3, "15"}},
         1},
    };
    // The scores start again with each opening, so both cases expect a right score of 1.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        openMet(g.fracties);
        for (const auto& d : g.drops) {
            sleep(d.bron, d.vak, d.index);
            // Values show up to 15 significant digits, as in "0.666666666666667" and
            // "1.66666666666667".
            EXPECT_EQ(tekst("lblResultaat"), komma(d.waarde));
        }
        EXPECT_EQ(tekst("lblControle"), "juist");
        EXPECT_EQ(program.foreColor(w, "lblControle"), QColor(0x00, 0x80, 0x00));
        EXPECT_EQ(program.foreColor(w, "lblResultaat"), QColor(0x00, 0x00, 0xC0));
        EXPECT_EQ(program.window(w)->control<platform::Picture>("imgControle").image(),
                  program.window(w)->control<platform::Picture>("imgGoed").image());
        EXPECT_EQ(menu("txtScoreJuist"), "1");
        EXPECT_EQ(tekst("lblScoreJuist"), "1");
        EXPECT_EQ(tekst("lblNiveau"), "100 %");
        EXPECT_TRUE(zichtbaar("lblAntwoord") && zichtbaar("lblAntwoord2"));
        EXPECT_TRUE(zichtbaar("cmdVolgende") && aan("cmdVolgende"));
        // The boxes become a written sum.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(achter("lblCijfer", i), QColor(0xFF, 0xE0, 0xC0));
            EXPECT_FALSE(rand("lblCijfer", i));
        }
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(achter("lblBewerking", i), QColor(0xFF, 0xE0, 0xC0));
            EXPECT_FALSE(rand("lblBewerking", i));
        }
        // The decoy is still there; every box is full, so it is refused and counts nothing.
        ASSERT_TRUE(zichtbaar("lblKeuze", g.lokvogel) && aan("lblKeuze", g.lokvogel));
        // lblBewerking(0) is already filled, so the drop must be refused.
        sleep(g.lokvogel, "lblBewerking", 0);
        EXPECT_TRUE(zichtbaar("lblKeuze", g.lokvogel));
        // A drop refused after the verdict changes neither the verdict nor the scores.
        EXPECT_EQ(tekst("lblControle"), "juist");
        EXPECT_EQ(menu("txtScoreJuist"), "1");
        EXPECT_EQ(menu("txtScoreFout"), "0");
        // Closed so that the next case opens with fresh draws.
        klik("imgSluiten");
    }
}

TEST_F(Reeksen, TheCalculatorShowsTheDigitsAlsoAfterSomeWerePlaced)
{
    openMet(vijfPlusDrie);
    // Button 5 shows "3" in the first exercise, so lblCijfer(0) becomes "3".
    sleep(5, "lblCijfer", 0);
    klik("imgRekenen");
    ASSERT_TRUE(program.shown("frmRekenapparaat"));
    EXPECT_FALSE(program.shown(w));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(program.text("frmRekenapparaat", QStringLiteral("lblCijfer%1").arg(i + 1)), tekst("lblKeuze", 4 + i));
    // lblGetal shows the target.
    EXPECT_EQ(program.text("frmRekenapparaat", "lblGetal"), "12");
    program.click("frmRekenapparaat", "cmdSluiten");
    ASSERT_TRUE(program.shown(w));
    // After the calculator closes, the window comes back with its drops and live value intact.
    EXPECT_EQ(tekst("lblCijfer", 0), "3");
    EXPECT_FALSE(zichtbaar("lblKeuze", 5));
    EXPECT_EQ(tekst("lblResultaat"), "3");
}

// Only the seven boxes take drops: a release anywhere else does nothing and
// is not counted, so the solution's seven drops after it are still right.
TEST_F(Reeksen, AReleaseBesideTheBoxesIsNoDropAndTheSolutionIsRight)
{
    openMet(vijfPlusDrie);
    platform::Window* venster = program.window(w);
    // QTest sends the mouse events to this native window, so it must exist.
    QWindow* scherm = venster->window()->windowHandle();
    ASSERT_NE(scherm, nullptr);
    // The centre of a control in venster's coordinates, where each press, move and release below
    // is aimed.
    auto midden = [venster](const char* naam, int index) {
        QWidget* c = venster->control(naam, index);
        return c->mapTo(venster, c->rect().center());
    };
    // Non-box places: labels, another button, the result, and the dragged button itself.
    const struct { const char* naam; int index; } ernaast[] = {
        {"Label4", -1}, {"lblKeuze", 5}, {"label1", -1}, {"lblResultaat", -1}, {"lblKeuze", 4},
    };
    for (const auto& plek : ernaast) {
        QTest::mousePress(scherm, Qt::LeftButton, {}, midden("lblKeuze", 4));
        QTest::mouseMove(scherm, midden(plek.naam, plek.index));
        QTest::mouseRelease(scherm, Qt::LeftButton, {}, midden(plek.naam, plek.index));
        // A release on a non-box place leaves the digit's button showing and available.
        EXPECT_TRUE(zichtbaar("lblKeuze", 4)) << plek.naam;
    }
    // None of the five releases counted or placed anything.
    EXPECT_EQ(tekst("lblResultaat"), "0");
    // The same drag released over a box places the digit.
    QTest::mousePress(scherm, Qt::LeftButton, {}, midden("lblKeuze", 4));
    QTest::mouseMove(scherm, midden("lblCijfer", 0));
    QTest::mouseRelease(scherm, Qt::LeftButton, {}, midden("lblCijfer", 0));
    ASSERT_EQ(tekst("lblCijfer", 0), "5");
    EXPECT_FALSE(zichtbaar("lblKeuze", 4));

    // These six drops complete 5 + 3 X 2 - 4 = 12; had the five earlier releases counted, the
    // verdict would have come sooner.
    sleep(0, "lblBewerking", 0);
    sleep(5, "lblCijfer", 1);
    program.screenshot(w, "reeksen-bezig.png");
    sleep(2, "lblBewerking", 1);
    sleep(6, "lblCijfer", 2);
    sleep(1, "lblBewerking", 2);
    // Six drops so far, so there is no verdict yet.
    EXPECT_EQ(tekst("lblControle"), "") << "six drops";
    sleep(7, "lblCijfer", 3);
    EXPECT_EQ(tekst("lblControle"), "juist");
    EXPECT_EQ(tekst("lblResultaat"), "12");
    program.screenshot(w, "reeksen-juist.png");
}
