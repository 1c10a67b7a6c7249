// Exercise window 7, TOETSEN, as the child meets it: the display and the
// keypad in their places, the options and their level, the keys and
// "Wissen", a long keypad answer, typing, Enter after the keys, the check,
// a time-out, the help pause and the end of a series.
#include "tests/exercises/Kans.h"
#include "tests/frame/Oefenvenster.h"

#include "platform/core/Controls.h"

#include <cstdlib>
#include <set>
#include <vector>

namespace {

using exercises::test::deel;
using oefenvenster::eindeTitel;
using oefenvenster::Venster;

// Expected colours: groen and rood for the answer box when judged right or wrong, donkergroen for
// the judgement word, marine for the keypad frame and grijs for the digit keys.
const QColor wit(0xFF, 0xFF, 0xFF), groen(0x00, 0xFF, 0x00), rood(0xFF, 0x00, 0x00);
const QColor donkergroen(0x00, 0x80, 0x00), marine(0x00, 0x00, 0x80), grijs(0xE0, 0xE0, 0xE0);

// A number from 1 to 98 as the sum maker draws it.
constexpr double getal(int n) { return deel(n - 1, 98); }

// Helpers for exercise window 7 on top of Venster, which supplies program, the window handle w and
// the clicking, typing and reading calls.
struct Toetsvenster : Venster {
    // With sluiten false the settings stay open. A test can then script the draws before it clicks
    // cmdInstellen itself, and that click draws the sum.
    void kies(const std::vector<const char*>& opties, bool sluiten = true) { instellen(opties, sluiten); }
    // The next sum drawn from these fractions.
    void volgende(std::initializer_list<double> fracties)
    {
        // The script must be set before the click, so the draws the click makes take these
        // fractions.
        program.chance().script(fracties);
        klik("cmdVolgende");
    }
    // Joins the three display labels, so "45", "-" and "12" read as "45-12".
    QString som() const { return tekst("lblGetal1") + tekst("lblBewerking") + tekst("lblGetal2"); }
    // The keypad has eleven buttons, indices 0 to 10, where 10 is "Wissen". This is true only when
    // all of them are enabled, and toetsenUit only when none are; a keypad with some keys on and
    // some off fails both.
    bool toetsenAan() const
    {
        for (int i = 0; i <= 10; ++i)
            if (!aan("cmdCijfer", i))
                return false;
        return true;
    }
    bool toetsenUit() const
    {
        for (int i = 0; i <= 10; ++i)
            if (aan("cmdCijfer", i))
                return false;
        return true;
    }
    // Returns the picture's current image, whose cacheKey lets a test check that imgControle shows
    // the same image as imgGoed.
    const QImage& beeld(const char* naam) const { return program.window(w)->control<platform::Picture>(naam).image(); }
};

} // namespace

