// FIGUURTJES's window: the options and their level, scripted sums shown as
// figures or digits, the peek, judging of typed answers, the time-out and the
// end of a series.
#include "exercises/figuurtjes/FrmTallimore3.h"
#include "tests/exercises/Kans.h"
#include "tests/frame/Oefenvenster.h"

#include "platform/core/Controls.h"

#include <functional>

using namespace oefenvenster;
using exercises::test::deel;

namespace {

// Each test starts with exercise window 3 open and with its first sum made by the program's
// chance.
struct FiguurtjesVenster : Venster {
    void SetUp() override { open(3); }

    // The cast lets a test read the window's own Uitkomst; a window of another type would throw
    // std::bad_cast here.
    exercises::FrmTallimore3& venster() { return dynamic_cast<exercises::FrmTallimore3&>(*program.window(w)); }
    // The default index of -1 reads a single picture, and an index from 0 up reads one place of a
    // control array.
    const QImage& beeld(const QString& naam, int index = -1) const
    {
        return program.window(w)->control<platform::Picture>(naam, index).image();
    }
    // The places of a number's box (1 or 2) that show.
    std::vector<int> zichtbaar(int doos) const
    {
        // The method hides Venster::zichtbaar, which is why the tests name the base when they ask
        // about a single control.
        std::vector<int> plaatsen;
        for (int i = 0; i < 20; ++i)
            if (Venster::zichtbaar(QStringLiteral("imgBlok%1").arg(doos), i))
                plaatsen.push_back(i);
        return plaatsen;
    }
    // A number n shows as its first n places, so eerste(n) gives the places 0 to n - 1 to compare
    // with zichtbaar.
    static std::vector<int> eerste(int n)
    {
        std::vector<int> v(n);
        for (int i = 0; i < n; ++i)
            v[i] = i;
        return v;
    }
    void script(std::initializer_list<double> fracties) { program.chance().script(fracties); }
    // Opens the settings, chooses, and "Sluiten" starts a new series.
    void instellen(std::initializer_list<const char*> opties)
    {
        klik("imgInstellen");
        for (const char* optie : opties)
            klik(optie);
        klik("cmdInstellen");
    }
};

} // namespace

// opt1 to opt4 set the operations +, -, x and : and opt5 to opt9 set the maxima 10 to 50; each row
// matches the Niveau2 table, so opt3 with opt7 is times up to 30, giving level 8 with digits.
TEST_F(FiguurtjesVenster, TheOptionsSetTheLevelTheSignAndDigitsAboveTwenty)
{
    const struct { const char* bewerking; const char* maximum; const char* niveau, *teken, *cijfers; } gevallen[] = {
        {"opt3", "opt7", "8", "x", "1"}, {"opt2", "opt9", "7", "-", "1"}, {"opt4", "opt6", "4", ":", "0"},
        {"opt1", "opt8", "6", "+", "1"}, {"opt3", "opt5", "2", "x", "0"},
    };
    // The settings stay open across the rows, because the labels update on each click without a
    // close.
    klik("imgInstellen");
    for (const auto& g : gevallen) {
        klik(g.bewerking);
        klik(g.maximum);
        EXPECT_EQ(tekst("lblNiveau2"), g.niveau) << g.bewerking << ' ' << g.maximum;
        EXPECT_EQ(tekst("lblBewerking"), g.teken);
        EXPECT_EQ(tekst("txtZichtbaar"), g.cijfers);
    }
    program.screenshot(w, "figuurtjes-instellingen.png");
}

