// Exercise window 9, PIRAMIDE, as the child meets it: the pyramid with its
// given blocks, the answer frame, the information message, the peek, the
// check with its grade, the countdown, the help pause and the settings.
#include "tests/exercises/Kans.h"
#include "tests/frame/Oefenvenster.h"

#include "platform/core/Controls.h"
#include "platform/core/ToolTips.h"

#include <vector>

namespace {

using exercises::test::deel;
using oefenvenster::Venster;

// The block backgrounds the tests expect: bright yellow before a check, green for a right block,
// red for a wrong one.
const QColor helgeel(0xFF, 0xFF, 0x00), groen(0x00, 0xFF, 0x00), rood(0xFF, 0x00, 0x00);

// The draws of one pyramid: its layout number, the two given bottom blocks
// (2..9, lower block first), then blocks 5 and 7 (11..19).
std::vector<double> piramide(int indeling, int onder1, int onder2, int blok5, int blok7)
{
    // Turns each number into the fraction that draws it: its offset from the low end over the
    // count of values. Layouts 1..6 are over 6, bottom blocks 2..9 over 8, and blocks 11..19 over
    // 9. So piramide(1, 3, 5, 12, 17) gives deel(0, 6), deel(1, 8), deel(3, 8), deel(1, 9) and
    // deel(6, 9).
    return {deel(indeling - 1, 6), deel(onder1 - 2, 8), deel(onder2 - 2, 8), deel(blok5 - 11, 9),
            deel(blok7 - 11, 9)};
}
// Layout 1 with 3, 5, 12 and 17: blocks 1 to 10 are these.
const QStringList voorbeeld{"3", "9", "5", "12", "12", "14", "17", "26", "31", "57"};
// Layout 1 gives blocks 1, 3, 5 and 7. Block 2 is then 12 - 3 = 9 and block 4 is 17 - 5 = 12. The
// rows above add up to 12, 14, 17, then 26 and 31, and 57 at the top.
const std::vector<double> voorbeeldTrekkingen = piramide(1, 3, 5, 12, 17);
// The six blocks layout 1 leaves open, in ascending order as klikbaar() returns them.
const std::vector<int> voorbeeldOpen{2, 4, 6, 8, 9, 10};

// Compared as a whole string, so every space, CRLF line end and empty line must match the message
// box.
const QString infoTekst = QStringLiteral(
    "Het blokje BOVEN de twee blokjes ERONDER is de SOM van die twee blokjes.\r\n"
    "Bijvoorbeeld : bij      [ ? ]\r\n"
    "                          [ 8 ]  [ 9 ]           is 17 de som van 8 + 9\r\n"
    "Je tikt dus 17 in om het vraagteken op te lossen.\r\n"
    "Maar ook : als in plaats van de 9 een vraagteken staat : 17 min 8 geeft 9\r\n"
    "Je dient dus zowel op te tellen als af te trekken in de oefening.\r\n"
    "\r\n"
    "Tik altijd een antwoord van hoogstens 2 cijfers in !\r\n"
    "\r\n"
    "Veel succes !");

// Object name of block n, 1..10. Blocks 1 to 4 are the bottom row and block 10 is the top.
QString blok(int n) { return QStringLiteral("cmdGetal%1").arg(n); }

struct Piramidevenster : Venster {
    // The next pyramids, as many as the test will open.
    void script(const std::vector<double>& trekkingen, int keer = 1)
    {
        // Queues each fraction as its own script entry, with the five fractions of a pyramid
        // repeated `keer` times back to back. That way several pyramids in a row get the same
        // draws.
        for (int k = 0; k < keer; ++k)
            for (double f : trekkingen)
                program.chance().script({f});
    }
    // Opens the window and starts on the example pyramid, `keer` of them scripted.
    void startMetVoorbeeld(int keer = 1)
    {
        open(9);
        script(voorbeeldTrekkingen, keer);
        // Before any pyramid this button reads "Starten"; clicking it draws the first pyramid from
        // the queue.
        klik("cmdVolgende");
    }
    // Texts of blocks 1..10 in order, comparable with voorbeeld.
    QStringList bloktekst() const
    {
        QStringList t;
        for (int n = 1; n <= 10; ++n)
            t << tekst(blok(n));
        return t;
    }
    // The solution field of each block. Before Starten all ten read "0".
    QStringList oplossingen() const
    {
        QStringList t;
        for (int n = 1; n <= 10; ++n)
            t << tekst(QStringLiteral("txtOplossing%1").arg(n));
        return t;
    }
    // Numbers of the enabled blocks, ascending.
    std::vector<int> klikbaar() const
    {
        std::vector<int> k;
        for (int n = 1; n <= 10; ++n)
            if (aan(blok(n)))
                k.push_back(n);
        return k;
    }
    // Clicks block n, types the answer and confirms it with cmdAntwoord.
    void antwoord(int n, const QString& getal)
    {
        klik(blok(n));
        typ("txtAntwoord", getal);
        klik("cmdAntwoord");
    }
    // The information icon that shows now.
    QString zichtbaarInfo() const { return zichtbaar("imgInfo1") ? "imgInfo1" : "imgInfo2"; }
    // The picture shown by a Picture control in this window, used to compare the check's icon.
    const QImage& beeld(const char* naam) const { return program.window(w)->control<platform::Picture>(naam).image(); }
    bool kaderOpen() const { return zichtbaar("fraAntwoord"); }
};

} // namespace

