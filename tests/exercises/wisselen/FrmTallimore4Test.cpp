// Exercise window 4, WISSELEN, as the child meets it: the puzzle on show,
// the swap arrows, the operation buttons with their warnings, the subtotals
// and the difference and the check.
#include "tests/exercises/Kans.h"
#include "tests/frame/Oefenvenster.h"

#include "platform/core/Controls.h"

#include <QLocale>
#include <QTest>
#include <vector>

namespace {

using exercises::test::deel;
using oefenvenster::Venster;

// The fractions that draw number d (1 to 9), store place 5 + i, operation n and rotation s.
constexpr double getal(int d) { return deel(d - 1, 9); }
constexpr double plaats(int i) { return deel(i, 5); }
constexpr double bewerking(int n) { return deel(n - 1, 5); }
constexpr double rotatie(int s) { return deel(s - 1, 5); }

// "4 + 5 X 2 - 6 : 3 = 4", on the buttons as 2 6 3 4 5.
const std::vector<double> vierPlusVijf = {getal(4), getal(5), getal(2), getal(6), getal(3), plaats(0),
                                          plaats(1), bewerking(1), plaats(2), bewerking(3), plaats(3),
                                          bewerking(2), plaats(4), bewerking(4), rotatie(3)};
// "2 - 2 + 1 + 1 X 8 = 16", on the buttons as 8 2 2 1 1.
const std::vector<double> tweeMinTwee = {getal(2), getal(9), getal(1), getal(1), getal(8), plaats(0),
                                         plaats(1), bewerking(2), plaats(2), bewerking(5), plaats(3),
                                         bewerking(1), plaats(4), bewerking(4), plaats(4), bewerking(1),
                                         plaats(3), plaats(4), bewerking(3), rotatie(5)};

// The exact warning texts lblDelen shows: one for a subtraction that drops below 0 and one for a
// division that is not whole.
const QString aftrekking = QStringLiteral("Fout ! Deze aftrekking wordt kleiner dan 0 !");
const QString deling = QStringLiteral("Fout ! Deze deling is niet geheel !");
// An operation button is groen when its last click gave a step that passes, and rood when a step
// is flagged.
const QColor groen(0x00, 0xFF, 0x00), rood(0xFF, 0x00, 0x00);

// Expected values are written with a point. This swaps it for the system locale's decimal
// separator, so under a decimal comma "2.66666666666667" is compared as "2,66666666666667".
QString komma(const char* tekst) { return QString::fromLatin1(tekst).replace('.', QLocale::system().decimalPoint()); }

struct Wisselen : Venster {
    // Each fraction is scripted as one draw, in order, before open(4). The tests expect the pinned
    // puzzle to be on show straight after opening.
    void openMet(const std::vector<double>& fracties)
    {
        for (double f : fracties)
            program.chance().script({f});
        open(4);
    }
    // Scores and the exercise count are read from frmMenu's fields, not from this window.
    QString menu(const char* veld) const { return program.text("frmMenu", veld); }
    // The captions of cmdGetal1 to cmdGetal5, left to right. This is the row as the child sees it
    // after any swaps.
    QStringList rij() const
    {
        QStringList r;
        for (int i = 1; i <= 5; ++i)
            r << tekst(QStringLiteral("cmdGetal%1").arg(i));
        return r;
    }
    // The four subtotal labels. lblSubtotaal4 holds the value of the whole row.
    QStringList subtotalen() const
    {
        QStringList r;
        for (int i = 1; i <= 4; ++i)
            r << tekst(QStringLiteral("lblSubtotaal%1").arg(i));
        return r;
    }
    // The Button palette role colour of operation button n, compared against groen and rood.
    QColor kleur(int bewerking) const
    {
        return program.as<platform::Button>(w, QStringLiteral("cmdBewerking%1").arg(bewerking))
            .palette().color(QPalette::Button);
    }
    // Arrows come in pairs (1,2), (3,4), (5,6), (7,8). Either arrow of a pair swaps the same two
    // neighbouring numbers.
    void wissel(int pijl) { klik(QStringLiteral("cmdWissel%1").arg(pijl)); }
    // Each click moves the button one sign on, through + - x : and back to +. So keer = 3 from "+"
    // lands on ":".
    void bewerk(int plaats, int keer = 1)
    {
        for (int k = 0; k < keer; ++k)
            klik(QStringLiteral("cmdBewerking%1").arg(plaats));
    }
};

} // namespace

