// KIEZEN's window: the settings and their level, a scripted question on its
// coloured buttons, judging, the pacing second, the time-out and the layout.
#include "exercises/kiezen/FrmTallimore2.h"
#include "tests/exercises/Kans.h"
#include "tests/frame/Oefenvenster.h"

#include "platform/core/Controls.h"
#include "platform/core/Folders.h"

#include <QFontMetrics>

using namespace oefenvenster;
using exercises::test::deel;

namespace {

// These are the five button colours in dealing order, starting at the scripted first button and
// wrapping round past button 4.
const QColor rondKleur[5] = {QColor(0xFF, 0xFF, 0x80), QColor(0x00, 0xFF, 0x00), QColor(0xE0, 0xE0, 0xE0),
                             QColor(0x00, 0xFF, 0xFF), QColor(0xFF, 0xC0, 0x80)};
// The question text is dark blue while the child is asked, red after a wrong answer and green
// after a right one.
const QColor donkerblauw(0x00, 0x00, 0xC0), rood(0xFF, 0x00, 0x00), groen(0x00, 0x80, 0x00);

struct KiezenVenster : Venster {
    void SetUp() override { open(2); }

    // The cast to the concrete window gives access to JuistePlaats, which no control shows.
    exercises::FrmTallimore2& venster() { return dynamic_cast<exercises::FrmTallimore2&>(*program.window(w)); }
    // A button's colour is read from the Button role of its palette.
    QColor knopKleur(int i) const { return program.as<QWidget>(w, "cmdKeuze", i).palette().color(QPalette::Button); }
    // The options are clicked in the given order between opening and closing the settings, so
    // later options act on the state left by earlier ones.
    void instellen(std::initializer_list<const char*> opties)
    {
        klik("imgInstellen");
        for (const char* optie : opties)
            klik(optie);
        klik("cmdInstellen");
    }
    // Draws for the candidates 1 to 5 of a range, the right one's place and the colours' start.
    static std::vector<double> rest(int bereik, int plaats, int kleurBegin)
    {
        // The fraction deel(v - 1, bereik) draws candidate v. In the question below the right
        // result then takes the place of the candidate at plaats, so with plaats 4, candidate 5
        // gives way.
        std::vector<double> f;
        for (int v = 1; v <= 5; ++v)
            f.push_back(deel(v - 1, bereik));
        f.push_back(deel(plaats, 5));
        f.push_back(deel(kleurBegin, 5));
        return f;
    }
    // Each fraction is queued as a call of its own on the program's chance.
    void script(std::vector<double> fracties)
    {
        for (double f : fracties)
            program.chance().script({f});
    }
};

} // namespace

TEST_F(KiezenVenster, TheOptionsChooseTheLevelAndGreyOutWhatTimesCannotDo)
{
    klik("imgInstellen");
    // Read against Niveau2's table in KiezenTest, opt8 gives times with one digit and two numbers
    // (level 2). While times is chosen, opt2 and opt4 are disabled, and opt7 brings back plus and
    // enables them again.
    const struct { const char* optie; const char* niveau; bool twee, vier; } stappen[] = {
        {"opt2", "5", true, true},  {"opt4", "7", true, true}, {"opt8", "2", false, false},
        {"opt3", "8", false, false}, {"opt7", "4", true, true}, {"opt4", "6", true, true},
    };
    for (const auto& s : stappen) {
        klik(s.optie);
        EXPECT_EQ(tekst("lblNiveau2"), s.niveau) << s.optie;
        EXPECT_EQ(aan("opt2"), s.twee) << s.optie;
        EXPECT_EQ(aan("opt4"), s.vier) << s.optie;
    }
    program.screenshot(w, "kiezen-instellingen.png");
    // "x" moved the choice to one digit and two numbers.
    EXPECT_EQ(tekst("txtAantalGetallen"), "4");
    EXPECT_EQ(tekst("txtAantalCijfers"), "3");
    EXPECT_EQ(tekst("txtBewerking"), "1");
}