TEST_F(Piramidevenster, BeforeStartenTheBlocksAskNothingAndThePeekShowsZero)
{
    open(9);
    EXPECT_EQ(tekst("Label1"), "Los op (optellen - aftrekken). Klik op de vraagtekens. Begin op de onderste rij.");
    // Expected top-left corners in twips, allowing 15 twips either way. The bottom row sits at y
    // 3600, and each row above is 840 lower in y, up to the top at 1080.
    const struct { int n; QPoint plaats; } plaatsen[] = {
        {1, {1080, 3600}}, {4, {3600, 3600}}, {5, {1560, 2760}}, {7, {3240, 2760}}, {9, {2880, 1920}}, {10, {2400, 1080}},
    };
    for (const auto& p : plaatsen) {
        const QRect r = program.twips(w, blok(p.n));
        EXPECT_NEAR(r.x(), p.plaats.x(), 15) << p.n;
        EXPECT_NEAR(r.y(), p.plaats.y(), 15) << p.n;
        EXPECT_NEAR(r.width(), 855, 15) << p.n;
    }
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(tekst(blok(n)), "?");
        EXPECT_TRUE(aan(blok(n)));
        EXPECT_EQ(program.backColor(w, blok(n)), helgeel);
    }
    EXPECT_NEAR(program.font(w, blok(1)).pointSizeF(), 27.75, 0.01);
    // No pyramid exists yet, so every solution is "0"; that is why the peek below shows "0".
    EXPECT_EQ(oplossingen(), QStringList(10, "0"));
    EXPECT_FALSE(kaderOpen());
    EXPECT_FALSE(aan("fraAntwoord"));
    EXPECT_EQ(tekst("lblNiveau2"), "2");
    EXPECT_EQ(tekst("lblTijd"), "30");
    EXPECT_EQ(tekst("cmdVolgende"), "Starten");
    EXPECT_EQ(tekst("lblControle"), "");

    // A block click only notes the block.
    klik(blok(3));
    EXPECT_FALSE(kaderOpen());
    // txtAntwoord2 notes the last clicked block without opening the frame.
    EXPECT_EQ(tekst("txtAntwoord2"), "3");

    // The peek: the top's solution for 300 ms.
    klik("imgSpieken");
    EXPECT_TRUE(zichtbaar("lblSpieken"));
    EXPECT_EQ(tekst("lblSpieken"), "0");
    // After 299 ms the label is still up; the 300th ms hides it and stops tmrSpieken.
    program.advance(299);
    EXPECT_TRUE(zichtbaar("lblSpieken"));
    program.advance(1);
    EXPECT_FALSE(zichtbaar("lblSpieken"));
    EXPECT_FALSE(program.timerRunning(w, "tmrSpieken"));
    program.screenshot(w, "piramide-begin.png");
}

TEST_F(Piramidevenster, EachLayoutGivesItsFourBlocksAndLeavesSixOpen)
{
    open(9);
    const struct { int indeling; std::vector<int> open; QStringList blokken; } cases[] = {
        {1, {2, 4, 6, 8, 9, 10}, {"3", "?", "5", "?", "12", "?", "17", "?", "?", "?"}},
        {4, {1, 4, 6, 8, 9, 10}, {"?", "3", "5", "?", "12", "?", "17", "?", "?", "?"}},
        {6, {1, 3, 6, 8, 9, 10}, {"?", "3", "?", "5", "12", "?", "17", "?", "?", "?"}},
    };
    // Three pyramids are queued before the single Starten. Each cmdVolgende after a check draws
    // the next one, and the voorbeeld draws leave a fourth for the last click.
    for (const auto& c : cases)
        script(piramide(c.indeling, 3, 5, 12, 17));
    script(voorbeeldTrekkingen); // the one after them
    klik("cmdVolgende");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.indeling);
        EXPECT_EQ(bloktekst(), c.blokken);
        EXPECT_EQ(klikbaar(), c.open);
        // txtStart reads "1" while a pyramid is in play; once the time has run out it reads "0".
        EXPECT_EQ(tekst("txtStart"), "1");
        EXPECT_TRUE(program.timerRunning(w, "tmrTijd"));
        klik("cmdControle");
        klik("cmdVolgende");
    }
    EXPECT_EQ(tekst("txtAantalOefn"), "4") << "the pyramid Starten opened counts as 1";
}