TEST_F(Toetsvenster, OpensWithTheDisplayAndTheKeypadInTheirPlaces)
{
    open(7);
    EXPECT_EQ(tekst("Label1"), "Geef het juiste antwoord door op de cijfers te klikken.");
    // Before the first sum the display shows placeholder zeros.
    EXPECT_EQ(som(), "00+00");
    EXPECT_EQ(tekst("lblGelijk"), "=");
    EXPECT_EQ(tekst("txtAntwoord"), "");
    EXPECT_EQ(tekst("cmdVolgende"), "Starten");
    EXPECT_EQ(tekst("lblControle"), "");
    EXPECT_EQ(tekst("lblNiveau2"), "1");
    EXPECT_TRUE(toetsenAan()) << "enabled at design";

    // Expected rectangles in twips, each edge allowed 15 twips off. Index -1 marks a control that
    // is not in an array.
    const struct { QString naam; int index; QRect plaats; } plaatsen[] = {
        {"Frame1", -1, {600, 1320, 4155, 1005}},    {"lblGetal1", -1, {120, 120, 840, 795}},
        {"lblBewerking", -1, {1080, 120, 495, 675}}, {"lblGetal2", -1, {1680, 120, 855, 795}},
        {"lblGelijk", -1, {2640, 120, 465, 555}},   {"txtAntwoord", -1, {3120, 120, 975, 780}},
        {"fraCijfers", -1, {6000, 960, 2610, 3435}}, {"cmdCijfer", 0, {120, 120, 700, 700}},
        {"cmdCijfer", 5, {1800, 960, 700, 700}},    {"cmdCijfer", 8, {1800, 1800, 700, 700}},
        {"cmdCijfer", 9, {120, 2640, 720, 675}},    {"cmdCijfer", 10, {960, 2640, 1560, 660}},
        {"cmdControle", -1, {1800, 3480, 1935, 735}},
    };
    for (const auto& p : plaatsen) {
        const QRect r = program.twips(w, p.naam, p.index);
        EXPECT_NEAR(r.x(), p.plaats.x(), 15) << p.naam.toStdString() << p.index;
        EXPECT_NEAR(r.y(), p.plaats.y(), 15) << p.naam.toStdString() << p.index;
        EXPECT_NEAR(r.width(), p.plaats.width(), 15) << p.naam.toStdString() << p.index;
        EXPECT_NEAR(r.height(), p.plaats.height(), 15) << p.naam.toStdString() << p.index;
    }
    // Keys by index run 7 8 9 / 4 5 6 / 1 2 3 / 0 Wissen, so index 8 is "3", which the keypad test
    // relies on.
    const QStringList captions{"7", "8", "9", "4", "5", "6", "1", "2", "3", "0", "Wissen"};
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(tekst("cmdCijfer", i), captions[i]);
        // Wissen has its own colour and 18 pt; digits are grey at 24 pt. No key takes focus, so
        // clicking one leaves the focus in the answer box.
        EXPECT_EQ(program.control(w, "cmdCijfer", i).palette().color(QPalette::Button), i == 10 ? QColor(0xFF, 0xC0, 0x80) : grijs) << i;
        EXPECT_DOUBLE_EQ(program.font(w, "cmdCijfer", i).pointSizeF(), i == 10 ? 18 : 24) << i;
        EXPECT_EQ(program.control(w, "cmdCijfer", i).focusPolicy(), Qt::NoFocus) << i;
    }
    EXPECT_FALSE(program.as<platform::Frame>(w, "Frame1").hasBorder());
    EXPECT_FALSE(program.as<platform::Frame>(w, "fraCijfers").hasBorder());
    EXPECT_EQ(program.backColor(w, "Frame1"), QColor(Qt::black));
    EXPECT_EQ(program.backColor(w, "fraCijfers"), marine);
    auto& box = program.as<platform::TextBox>(w, "txtAntwoord");
    EXPECT_FALSE(box.hasFrame());
    // The two-character limit applies to typing only; the keypad test shows that keys can append
    // past it.
    EXPECT_EQ(box.typedLimit(), 2);
    EXPECT_EQ(program.foreColor(w, "txtAntwoord"), wit);
    EXPECT_EQ(program.foreColor(w, "lblGetal1"), wit);
    EXPECT_DOUBLE_EQ(program.font(w, "lblGetal1").pointSizeF(), 36);
    program.screenshot(w, "toetsen-open.png");
}

TEST_F(Toetsvenster, TheGirlsFaceStaysClearOfTheKeypad)
{
    open(7);
    // No skin of hers where the keypad lies over her picture.
    auto& meisje = program.window(w)->control<platform::Picture>("imgTallimore");
    // Checks the rendered picture, not its source image, so the pixels are the ones on screen.
    const QImage beeld = meisje.grab().toImage();
    // Moves the keypad's rectangle into the picture's coordinates so it can be tested pixel by
    // pixel.
    const QRect toetsen = program.control(w, "fraCijfers").geometry().translated(-meisje.pos());
    const QColor huid(0xF0, 0xC0, 0x90);
    // A pixel counts as skin when every channel is within 11 of the reference colour.
    auto isHuid = [&](QColor c) {
        return std::abs(c.red() - huid.red()) < 12 && std::abs(c.green() - huid.green()) < 12
               && std::abs(c.blue() - huid.blue()) < 12;
    };
    int onder = 0, elders = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (isHuid(beeld.pixelColor(x, y)))
                ++(toetsen.adjusted(-4, -4, 4, 4).contains(x, y) ? onder : elders);
    // Needing over 500 skin pixels elsewhere keeps the zero below from passing on an empty or
    // wrong picture.
    EXPECT_GT(elders, 500) << "she is there";
    EXPECT_EQ(onder, 0);
}