TEST_F(FiguurtjesVenster, ScriptedSumsShowTheirFiguresAndAWrongAnswerGetsTheWorkedSum)
{
    // 7 + 5 with pair 3, swapped; then 1 + 10 with pair 8 in its own order.
    script({deel(6, 10), deel(4, 10), deel(2, 8), deel(1, 2)});
    klik("cmdStarten");
    EXPECT_EQ(zichtbaar(1), eerste(7));
    EXPECT_EQ(zichtbaar(2), eerste(5));
    EXPECT_EQ(beeld("imgBlok1", 0), beeld("img9"));
    EXPECT_EQ(beeld("imgBlok2", 4), beeld("img8"));
    EXPECT_EQ(beeld("img1"), beeld("img8"));
    EXPECT_FALSE(Venster::zichtbaar("lblGetal1"));
    EXPECT_TRUE(aan("imgSpieken"));
    EXPECT_EQ(tekst("txtOpdracht"), "7 + 5");
    EXPECT_EQ(program.focusedName(w), "txtAntwoord");
    program.screenshot(w, "figuurtjes-som.png");

    // The next sum is scripted before the answer, because a wrong answer makes it at once: 1 + 10
    // with pair 8 unswapped gives the pictures 18 and 19.
    script({deel(0, 10), deel(9, 10), deel(7, 8), deel(0, 2)});
    program.typeFocused(w, "13");
    program.pressKey(w, Qt::Key_Return);
    // 13 is wrong for 12, so one error message comes with the worked sum, and the score then reads
    // 0 right, or 0 %.
    ASSERT_EQ(berichten(foutTitel), 1);
    EXPECT_EQ(program.boxes().shown().back().text, "Het juiste antwoord is : 7 + 5 = 12");
    EXPECT_TRUE(beeld("imgControle").isNull());
    EXPECT_EQ(tekst("lblScoreFout"), "1");
    EXPECT_EQ(tekst("lblNiveau"), "0 %");
    EXPECT_EQ(tekst("txtAntwoord"), "");

    // The new sum 1 + 10 shows one place in the first box and ten in the second.
    EXPECT_EQ(zichtbaar(1), eerste(1));
    EXPECT_EQ(zichtbaar(2), eerste(10));
    EXPECT_EQ(beeld("imgBlok1", 0), beeld("img18"));
    EXPECT_EQ(beeld("imgBlok2", 9), beeld("img19"));
}

// For minus and divide the pair is drawn once with no order draw, so box 1 takes picture 2p + 2
// and box 2 takes 2p + 3: pair 1 gives 4 and 5, and pair 6 gives 14 and 15.
TEST_F(FiguurtjesVenster, MinusAndDivideGiveTheFirstNumberFigureAWithoutADraw)
{
    const struct { const char* optie; std::initializer_list<double> fracties; const char* som; int paar; } gevallen[] = {
        // 4 and 7 become 10 minus 3; pair 1.
        {"opt2", {deel(3, 10), deel(6, 10), deel(1, 8), deel(0, 8)}, "10 - 3", 1},
        // The drawn pair is replaced by 6 : 3; pair 6.
        {"opt4", {0.5, 0.5, deel(5, 10), deel(2, 4), deel(5, 8)}, "6 : 3", 6},
    };
    for (const auto& g : gevallen) {
        // A scripted chance fails the test on any draw beyond the script.
        program.chance().script(g.fracties);
        // The script must be in place before the click, because closing the settings draws the new
        // sum.
        instellen({g.optie});
        EXPECT_EQ(tekst("txtOpdracht"), g.som);
        EXPECT_EQ(beeld("imgBlok1", 0), beeld(QStringLiteral("img%1").arg(2 * g.paar + 2))) << g.som;
        EXPECT_EQ(beeld("imgBlok2", 0), beeld(QStringLiteral("img%1").arg(2 * g.paar + 3))) << g.som;
    }
}