TEST_F(Piramidevenster, TheAnswerFrameTakesOneBlockAtATime)
{
    startMetVoorbeeld();
    EXPECT_EQ(oplossingen(), voorbeeld);
    EXPECT_EQ(tekst("txtAantalOefn"), "1");

    klik(blok(2));
    ASSERT_TRUE(kaderOpen());
    EXPECT_TRUE(program.timerRunning(w, "tmrInfo"));
    EXPECT_EQ(tekst("txtAntwoord2"), "2");
    // Clicking an open block opens the frame, starts tmrInfo and puts the focus in the answer box.
    EXPECT_EQ(program.focusedName(w), "txtAntwoord");
    program.typeFocused(w, "123");
    EXPECT_EQ(tekst("txtAntwoord"), "12") << "at most two characters";
    program.pressKey(w, Qt::Key_Return);
    EXPECT_TRUE(kaderOpen()) << "Enter confirms nothing";
    program.screenshot(w, "piramide-antwoord.png");
    // The icons blink while the frame is open.
    const QString eerst = zichtbaarInfo();
    // After 500 ms the other information icon is the one that shows.
    program.advance(500);
    EXPECT_NE(zichtbaarInfo(), eerst);
    klik("cmdAntwoord");
    EXPECT_FALSE(kaderOpen());
    EXPECT_FALSE(program.timerRunning(w, "tmrInfo"));
    EXPECT_EQ(tekst(blok(2)), "12");

    // An empty answer is "0"; letters and leading zeros go in as typed.
    klik(blok(4));
    EXPECT_EQ(tekst("txtAntwoord"), "") << "emptied for every block";
    klik("cmdAntwoord");
    // An empty answer is stored as "0". The "a" below goes in unchanged, since the text is not
    // checked for digits.
    EXPECT_EQ(tekst(blok(4)), "0");
    antwoord(6, "a");
    EXPECT_EQ(tekst(blok(6)), "a");

    // Block 8, then block 9 before "Sluiten": the answer goes into 9 only.
    klik(blok(8));
    typ("txtAntwoord", "26");
    // Clicking another open block keeps the frame open but empties the box, so the 26 meant for
    // block 8 is lost.
    klik(blok(9));
    EXPECT_TRUE(kaderOpen());
    EXPECT_EQ(tekst("txtAntwoord"), "");
    typ("txtAntwoord", "31");
    klik("cmdAntwoord");
    EXPECT_EQ(tekst(blok(8)), "?");
    EXPECT_EQ(tekst(blok(9)), "31");

    // A given block cannot be clicked, and reads as clearly as an open one.
    EXPECT_EQ(program.as<platform::Button>(w, blok(5)).palette().color(QPalette::Disabled, QPalette::ButtonText),
              QColor(Qt::black));
    // A given block still has its number noted in txtAntwoord2, but nothing opens and its text
    // stays.
    klik(blok(5));
    EXPECT_FALSE(kaderOpen());
    EXPECT_EQ(tekst("txtAntwoord2"), "9");
    EXPECT_EQ(tekst(blok(5)), "12");
    program.screenshot(w, "piramide-bezig.png");
}

TEST_F(Piramidevenster, TheBlinkingIconsInTheAnswerFrameShowTheirTipToARestingHand)
{
    startMetVoorbeeld();
    klik(blok(2));
    ASSERT_TRUE(kaderOpen());
    // The tip needs the pointer to rest for a while. After 1000 ms it shows, and it stays while
    // the icons keep swapping under the pointer.
    program.hover(w, zichtbaarInfo());
    program.advance(1000);
    EXPECT_EQ(platform::shownToolTip(), "BELANGRIJKE INFORMATIE");
    const QString eerst = zichtbaarInfo();
    program.advance(3500);
    EXPECT_NE(zichtbaarInfo(), eerst) << "the icons went on taking turns";
    EXPECT_EQ(platform::shownToolTip(), "BELANGRIJKE INFORMATIE");
    program.hover(w, "cmdAntwoord");
    EXPECT_EQ(platform::shownToolTip(), "");
}