TEST_F(Wisselen, APinnedPuzzleShowsItsRowSubtotalsAndDifference)
{
    openMet(vierPlusVijf);
    EXPECT_EQ(rij(), QStringList({"2", "6", "3", "4", "5"}));
    EXPECT_EQ(tekst("lblOpdracht"), "4");
    // All "+": 2+6 = 8, +3 = 11, +4 = 15, +5 = 20.
    EXPECT_EQ(subtotalen(), QStringList({"8", "11", "15", "20"}));
    // The difference is the distance from the row's value to the target: 20 − 4 = 16.
    EXPECT_EQ(tekst("lblResultaat"), "16");
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(tekst(QStringLiteral("cmdBewerking%1").arg(i)), "+");
        EXPECT_EQ(kleur(i), groen);
    }
    EXPECT_FALSE(zichtbaar("lblDelen"));
    EXPECT_EQ(tekst("lblAntwoord"), "4 + 5 X 2 - 6 : 3 = 4");
    EXPECT_FALSE(zichtbaar("lblAntwoord"));
    EXPECT_FALSE(zichtbaar("lblAntwoord2"));
    EXPECT_TRUE(zichtbaar("cmdControle") && aan("cmdControle"));
    EXPECT_EQ(menu("txtAantalOefn"), "1");

    // The maker's store: the pool slots it used and the five numbers, marked.
    const char* store[] = {"+", "-", "x", ":", "+", "4", "5", "2", "6", "3"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(tekst("lblGetal", i), store[i]) << i;
        // Index 4, the second "+" slot, is the only store entry without the "d" mark. The
        // one-of-each puzzle never draws it.
        EXPECT_EQ(platform::tag(program.control(w, "lblGetal", i)), i == 4 ? "" : "d") << i;
        EXPECT_FALSE(zichtbaar("lblGetal", i));
    }

    const QRect doel = program.twips(w, "lblOpdracht"), rest = program.twips(w, "lblOpdracht3");
    // lblOpdracht3 starts 100 twips past lblOpdracht's right edge, within the same 15-twip
    // tolerance used below.
    EXPECT_NEAR(rest.x(), doel.x() + doel.width() + 100, 15);
    // Expected rectangles in twips as x, y, width, height. Each side may be off by at most 15.
    const struct { const char* naam; QRect plaats; } plaatsen[] = {
        {"cmdGetal1", {360, 720, 735, 885}},      {"cmdGetal5", {6600, 720, 735, 885}},
        {"cmdBewerking1", {1200, 720, 615, 885}}, {"cmdBewerking4", {5880, 720, 615, 885}},
        {"cmdWissel1", {720, 1665, 375, 510}},    {"cmdWissel2", {1920, 1680, 375, 510}},
        {"cmdWissel8", {6600, 1680, 375, 510}},   {"lblSubtotaal1", {1920, 2280, 735, 495}},
        {"lblSubtotaal3", {5040, 2280, 735, 495}}, {"Label7", {6600, 2160, 1260, 735}},
        {"Label4", {360, 3240, 5895, 975}},       {"Label2", {360, 4200, 6015, 855}},
        {"cmdControle", {6720, 3840, 1935, 735}},
    };
    for (const auto& p : plaatsen) {
        const QRect r = program.twips(w, p.naam);
        EXPECT_NEAR(r.x(), p.plaats.x(), 15) << p.naam;
        EXPECT_NEAR(r.y(), p.plaats.y(), 15) << p.naam;
        EXPECT_NEAR(r.width(), p.plaats.width(), 15) << p.naam;
        EXPECT_NEAR(r.height(), p.plaats.height(), 15) << p.naam;
    }
    // The last subtotal sits at the height of the buttons (y 720) and is checked exactly.
    EXPECT_EQ(program.twips(w, "lblSubtotaal4").topLeft(), QPoint(8040, 720));
    EXPECT_EQ(program.foreColor(w, "lblSubtotaal4"), QColor(0, 0, 0));
    EXPECT_EQ(program.foreColor(w, "Label2"), QColor(0x00, 0x80, 0x00));
    // The first arrow of a pair points right and the second left.
    EXPECT_EQ(tekst("cmdWissel1"), ">");
    EXPECT_EQ(tekst("cmdWissel2"), "<");
}