TEST_F(KiezenVenster, AScriptedQuestionIsShownColouredAndAWrongChoiceGetsTheWorkedSum)
{
    instellen({"opt8", "opt3"});
    ASSERT_EQ(tekst("lblNiveau2"), "8");
    // 4 x 17 at level 8, the right result on cmdKeuze(4), colours from button 2 on.
    std::vector<double> f{0.65, 0.25, deel(2, 4), deel(1, 2)};
    for (double d : rest(98, 4, 2))
        f.push_back(d);
    script(f);
    klik("cmdStarten");
    EXPECT_EQ(tekst("lblOpdracht"), "4 x 17 = ?");
    const char* captions[5] = {"1", "2", "3", "4", "68"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tekst("cmdKeuze", i), captions[i]) << i;
        // The i-th colour lands on button (2 + i) % 5, so button 2 gets the first colour and
        // button 1 the last.
        EXPECT_EQ(knopKleur((2 + i) % 5), rondKleur[i]) << i;
        EXPECT_TRUE(aan("cmdKeuze", i));
    }
    EXPECT_EQ(venster().JuistePlaats, 4);
    // txtTest holds the right result as text, the same as Vraag::test.
    EXPECT_EQ(tekst("txtTest"), "68");
    EXPECT_EQ(program.foreColor(w, "lblOpdracht"), donkerblauw);
    program.screenshot(w, "kiezen-vraag.png");

    QColor kleurTijdensBericht;
    QString woordTijdensBericht;
    // The hook runs while the box is open, because the verdict and the red colour are only checked
    // in that state; after the box closes the verdict is cleared.
    program.boxes().whileOpen = [&](const harness::MessageRequest&) {
        kleurTijdensBericht = program.foreColor(w, "lblOpdracht");
        woordTijdensBericht = tekst("lblControle");
    };
    // Button 1 shows 2, which is a wrong choice.
    klik("cmdKeuze", 1);
    ASSERT_EQ(berichten(foutTitel), 1);
    const auto& bericht = program.boxes().shown().back();
    EXPECT_EQ(bericht.text, "Het juiste antwoord is : 4 x 17 = 68");
    EXPECT_EQ(bericht.icon, platform::Icon::Exclamation);
    EXPECT_EQ(kleurTijdensBericht, rood);
    EXPECT_EQ(woordTijdensBericht, "fout");
    // After the message: verdict gone, the question still red, the score counted.
    EXPECT_EQ(tekst("lblControle"), "");
    EXPECT_TRUE(program.window(w)->control<platform::Picture>("imgControle").image().isNull());
    EXPECT_EQ(program.foreColor(w, "lblOpdracht"), rood);
    EXPECT_EQ(tekst("lblFout"), "1");
    // No right answers out of one gives 0%.
    EXPECT_EQ(tekst("lblNiveau"), "0%");
    EXPECT_EQ(tekst("txtAantalOefn"), "1");
}

TEST_F(KiezenVenster, ARightChoiceIsGreenAndTheNextQuestionComesOneSecondLaterWhateverIsPressed)
{
    klik("cmdStarten");
    klik("cmdKeuze", keuze(true));
    EXPECT_EQ(tekst("lblControle"), "juist");
    EXPECT_EQ(program.foreColor(w, "lblOpdracht"), groen);
    EXPECT_EQ(tekst("lblJuist"), "1");
    EXPECT_EQ(tekst("lblNiveau"), "100%");
    // The countdown stops and tmrKleur runs the pacing second before the next question.
    EXPECT_FALSE(program.timerRunning(w, "tmrTijd"));
    ASSERT_TRUE(program.timerRunning(w, "tmrKleur"));

    // Within the second a click and Enter change nothing.
    program.advance(400);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(aan("cmdKeuze", i));
    program.pressKey(w, Qt::Key_Return);
    program.advance(500);
    klik("cmdKeuze", 1);
    EXPECT_EQ(tekst("txtAantalOefn"), "1");
    EXPECT_EQ(tekst("lblJuist"), "1");
    EXPECT_EQ(tekst("lblFout"), "0");
    EXPECT_EQ(tekst("lblControle"), "juist");

    // At 999 ms the verdict is still shown; one more millisecond completes the second and brings
    // the next question.
    program.advance(99);
    EXPECT_EQ(tekst("lblControle"), "juist");
    program.advance(1);
    EXPECT_FALSE(program.timerRunning(w, "tmrKleur"));
    EXPECT_EQ(tekst("lblControle"), "");
    EXPECT_EQ(program.foreColor(w, "lblOpdracht"), donkerblauw);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(aan("cmdKeuze", i));
    // The countdown restarts at 5 for the new question.
    EXPECT_EQ(tekst("lblTijd"), "5");
    EXPECT_TRUE(program.timerRunning(w, "tmrTijd"));

    // Enter answers with the default button, cmdKeuze(1).
    program.pressKey(w, Qt::Key_Return);
    // Enter is counted as a second answer.
    EXPECT_EQ(tekst("txtAantalOefn"), "2");
}