TEST_F(Piramidevenster, TheInformationMessageKeepsItsBlanksAndTheTimeRunsOnBehindIt)
{
    startMetVoorbeeld();
    antwoord(2, "9");
    program.advance(5000);
    klik(blok(10));
    typ("txtAntwoord", "57");
    QString tijdTijdensBericht;
    // whileOpen runs while the modal box is up. The 5 s before it and the 5 s here leave 20 of the
    // 30 seconds. The next 20 s use up the rest, so the time-up judgement happens behind the box.
    program.boxes().whileOpen = [&](const platform::MessageRequest&) {
        program.advance(5000);
        tijdTijdensBericht = tekst("lblTijd");
        program.advance(20000); // the time is up behind the message
    };
    klik(zichtbaarInfo());
    program.boxes().whileOpen = nullptr;
    const auto& b = program.boxes().shown();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].title, "TIK JE ANTWOORD IN.");
    EXPECT_EQ(b[0].text, infoTekst);
    EXPECT_EQ(b[0].icon, platform::Icon::Information);
    EXPECT_EQ(b[0].buttons, platform::Buttons::OK);
    EXPECT_EQ(tijdTijdensBericht, "20");

    // Judged with what was confirmed: block 2 right, the unconfirmed 57 dropped.
    EXPECT_EQ(tekst("txtStart"), "0");
    EXPECT_FALSE(kaderOpen());
    EXPECT_FALSE(program.timerRunning(w, "tmrTijd"));
    EXPECT_TRUE(zichtbaar("cmdVolgende") && aan("cmdVolgende"));
    EXPECT_FALSE(zichtbaar("cmdControle"));
    EXPECT_EQ(bloktekst(), voorbeeld);
    EXPECT_EQ(program.backColor(w, blok(2)), groen);
    EXPECT_EQ(program.backColor(w, blok(10)), rood);
    EXPECT_EQ(tekst("lblScoreJuist"), "1");
    EXPECT_EQ(tekst("lblScoreFout"), "5");
    EXPECT_EQ(tekst("lblControle"), "slecht");
    EXPECT_EQ(tekst("lblTijd"), "30") << "the full time over the judged pyramid";
    program.screenshot(w, "piramide-tijd-om.png");
}

TEST_F(Piramidevenster, TheCheckComparesExactlyAndGradesByTheRightBlocks)
{
    // Each pass answers the first `fout` open blocks wrongly.
    const struct { int fout; const char* woord; const char* beeld; } graden[] = {
        {0, "uitstekend", "imgGoed"}, {1, "zeer goed", "imgGoed2"}, {2, "goed", "imgGoed3"}, {3, "goed", "imgGoed3"},
        {4, "slecht", "imgFout"},     {5, "slecht", "imgFout"},     {6, "foei", "imgFout2"},
    };
    // Seven passes plus one pyramid more, so the last cmdVolgende still finds a scripted pyramid.
    startMetVoorbeeld(int(std::size(graden)) + 1);
    int juist = 0, fout = 0;
    for (const auto& g : graden) {
        SCOPED_TRACE(g.fout);
        for (int k = 0; k < 6; ++k) {
            // A wrong answer is the right text with a leading zero, for example "09" for block 2.
            const int n = voorbeeldOpen[k];
            // "09" is not "9": the comparison is of texts.
            antwoord(n, k < g.fout ? "0" + voorbeeld[n - 1] : voorbeeld[n - 1]);
        }
        klik("cmdControle");
        // The score labels add up over the passes. txtResultaat counts all 10 blocks: 4 given plus
        // 6 - fout open ones gives 10 - fout. With fout 4 that is 6 right, which is graded slecht.
        juist += 6 - g.fout;
        fout += g.fout;
        EXPECT_EQ(tekst("lblScoreJuist"), QString::number(juist));
        EXPECT_EQ(tekst("lblScoreFout"), QString::number(fout));
        EXPECT_EQ(tekst("txtResultaat"), QString::number(10 - g.fout));
        EXPECT_EQ(tekst("lblControle"), g.woord);
        EXPECT_EQ(program.window(w)->control<platform::Picture>("imgControle").image(), beeld(g.beeld));
        EXPECT_EQ(bloktekst(), voorbeeld) << "wrong blocks corrected";
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(program.backColor(w, blok(voorbeeldOpen[k])), k < g.fout ? rood : groen) << k;
        EXPECT_EQ(program.backColor(w, blok(1)), groen) << "a given block is always right";
        EXPECT_EQ(klikbaar().size(), 10u) << "all enabled after the check";
        klik("cmdVolgende");
    }
}