// The number buttons drag, but nothing takes a drop and they have no click.
TEST_F(Wisselen, PressingOrDraggingANumberChangesNothing)
{
    openMet(vierPlusVijf);
    platform::Window* venster = program.window(w);
    // Events go through the native QWindow, so the real mouse path with its drag handling is
    // exercised. The assert stops the test if the window has no handle.
    QWindow* scherm = venster->window()->windowHandle();
    ASSERT_NE(scherm, nullptr);
    // The centre of a control in the window's coordinates, which is the point the QTest mouse
    // calls take.
    auto midden = [venster](const char* naam) {
        QWidget* c = venster->control(naam);
        return c->mapTo(venster, c->rect().center());
    };
    // A drag from the first number onto itself's neighbour, the next number, a subtotal and an
    // operation button. After each, the row must be unchanged.
    for (const char* naar : {"cmdGetal1", "cmdGetal2", "lblSubtotaal1", "cmdBewerking1"}) {
        QTest::mousePress(scherm, Qt::LeftButton, {}, midden("cmdGetal1"));
        QTest::mouseMove(scherm, midden(naar));
        QTest::mouseRelease(scherm, Qt::LeftButton, {}, midden(naar));
        EXPECT_EQ(rij(), QStringList({"2", "6", "3", "4", "5"})) << naar;
    }
    // The operation and the sums are untouched as well, so neither a drop nor a click took effect.
    EXPECT_EQ(tekst("cmdBewerking1"), "+");
    EXPECT_EQ(subtotalen(), QStringList({"8", "11", "15", "20"}));
}

TEST_F(Wisselen, BothArrowsOfAPairSwapItAndTheSubtotalsFollow)
{
    openMet(vierPlusVijf);
    // Worked case {3, 4}: swapping 6 and 3 gives 2 3 6 4 5. Only subtotal 1 changes, to 2+3 = 5,
    // since the later sums see the same numbers.
    const struct { int pijlen[2]; QStringList rij; QStringList subtotalen; } paren[] = {
        {{1, 2}, {"6", "2", "3", "4", "5"}, {"8", "11", "15", "20"}},
        {{3, 4}, {"2", "3", "6", "4", "5"}, {"5", "11", "15", "20"}},
        {{5, 6}, {"2", "6", "4", "3", "5"}, {"8", "12", "15", "20"}},
        {{7, 8}, {"2", "6", "3", "5", "4"}, {"8", "11", "16", "20"}},
    };
    // Each arrow is clicked twice. The second click swaps back to this row, so every arrow starts
    // from the pinned puzzle.
    const QStringList begin = rij();
    for (const auto& p : paren)
        for (int pijl : p.pijlen) {
            SCOPED_TRACE(pijl);
            wissel(pijl);
            EXPECT_EQ(rij(), p.rij);
            EXPECT_EQ(subtotalen(), p.subtotalen);
            wissel(pijl);
            EXPECT_EQ(rij(), begin);
        }
    // With all "+" every order sums to 20, so the difference stays 16. Swapping judges nothing, so
    // both scores stay 0.
    EXPECT_EQ(tekst("lblResultaat"), "16");
    EXPECT_EQ(menu("txtScoreJuist"), "0");
    EXPECT_EQ(menu("txtScoreFout"), "0");
}