TEST_F(Toetsvenster, TheOptionsChooseTheLevelAndMixedModeKeepsItsLevel)
{
    open(7);
    // The cases run in order: opt5 keeps txtBewerking at 4 because opt4 came just before it, and
    // txtGemengd turns to 1.
    const struct { const char* optie; const char* niveau; const char* bewerking; const char* gemengd; } cases[] = {
        {"opt2", "2", "2", "0"}, {"opt3", "3", "3", "0"}, {"opt4", "4", "4", "0"},
        {"opt5", "5", "4", "1"}, // mixed keeps the operation it had
        {"opt1", "1", "1", "0"},
    };
    klik("imgInstellen");
    for (const auto& c : cases) {
        klik(c.optie);
        EXPECT_EQ(tekst("lblNiveau2"), c.niveau) << c.optie;
        EXPECT_EQ(tekst("txtBewerking"), c.bewerking) << c.optie;
        EXPECT_EQ(tekst("txtGemengd"), c.gemengd) << c.optie;
    }
    // Mixed: every sum draws its own operation; the level stays 5.
    klik("opt5");
    klik("cmdInstellen");
    std::set<QString> tekens;
    for (int k = 0; k < 10; ++k) {
        tekens.insert(tekst("lblBewerking"));
        // txtBewerking follows the sign shown: its index in "+-x:" plus one, so ":" gives 4.
        EXPECT_EQ(tekst("txtBewerking"), QString::number(QStringLiteral("+-x:").indexOf(tekst("lblBewerking")) + 1));
        EXPECT_EQ(tekst("lblNiveau2"), "5");
        beantwoord(7, true);
    }
    // Ten mixed sums must show more than one sign.
    EXPECT_GT(tekens.size(), 1u);
    // "+" again: additions only, level 1.
    kies({"opt1"});
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(tekst("lblBewerking"), "+");
        EXPECT_LE(tekst("txtResultaat").toInt(), 99);
        beantwoord(7, true);
    }
    EXPECT_EQ(tekst("lblNiveau2"), "1");
}

TEST_F(Toetsvenster, TheKeysAppendWithoutLimitAndWissenEmpties)
{
    open(7);
    kies({"opt2"}, false);
    // getal(45) and getal(12) make the closing click draw 45 and 12, so the sum is 45-12 with
    // result 33.
    program.chance().script({getal(45), getal(12)});
    klik("cmdInstellen");
    ASSERT_EQ(som(), "45-12");
    EXPECT_EQ(tekst("txtResultaat"), "33");
    EXPECT_EQ(program.focusedName(w), "txtAntwoord");
    // Four characters through the keys, past the box's typing limit of two.
    toetsIn("1111");
    EXPECT_EQ(tekst("txtAntwoord"), "1111") << "the keypad is not held to two characters";
    klik("cmdCijfer", 10);
    EXPECT_EQ(tekst("txtAntwoord"), "");
    toetsIn("3");
    klik("cmdCijfer", 8); // "3"
    EXPECT_EQ(tekst("txtAntwoord"), "33");
    EXPECT_EQ(program.focusedName(w), "txtAntwoord") << "a key takes no focus";

    // Enter after the keys checks: the answer box has kept the focus.
    program.pressKey(w, Qt::Key_Return);
    EXPECT_EQ(tekst("lblControle"), "juist");
    EXPECT_EQ(program.foreColor(w, "lblControle"), donkergroen);
    EXPECT_EQ(tekst("txtAntwoord"), "33");
    EXPECT_EQ(program.foreColor(w, "txtAntwoord"), groen);
    EXPECT_EQ(beeld("imgControle").cacheKey(), beeld("imgGoed").cacheKey());
    EXPECT_EQ(tekst("lblScoreJuist"), "1");
    // Once judged, the keys are off, Controleer is hidden, Volgende is shown and enabled, and the
    // countdown stops.
    EXPECT_TRUE(toetsenUit());
    EXPECT_FALSE(zichtbaar("cmdControle"));
    EXPECT_TRUE(zichtbaar("cmdVolgende") && aan("cmdVolgende"));
    EXPECT_FALSE(program.timerRunning(w, "tmrTijd"));
    EXPECT_EQ(tekst("lblNiveau"), "0 %") << "the percentage waits for Volgende";
    program.screenshot(w, "toetsen-juist.png");

    // A long keypad answer is read whole: 1111 is not 11.
    volgende({getal(10), getal(1)});
    ASSERT_EQ(som(), "10-1");
    EXPECT_EQ(tekst("lblNiveau"), "100 %");
    EXPECT_EQ(program.foreColor(w, "txtAntwoord"), wit);
    EXPECT_EQ(tekst("lblControle"), "");
    EXPECT_TRUE(toetsenAan());
    toetsIn("9999");
    klik("cmdControle");
    EXPECT_EQ(tekst("lblControle"), "fout");
    EXPECT_EQ(program.foreColor(w, "lblControle"), donkergroen) << "the word keeps its own colour";
    // 9999 is read whole and judged wrong against 9, and the box then shows 9 in red.
    EXPECT_EQ(tekst("txtAntwoord"), "9") << "the right result replaces the answer";
    EXPECT_EQ(program.foreColor(w, "txtAntwoord"), rood);
    EXPECT_EQ(tekst("lblScoreFout"), "1");
}