TEST_F(Piramidevenster, ThePercentageFollowsAtTheNextStepAndAfterTheCheckBlocksOpenNothing)
{
    startMetVoorbeeld(2);
    // Blocks 9 and 10 end unanswered. Block 9's typed 31 is dropped too, leaving 4 of 6 open
    // blocks right.
    for (int n : {2, 4, 6, 8})
        antwoord(n, voorbeeld[n - 1]);
    // "Controleer" with the frame open drops the typed answer.
    klik(blok(9));
    typ("txtAntwoord", "31");
    klik("cmdControle");
    EXPECT_FALSE(kaderOpen());
    EXPECT_FALSE(aan("fraAntwoord"));
    EXPECT_EQ(program.backColor(w, blok(9)), rood);
    EXPECT_EQ(tekst("lblScoreJuist"), "4");
    EXPECT_EQ(tekst("lblScoreFout"), "2");
    EXPECT_EQ(tekst("lblNiveau"), "0 %") << "not before the next step";
    program.screenshot(w, "piramide-gecontroleerd.png");

    klik(blok(3));
    EXPECT_FALSE(kaderOpen());
    EXPECT_EQ(tekst("txtAntwoord2"), "3");
    // The peek shows the top of the pyramid just judged.
    klik("imgSpieken");
    EXPECT_EQ(tekst("lblSpieken"), "57");

    klik("cmdVolgende");
    // lblNiveau changes only at this step: 4 right out of 6 counted is 66.67, shown as 66 %.
    EXPECT_EQ(tekst("lblNiveau"), "66 %");
    EXPECT_EQ(tekst("lblControle"), "");
}

TEST_F(Piramidevenster, TheSettingsSluitenLeavesNoAnswerFrameOverTheNewPyramid)
{
    open(9);
    // First the voorbeeld for Starten, where layout 1 leaves block 2 open.
    script(voorbeeldTrekkingen);
    // Layout 5: block 2 is given there.
    script(piramide(5, 4, 6, 14, 15));
    klik("cmdVolgende");
    klik(blok(2));
    typ("txtAntwoord", "9");
    ASSERT_TRUE(kaderOpen());
    klik("imgInstellen");
    // Confirming the settings opens the next scripted pyramid, layout 5 with blocks 2, 4, 5 and 7
    // given as 4, 6, 14 and 15. The exercise count reads 1 again.
    klik("cmdInstellen");
    EXPECT_EQ(tekst("txtAantalOefn"), "1");
    EXPECT_EQ(tekst(blok(2)), "4");
    EXPECT_FALSE(aan(blok(2)));
    EXPECT_FALSE(kaderOpen()) << "a new pyramid closes the frame";
    EXPECT_FALSE(program.timerRunning(w, "tmrInfo"));
    // Its "Sluiten" never writes over a given block, whatever block it last noted.
    EXPECT_EQ(tekst("txtAntwoord2"), "2");
    // Clicks the button object directly rather than through klik, while txtAntwoord2 still notes
    // block 2.
    program.as<platform::Button>(w, "cmdAntwoord").click();
    EXPECT_EQ(tekst(blok(2)), "4");
    klik("cmdControle");
    // Only the four given blocks count as right; the six open blocks are unanswered and count as
    // wrong.
    EXPECT_EQ(tekst("txtResultaat"), "4");
    EXPECT_EQ(tekst("lblScoreJuist"), "0") << "never below 0";
    EXPECT_EQ(tekst("lblScoreFout"), "6");
}

TEST_F(Piramidevenster, TheHelpPauseFreezesTheBlocksAndVerderFreesOnlyTheOpenOnes)
{
    startMetVoorbeeld();
    antwoord(4, "9");
    // Three seconds pass before the pause, so the clock stands at 27 when it runs again.
    program.advance(3000);
    klik("imgHelp");
    EXPECT_TRUE(klikbaar().empty());
    EXPECT_FALSE(program.timerRunning(w, "tmrTijd"));
    // The given blocks 1, 3, 5 and 7 stay disabled. The answered block 4 keeps its 9 and is
    // enabled again.
    klik("cmdPauze");
    EXPECT_EQ(klikbaar(), voorbeeldOpen);
    EXPECT_EQ(tekst(blok(4)), "9");
    EXPECT_EQ(tekst("lblTijd"), "27");
    EXPECT_TRUE(program.timerRunning(w, "tmrTijd"));
}