TEST_F(Wisselen, AnOperationButtonCyclesAndEachClickClearsItsWarning)
{
    openMet(vierPlusVijf);
    // 2 6 3 4 5, place 2 works on 8 and 3.
    const struct { const char* teken; const char* subtotaal; bool fout; const char* verschil; } stappen[] = {
        {"-", "5", false, "10"}, {"x", "24", false, "29"}, {":", "2.66666666666667", true, "7.66666666666667"},
        {"+", "11", false, "16"},
    };
    // Four clicks go round the cycle once and end on "+" again. Place 2 works on subtotal 1 (8)
    // and the 3: ":" gives 8/3, then 8/3 + 4 + 5 − 4 = 7.666…; that is the only flagged step.
    for (const auto& s : stappen) {
        SCOPED_TRACE(s.teken);
        bewerk(2);
        EXPECT_EQ(tekst("cmdBewerking2"), s.teken);
        EXPECT_EQ(tekst("lblSubtotaal2"), komma(s.subtotaal));
        EXPECT_EQ(tekst("lblResultaat"), komma(s.verschil));
        EXPECT_EQ(kleur(2), s.fout ? rood : groen);
        EXPECT_EQ(zichtbaar("lblDelen"), s.fout);
        if (s.fout) {
            EXPECT_EQ(tekst("lblDelen"), deling);
        }
    }
}

TEST_F(Wisselen, WarningsFollowTheLastCheckedStepAndOnlyAClickTurnsAButtonGreen)
{
    openMet(vierPlusVijf);
    // 2 − 6 = −4, below 0: button 1 turns red and shows the subtraction warning.
    bewerk(1); // 2 - 6
    EXPECT_EQ(tekst("lblSubtotaal1"), "-4");
    EXPECT_EQ(kleur(1), rood);
    ASSERT_TRUE(zichtbaar("lblDelen"));
    EXPECT_EQ(tekst("lblDelen"), aftrekking);

    // A later step that passes empties the message; the earlier button stays red.
    wissel(5);   // 2 6 4 3 5: -4 + 4 is 0
    bewerk(3, 3); // 0 : 3 is whole
    EXPECT_EQ(tekst("cmdBewerking3"), ":");
    EXPECT_EQ(kleur(1), rood);
    EXPECT_EQ(kleur(3), groen);
    // The message follows the most recently checked step, which passed. Button 1 stays red because
    // only a click on it turns it green.
    EXPECT_EQ(tekst("lblDelen"), "");
    EXPECT_EQ(subtotalen(), QStringList({"-4", "0", "0", "5"}));

    // A swap that repairs the subtraction leaves it red, and may break a later step.
    wissel(1); // 6 - 2 + 4 : 3
    // 6 − 2 = 4 is no longer negative, yet button 1 keeps its red. Meanwhile 4 + 4 = 8 and 8 : 3
    // is not whole, so place 3 turns red.
    EXPECT_EQ(tekst("lblSubtotaal1"), "4");
    EXPECT_EQ(kleur(1), rood);
    EXPECT_EQ(kleur(3), rood);
    EXPECT_EQ(tekst("lblDelen"), deling);
    // Four clicks bring the subtraction round again, green now.
    bewerk(1, 4);
    EXPECT_EQ(tekst("cmdBewerking1"), "-");
    EXPECT_EQ(kleur(1), groen);
    EXPECT_EQ(kleur(3), rood);
    EXPECT_EQ(tekst("lblDelen"), deling);

    // The difference has no sign: 2 - 6 - 3 + 4 + 5 is 2, below the target 4.
    klik("imgSluiten");
    openMet(vierPlusVijf);
    bewerk(1);
    bewerk(2);
    EXPECT_EQ(tekst("lblSubtotaal4"), "2");
    EXPECT_EQ(tekst("lblResultaat"), "2");
}