TEST_F(KiezenVenster, ATimeOutIsWrongAndTheClockShowsZeroUntilTheNextQuestion)
{
    klik("cmdStarten");
    // Five seconds run the countdown from 5 to 0, which counts as a wrong answer.
    program.advance(5000);
    EXPECT_EQ(tekst("lblFout"), "1");
    EXPECT_EQ(tekst("lblNiveau"), "0%");
    EXPECT_EQ(berichten(foutTitel), 1);
    // The message shows the worked sum, the same text as txtUitkomst.
    EXPECT_EQ(program.boxes().shown().back().text, "Het juiste antwoord is : " + tekst("txtUitkomst"));
    EXPECT_EQ(tekst("lblTijd"), "0");
    EXPECT_EQ(program.foreColor(w, "lblOpdracht"), rood);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(aan("cmdKeuze", i));
    // One more second brings the next question; the exercise count stays at 1 because the time-out
    // was counted.
    program.advance(1000);
    EXPECT_EQ(tekst("lblTijd"), "5");
    EXPECT_EQ(tekst("txtAantalOefn"), "1");
    EXPECT_TRUE(aan("cmdKeuze", 0));
}

TEST_F(KiezenVenster, TheSettingsWithinTheSecondStopTheNextQuestion)
{
    klik("cmdStarten");
    const QString vraag = tekst("lblOpdracht");
    klik("cmdKeuze", keuze(true));
    klik("imgInstellen");
    // While the settings are open, even 10 s bring neither the next question nor the end message.
    program.advance(10000);
    EXPECT_EQ(tekst("lblOpdracht"), vraag);
    EXPECT_EQ(berichten(eindeTitel), 0);
    klik("cmdInstellen");
    // Closing the settings does not resume the pending question: the same question stays and its
    // buttons stay disabled.
    program.advance(10000);
    EXPECT_EQ(tekst("lblOpdracht"), vraag);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(aan("cmdKeuze", i));
    klik("cmdStarten");
    // Starting again begins a new series, so the exercise count goes back to 0.
    EXPECT_EQ(tekst("txtAantalOefn"), "0");
    EXPECT_TRUE(aan("cmdKeuze", 3));
}

TEST_F(KiezenVenster, TheWholePartOfThePercentageWithoutABlank)
{
    klik("imgInstellen");
    // opt50 sets a series of 50 questions, and the end message follows the fiftieth answer.
    klik("opt50");
    klik("cmdInstellen");
    klik("cmdStarten");
    // 29 right of 50: a float sum would show 57%.
    for (int k = 1; k <= 50; ++k)
        beantwoord(2, k <= 29);
    // 29 / 50 is exactly 58%.
    EXPECT_EQ(tekst("lblNiveau"), "58%");
    EXPECT_EQ(berichten(eindeTitel), 1);
    klik("cmdOpnieuw");
    EXPECT_EQ(tekst("lblNiveau"), "0%");
    // The answers go wrong, right, wrong: 0/1 gives 0%, 1/2 gives 50%, and 1/3 gives 33.3%, cut to
    // its whole part, 33%.
    for (const char* na : {"0%", "50%", "33%"}) {
        beantwoord(2, QString(na) == "50%");
        EXPECT_EQ(tekst("lblNiveau"), na);
    }
}