TEST_F(FiguurtjesVenster, ThePeekShowsTheNumbersForThreeHundredMilliseconds)
{
    // The peek timer already runs when the window opens and stops after 300 ms.
    EXPECT_TRUE(program.timerRunning(w, "tmrSpieken"));
    program.advance(300);
    EXPECT_FALSE(program.timerRunning(w, "tmrSpieken"));

    auto spiek = [&](const char* eerste, const char* tweede) {
        klik("imgSpieken");
        EXPECT_TRUE(Venster::zichtbaar("lblGetal3"));
        EXPECT_TRUE(Venster::zichtbaar("lblGetal4"));
        EXPECT_EQ(tekst("lblGetal3"), eerste);
        EXPECT_EQ(tekst("lblGetal4"), tweede);
        program.advance(299);
        EXPECT_TRUE(Venster::zichtbaar("lblGetal3"));
        program.advance(1);
        EXPECT_FALSE(Venster::zichtbaar("lblGetal3"));
        EXPECT_FALSE(Venster::zichtbaar("lblGetal4"));
        EXPECT_FALSE(program.timerRunning(w, "tmrSpieken"));
    };
    // No sum has been made yet, so the labels still show their design caption "0".
    spiek("0", "0"); // before the first sum: the design captions
    // From 1 to 10, deel(2, 10) gives 3 and deel(8, 10) gives 9, which the later peek must show.
    script({deel(2, 10), deel(8, 10), deel(4, 8), deel(0, 2)});
    klik("cmdStarten");
    klik("imgSpieken");
    program.screenshot(w, "figuurtjes-spieken.png");
    // The screenshot's peek must run out before spiek clicks again, or the 299 ms checks would
    // start partway through.
    program.advance(300);
    spiek("3", "9");
}

TEST_F(FiguurtjesVenster, AboveTwentyTheNumbersAreDigitsAndThePeekIsOff)
{
    // opt7 is the maximum 30, whose numbers run from 11: deel(7, 20) gives 18 and deel(13, 20)
    // gives 24.
    script({deel(7, 20), deel(13, 20), deel(0, 8), deel(1, 2)});
    instellen({"opt7"});
    EXPECT_EQ(tekst("lblGetal1"), "18");
    EXPECT_EQ(tekst("lblGetal2"), "24");
    EXPECT_TRUE(Venster::zichtbaar("lblGetal1"));
    EXPECT_TRUE(Venster::zichtbaar("lblGetal2"));
    EXPECT_TRUE(zichtbaar(1).empty());
    EXPECT_TRUE(zichtbaar(2).empty());
    EXPECT_FALSE(aan("imgSpieken"));
    klik("imgSpieken");
    EXPECT_FALSE(Venster::zichtbaar("lblGetal3"));
    program.screenshot(w, "figuurtjes-cijfers.png");

    // Back to 10: figures and the peek from the next sum on.
    script({deel(1, 10), deel(2, 10), deel(0, 8), deel(0, 2)});
    instellen({"opt5"});
    EXPECT_FALSE(Venster::zichtbaar("lblGetal1"));
    EXPECT_EQ(zichtbaar(1), eerste(2));
    EXPECT_TRUE(aan("imgSpieken"));
}

TEST_F(FiguurtjesVenster, AnEmptyAnswerIsNotCountedAndTheSumStays)
{
    klik("cmdStarten");
    const QString som = tekst("txtOpdracht");
    // 2000 ms stays under the 5000 ms time-out, so the Enter meets a running clock.
    program.advance(2000);
    program.pressKey(w, Qt::Key_Return);
    ASSERT_EQ(program.boxes().shown().size(), 1u);
    const auto& bericht = program.boxes().shown().back();
    EXPECT_EQ(bericht.text, "Er werd nog geen antwoord gegeven !");
    EXPECT_EQ(bericht.title, "Fout - berichtje.");
    EXPECT_EQ(bericht.icon, platform::Icon::None);
    EXPECT_EQ(tekst("txtAantalOefn"), "0");
    EXPECT_EQ(tekst("txtOpdracht"), som);
    EXPECT_TRUE(program.timerRunning(w, "tmrTijd"));
    EXPECT_EQ(program.focusedName(w), "txtAntwoord");
}