// Only the difference decides: a row through a negative subtotal or a
// fraction that is not whole, flagged red, is right when it reaches the
// target, worked out exactly.
TEST_F(Wisselen, ARowThatReachesTheTargetIsRightWhateverItsWarnings)
{
    const struct {
        QStringList tekens;
        const char* subtotalen[4];
        QString melding;
    } gevallen[] = {
        {{"-", "+", "+", "x"}, {"-1", "1", "2", "16"}, aftrekking},
        {{":", "x", "+", "x"}, {"0.5", "1", "2", "16"}, deling},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekens.join(' ').toStdString());
        openMet(tweeMinTwee);
        // The scripted buttons read 8 2 2 1 1. rijOrdenen brings them to 1 2 2 1 8 before the
        // signs are set.
        ASSERT_EQ(rij(), QStringList({"8", "2", "2", "1", "1"}));
        rijOrdenen({"1", "2", "2", "1", "8"});
        // Case one: 1 − 2 = −1, +2 = 1, +1 = 2, x8 = 16. Case two: 1 : 2 = 0.5, x2 = 1, +1 = 2, x8
        // = 16. Both reach the target 16, each with button 1 red.
        bewerkingenZetten(g.tekens);
        QStringList verwacht;
        for (const char* s : g.subtotalen)
            verwacht << komma(s);
        EXPECT_EQ(subtotalen(), verwacht);
        EXPECT_EQ(kleur(1), rood);
        EXPECT_TRUE(zichtbaar("lblDelen"));
        // The row reaches the target exactly, so the difference is 0.
        EXPECT_EQ(tekst("lblResultaat"), "0");
        klik("cmdControle");
        EXPECT_EQ(tekst("lblControle"), "juist");
        EXPECT_EQ(program.foreColor(w, "lblControle"), QColor(0x00, 0x80, 0x00));
        EXPECT_EQ(menu("txtScoreJuist"), "1");
        EXPECT_EQ(tekst("lblScoreJuist"), "1");
        EXPECT_EQ(tekst("lblNiveau"), "100 %");
        // The check picture must show the same image as imgGoed.
        EXPECT_EQ(program.window(w)->control<platform::Picture>("imgControle").image(),
                  program.window(w)->control<platform::Picture>("imgGoed").image());
        if (g.melding == deling)
            program.screenshot(w, "wisselen-juist.png");
        // Closing lets the next case open on freshly scripted draws.
        klik("imgSluiten");
    }
}

TEST_F(Wisselen, TheCheckJudgesOnceAndTheRowStillWorksAfterIt)
{
    openMet(vierPlusVijf);
    program.screenshot(w, "wisselen-begin.png");
    // The all-"+" row gives 20 against target 4, so it is judged wrong.
    klik("cmdControle"); // the all-"+" row as shown: 20, not 4
    EXPECT_EQ(tekst("lblControle"), "fout");
    EXPECT_EQ(program.foreColor(w, "lblControle"), rood);
    EXPECT_EQ(program.window(w)->control<platform::Picture>("imgControle").image(),
              program.window(w)->control<platform::Picture>("imgFout").image());
    EXPECT_EQ(menu("txtScoreFout"), "1");
    EXPECT_EQ(tekst("lblScoreFout"), "1");
    EXPECT_EQ(tekst("lblNiveau"), "0 %");
    EXPECT_TRUE(zichtbaar("lblAntwoord") && zichtbaar("lblAntwoord2"));
    // After judging, the check button is both hidden and disabled, and only cmdVolgende leads on.
    EXPECT_FALSE(zichtbaar("cmdControle") || aan("cmdControle"));
    EXPECT_TRUE(zichtbaar("cmdVolgende") && aan("cmdVolgende"));

    // The row still responds after the check and is solved to difference 0. The verdict, both
    // scores and the exercise count stay as the single judgement left them.
    rijOplossen();
    EXPECT_EQ(tekst("lblResultaat"), "0");
    EXPECT_EQ(tekst("lblControle"), "fout");
    EXPECT_EQ(menu("txtScoreJuist"), "0");
    EXPECT_EQ(menu("txtScoreFout"), "1");
    EXPECT_EQ(menu("txtAantalOefn"), "1");
}