TEST_F(Toetsvenster, TypedAnswersAreHeldToTwoAndReadLeniently)
{
    open(7);
    kies({"opt2"}, false);
    program.chance().script({getal(45), getal(45)});
    klik("cmdInstellen");
    ASSERT_EQ(som(), "45-45");
    // Typing goes through the box's two-character limit, so "123" stays "12".
    program.typeFocused(w, "123");
    EXPECT_EQ(tekst("txtAntwoord"), "12");
    klik("cmdCijfer", 10);
    // Wissen emptied the box, and an empty answer reads as 0, which matches 45 - 45.
    klik("cmdControle"); // empty reads as 0
    EXPECT_EQ(tekst("lblControle"), "juist");

    volgende({getal(7), getal(2)});
    ASSERT_EQ(som(), "7-2");
    program.typeFocused(w, "a5");
    klik("cmdControle"); // "a5" reads as 0
    EXPECT_EQ(tekst("lblControle"), "fout");
    // After "a5" is judged wrong, the box shows the right result 5.
    EXPECT_EQ(tekst("txtAntwoord"), "5");
}

TEST_F(Toetsvenster, ATimeOutShowsTheResultInRedAndCountsAtVolgende)
{
    open(7);
    // 60 + 39 = 99; the first click on Starten draws the sum and turns the caption into
    // "Volgende".
    program.chance().script({getal(60), getal(39)});
    klik("cmdVolgende");
    ASSERT_EQ(som(), "60+39");
    EXPECT_EQ(tekst("cmdVolgende"), "Volgende");
    EXPECT_TRUE(program.timerRunning(w, "tmrTijd"));
    toetsIn("9");
    // Nothing is judged at 4999 ms; one more millisecond reaches the 5000 ms time-out.
    program.advance(4999);
    EXPECT_EQ(tekst("lblControle"), "");
    program.advance(1);
    EXPECT_EQ(tekst("lblControle"), "fout");
    // The time-out replaces the partial answer "9" with the result in red.
    EXPECT_EQ(tekst("txtAntwoord"), "99");
    EXPECT_EQ(program.foreColor(w, "txtAntwoord"), rood);
    EXPECT_EQ(tekst("lblScoreFout"), "1");
    EXPECT_TRUE(toetsenUit());
    EXPECT_TRUE(zichtbaar("cmdVolgende") && aan("cmdVolgende"));
    EXPECT_FALSE(program.timerRunning(w, "tmrTijd"));
    // The exercise count stays at 0 until Volgende, which then counts it and restarts the
    // countdown at 5.
    EXPECT_EQ(tekst("txtAantalOefn"), "0");
    program.screenshot(w, "toetsen-tijd-om.png");
    volgende({getal(1), getal(1)});
    EXPECT_EQ(tekst("txtAantalOefn"), "1");
    EXPECT_EQ(tekst("lblTijd"), "5");
    EXPECT_TRUE(program.timerRunning(w, "tmrTijd"));
}