TEST_F(KiezenVenster, AThreeDigitResultShrinksToFitItsButton)
{
    // Level 5 at its largest: 47 + 57 = 104, the right result on cmdKeuze(2).
    instellen({"opt2"});
    // These five fractions give 47 + 57, level 5's largest sum. rest(98, 2, 0) puts 104 on button
    // 2 and starts the colours at button 0.
    std::vector<double> f{0.99, 0.99, 0.25, deel(8, 9), deel(8, 9)};
    for (double d : rest(98, 2, 0))
        f.push_back(d);
    script(f);
    klik("cmdStarten");
    ASSERT_EQ(tekst("cmdKeuze", 2), "104");
    for (int i = 0; i < 5; ++i) {
        const QWidget& knop = program.control(w, "cmdKeuze", i);
        const QFontMetrics m(knop.font());
        // Every caption must fit within its button's width less 8 pixels, at the font the button
        // ends up with.
        EXPECT_LE(m.horizontalAdvance(tekst("cmdKeuze", i)), knop.width() - 8) << i;
        EXPECT_TRUE(knop.font().bold());
    }
    // Only the three-digit button shrinks, below 48 points but not below 30; the one-digit buttons
    // keep 48.
    EXPECT_LT(program.font(w, "cmdKeuze", 2).pointSizeF(), 48);
    EXPECT_GE(program.font(w, "cmdKeuze", 2).pointSizeF(), 30);
    EXPECT_EQ(program.font(w, "cmdKeuze", 0).pointSizeF(), 48);
    program.screenshot(w, "kiezen-104.png");
}

TEST_F(KiezenVenster, TheLevelLaysOutTheQuestionAndThePictureAtTheStartOfASeries)
{
    const auto& plaatje = program.window(w)->control<platform::Picture>("imgTallimore");
    // The picture as that control shows it: a metafile is played at its size.
    auto beeld = [&](const char* bestand) {
        platform::Picture p(nullptr, "p");
        p.resize(plaatje.size());
        p.stretch().load(platform::programFile("Beeld", bestand));
        return p.image();
    };
    // Widths are in twips. opt4 moves to a wide level (3 or 6 in OpmaakNiveau), opt2 then moves to
    // level 7, the widest, and opt5 moves back to the plain layout.
    const struct { std::initializer_list<const char*> opties; int breedte; bool links; const char* bestand; } gevallen[] = {
        {{"opt4"}, 8355, true, "jongen2.wmf"},
        {{"opt2"}, 9435, true, "jongen3.gif"},
        {{"opt5"}, 6195, false, "jongen.wmf"},
    };
    // This is the width of the level the window opened with, checked before the first start.
    int vorige = 6195;
    for (const auto& g : gevallen) {
        // The choice alone changes the level, not yet the layout.
        instellen(g.opties);
        EXPECT_EQ(program.twips(w, "lblOpdracht").width(), vorige) << g.bestand;
        klik("cmdStarten");
        // Each start places the label at the same point with the same height; only the width
        // follows the level.
        EXPECT_EQ(program.twips(w, "lblOpdracht"), QRect(480, 1320, g.breedte, 1125)) << g.bestand;
        vorige = g.breedte;
        const auto uitlijning = program.as<platform::Label>(w, "lblOpdracht").alignment();
        // Only the wide levels align the question to the left.
        EXPECT_EQ(bool(uitlijning & Qt::AlignLeft), g.links) << g.bestand;
        // The shown picture must equal the level's file loaded at the same size.
        EXPECT_EQ(plaatje.image(), beeld(g.bestand)) << g.bestand;
        program.screenshot(w, QStringLiteral("kiezen-niveau%1.png").arg(tekst("lblNiveau2")));
    }
}

TEST_F(KiezenVenster, WithTheTimeLimitOffNoQuestionStartsTheCountdown)
{
    klik("imgInstellen");
    // Clicking chkTijd turns off the time limit, which is on by default.
    klik("chkTijd");
    klik("cmdInstellen");
    klik("cmdStarten");
    for (int k = 0; k < 3; ++k) {
        // The answers go right, wrong, right; none of them starts the countdown or shows the
        // clock.
        beantwoord(2, k != 1);
        EXPECT_FALSE(program.timerRunning(w, "tmrTijd")) << k;
        EXPECT_FALSE(zichtbaar("lblTijd")) << k;
    }
    // A minute without answering adds neither an exercise nor a wrong answer.
    program.advance(60000);
    EXPECT_EQ(tekst("txtAantalOefn"), "3");
    EXPECT_EQ(tekst("lblFout"), "1");
}