// The answer "1" is only typed and never entered, so when the clock runs out it counts as wrong.
TEST_F(FiguurtjesVenster, ATimeOutShowsZeroTheWorkedSumAndThenTheNextSumWithFive)
{
    klik("cmdStarten");
    const QString som = tekst("txtOpdracht") + " = " + uitkomst(true);
    typ("txtAntwoord", "1");
    QString tijdTijdensBericht;
    // The callback runs while the message is open, so it catches the clock at 0 before the next
    // sum resets it to 5.
    program.boxes().whileOpen = [&](const harness::MessageRequest&) { tijdTijdensBericht = tekst("lblTijd"); };
    program.advance(5000);
    ASSERT_EQ(berichten(foutTitel), 1);
    EXPECT_EQ(program.boxes().shown().back().text, "Het juiste antwoord is : " + som);
    EXPECT_EQ(tijdTijdensBericht, "0");
    EXPECT_EQ(tekst("lblScoreFout"), "1");
    EXPECT_EQ(tekst("txtAantalOefn"), "1");
    EXPECT_EQ(tekst("txtOpnieuw"), "0");
    EXPECT_EQ(tekst("txtAntwoord"), "");
    EXPECT_EQ(tekst("lblTijd"), "5");
    EXPECT_TRUE(program.timerRunning(w, "tmrTijd"));
}

TEST_F(FiguurtjesVenster, TypedAnswersAreReadLenientlyAndNeverOverflow)
{
    klik("cmdStarten");
    auto& box = program.as<platform::TextBox>(w, "txtAntwoord");
    // The box takes four characters, so the fifth typed digit is dropped.
    typ("txtAntwoord", "12345");
    EXPECT_EQ(tekst("txtAntwoord"), "1234");
    box.clear();

    // Whatever reaches the box, also text the keyboard cannot type.
    box.setMaxLength(32767);
    const struct { const char* naam; std::function<QString(int)> tekst; bool juist; } gevallen[] = {
        {"leading zeros", [](int u) { return QString::number(u).rightJustified(4, '0'); }, true},
        {"a number that wraps round 16 bits", [](int u) { return QString::number(u + 65536); }, false},
        {"beyond 32 bits", [](int) { return QStringLiteral("9999999999"); }, false},
        {"beyond every number", [](int) { return QString(400, '9'); }, false},
    };
    int juist = 0, fout = 0;
    for (const auto& g : gevallen) {
        // Each Enter judges the answer and moves on, so each case builds its text from the sum
        // that is current at that moment.
        box.setText(g.tekst(venster().Uitkomst));
        enter("txtAntwoord");
        (g.juist ? juist : fout) += 1;
        EXPECT_EQ(tekst("lblScoreJuist"), QString::number(juist)) << g.naam;
        EXPECT_EQ(tekst("lblScoreFout"), QString::number(fout)) << g.naam;
    }
    EXPECT_EQ(tekst("txtAantalOefn"), "4");
}

TEST_F(FiguurtjesVenster, AfterTheLastSumEveryPlaceShowsAndEnterCountsNothing)
{
    // opt8 is the maximum 40, whose numbers show as digits, so no figure place shows until the
    // series ends.
    instellen({"opt8"}); // digits: no place shows during the sums
    for (int k = 0; k < 10; ++k) {
        EXPECT_TRUE(zichtbaar(1).empty());
        beantwoord(3, true);
    }
    ASSERT_EQ(berichten(eindeTitel), 1);
    // Once the series ends, all twenty places of both boxes show.
    EXPECT_EQ(zichtbaar(1), eerste(20));
    EXPECT_EQ(zichtbaar(2), eerste(20));
    EXPECT_FALSE(Venster::zichtbaar("lblGetal1"));
    EXPECT_EQ(program.backColor(w, "txtAntwoord"), QColor(0x00, 0x00, 0xC0));
    EXPECT_TRUE(beeld("imgControle").isNull());
    program.screenshot(w, "figuurtjes-einde.png");

    typ("txtAntwoord", "5");
    enter("txtAntwoord");
    // 10000 ms would cover two 5000 ms time-outs, but no error message comes, so the clock has
    // stopped and Enter adds nothing.
    program.advance(10000);
    EXPECT_EQ(tekst("txtAantalOefn"), "10");
    EXPECT_EQ(tekst("lblScoreJuist"), "10");
    EXPECT_EQ(berichten(eindeTitel), 1);
    EXPECT_EQ(berichten(foutTitel), 0);
}