// However the sum is judged, the answer box shows the right result in its
// colour, and no text is selected that the child did not select: the focus
// that "Controleer" hands on as it goes lands in the box.
TEST_F(Toetsvenster, TheJudgedResultShowsInItsColourWithNothingSelected)
{
    // Three ways to have a sum judged: a click on Controleer, Enter, and letting the 5000 ms run
    // out. Each comes with the colour the box must end in, and each lambda has no capture, so it
    // fits a plain function pointer.
    const struct {
        const char* hoe;
        void (*oordeel)(Toetsvenster&);
        QColor kleur;
    } wegen[] = {
        {"click", [](Toetsvenster& t) {
             t.toetsIn("99");
             t.klik("cmdControle");
         }, groen},
        {"Enter", [](Toetsvenster& t) {
             t.toetsIn("99");
             t.program.pressKey(t.w, Qt::Key_Return);
         }, groen},
        {"time-out", [](Toetsvenster& t) {
             t.toetsIn("9");
             t.program.advance(5000);
         }, rood},
    };
    open(7);
    for (const auto& weg : wegen) {
        SCOPED_TRACE(weg.hoe);
        // Each way starts from a new 60 + 39 sum, so the earlier rounds leave nothing behind.
        volgende({getal(60), getal(39)});
        ASSERT_EQ(som(), "60+39");
        weg.oordeel(*this);
        EXPECT_EQ(tekst("txtAntwoord"), "99");
        EXPECT_EQ(program.foreColor(w, "txtAntwoord"), weg.kleur);
        // Every line edit in the window is checked, not only txtAntwoord.
        for (const QLineEdit* vak : program.window(w)->findChildren<QLineEdit*>())
            EXPECT_EQ(vak->selectedText(), "") << vak->objectName().toStdString();
        program.screenshot(w, QStringLiteral("toetsen-beoordeeld-%1.png").arg(weg.hoe));
    }
}

TEST_F(Toetsvenster, TheHelpPauseHoldsTheKeypad)
{
    open(7);
    // A sum is running before help is opened, and help disables the whole keypad frame.
    klik("cmdVolgende");
    klik("imgHelp");
    EXPECT_FALSE(aan("fraCijfers"));
    // The pause button gives the keypad back, and a key then types again.
    klik("cmdPauze");
    EXPECT_TRUE(aan("fraCijfers"));
    toetsIn("4");
    EXPECT_EQ(tekst("txtAntwoord"), "4");
}

TEST_F(Toetsvenster, TheTenthVolgendeEndsTheSeriesWithTheCountdownOff)
{
    open(7);
    // Starten draws the first sum but counts no exercise.
    start(7);
    EXPECT_EQ(tekst("txtAantalOefn"), "0") << "Starten counts nothing";
    // Every third answer is wrong (k = 3, 6, 9), giving 7 right and 3 wrong, which is 70 %.
    for (int k = 1; k <= 10; ++k)
        beantwoord(7, k % 3 != 0);
    EXPECT_EQ(tekst("txtAantalOefn"), "10");
    // The end message appears exactly once.
    EXPECT_EQ(berichten(eindeTitel), 1);
    EXPECT_FALSE(program.timerRunning(w, "tmrTijd"));
    EXPECT_EQ(tekst("lblScoreJuist"), "7");
    EXPECT_EQ(tekst("lblNiveau"), "70 %");
    EXPECT_TRUE(zichtbaar("cmdOpnieuw") && aan("cmdOpnieuw"));
    // With the countdown off, 10 seconds pass without a time-out adding a wrong answer.
    program.advance(10000);
    EXPECT_EQ(tekst("lblScoreFout"), "3");
}
