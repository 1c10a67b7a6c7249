// Exercise window 8, PER VIJF, as the child meets it: five sums on show, the
// arrow keys between the boxes, the check of the five answers with its grade,
// the operation options and the calculator's mark.
#include "tests/exercises/Kans.h"
#include "tests/frame/Oefenvenster.h"

#include "exercises/pervijf/FrmTallimore8.h"
#include "platform/core/Controls.h"

#include <vector>

namespace {

using exercises::test::deel;
using harness::Program;
using oefenvenster::Venster;

// Marine is the text colour. Light yellow marks an open box, light green a right answer and pink a
// wrong one; peach is the background of the number boxes.
const QColor marine(0x00, 0x00, 0x80), lichtgeel(0xFF, 0xFF, 0xC0), lichtgroen(0x80, 0xFF, 0x80),
    roze(0xFF, 0xC0, 0xC0), perzik(0xFF, 0xE0, 0xC0);

// The fractions of a division row: divisor 2..11, then quotient 2..7.
std::vector<double> deling(int deler, int quotient) { return {deel(deler - 2, 10), deel(quotient - 2, 6)}; }
// Five rows of additions a + b.
std::vector<double> optellingen(const std::vector<std::pair<int, int>>& rijen)
{
    std::vector<double> f;
    // Each addend from 10 to 49 is drawn from 40 values; for example, 23 gives deel(13, 40).
    for (auto [a, b] : rijen) {
        f.push_back(deel(a - 10, 40));
        f.push_back(deel(b - 10, 40));
    }
    return f;
}

struct PerVijfvenster : Venster {
    // Each fraction is queued as a call of its own on the program's chance.
    void script(const std::vector<double>& fracties)
    {
        for (double f : fracties)
            program.chance().script({f});
    }
    // Opens the window on these additions.
    void openMet(const std::vector<std::pair<int, int>>& rijen)
    {
        // The draws are queued before the window opens, so the first set uses them.
        script(optellingen(rijen));
        open(8);
    }
    // Chooses ":" and closes the settings, a set at each; these and the sets
    // after them, `sets` in all, have every row 56 : 8 = 7.
    void delingenVanZeven(int sets)
    {
        // A set has five rows of two draws each; divisor 8 and quotient 7 give the row 56 : 8 = 7.
        for (int i = 0; i < 5 * sets; ++i)
            script(deling(8, 7));
        klik("imgInstellen");
        klik("opt8");
        klik("cmdInstellen");
    }
    QString som(int i) const
    {
        // This gives a row's sum as it is shown, for example "56 : 8".
        return tekst("txtGetal1", i) + ' ' + tekst("lblBewerking", i) + ' ' + tekst("txtGetal2", i);
    }
    // The name carries the control array index, for example "txtAntwoord(0)".
    QString focus() const { return program.focusedName(w); }
    void invullen(const QStringList& antwoorden)
    {
        for (int i = 0; i < 5; ++i)
            typ("txtAntwoord", antwoorden[i], i);
    }
    const QImage& beeld(const char* naam) const { return program.window(w)->control<platform::Picture>(naam).image(); }
};

} // namespace

TEST_F(PerVijfvenster, OpensWithFiveAdditionsAndTheirResults)
{
    // The pairs include both ends of the range, from 10 + 10 = 20 to 49 + 49 = 98.
    openMet({{10, 10}, {49, 49}, {23, 45}, {31, 12}, {10, 49}});
    const QStringList sommen{"10 + 10", "49 + 49", "23 + 45", "31 + 12", "10 + 49"};
    const QStringList uitkomsten{"20", "98", "68", "43", "59"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(som(i), sommen[i]);
        EXPECT_EQ(tekst("lblOplossing", i), uitkomsten[i]);
        // The results are hidden until the check.
        EXPECT_FALSE(zichtbaar("lblOplossing", i));
        EXPECT_EQ(dynamic_cast<exercises::FrmTallimore8&>(*program.window(w)).JuisteAntwoorden[i],
                  uitkomsten[i].toInt());
        EXPECT_EQ(tekst("Label3", i), "=");
        EXPECT_EQ(tekst("txtAntwoord", i), "");
        EXPECT_TRUE(aan("txtAntwoord", i));
    }
    EXPECT_EQ(tekst("Label3", 5), "Los de vijf opgaven op.");
    EXPECT_EQ(tekst("Label2"), "Tik ze in het GELE vakje.");
    EXPECT_EQ(tekst("Label1"), "Let op de bewerking !");
    EXPECT_EQ(tekst("txtBewerking"), "1");
    EXPECT_EQ(tekst("lblNiveau2"), "1");
    EXPECT_EQ(tekst("lblControle"), "");
    EXPECT_TRUE(zichtbaar("cmdControle") && aan("cmdControle"));
    // Without a default button, Enter does not check the set.
    EXPECT_EQ(program.window(w)->defaultButton(), nullptr) << "Enter checks nothing";
    EXPECT_EQ(focus(), "txtAntwoord(0)");

    // Positions are in twips, and each is allowed 15 twips of rounding.
    const struct { const char* naam; int index; QRect plaats; } plaatsen[] = {
        {"txtGetal1", 0, {360, 1200, 735, 615}},    {"lblBewerking", 2, {1200, 2640, 375, 615}},
        {"txtGetal2", 4, {1680, 4080, 735, 615}},   {"Label3", 1, {2520, 1920, 330, 660}},
        {"txtAntwoord", 3, {3000, 3360, 735, 705}}, {"lblOplossing", 4, {2280, 9480, 375, 255}},
    };
    for (const auto& p : plaatsen) {
        const QRect r = program.twips(w, p.naam, p.index);
        EXPECT_NEAR(r.x(), p.plaats.x(), 15) << p.naam;
        EXPECT_NEAR(r.y(), p.plaats.y(), 15) << p.naam;
        EXPECT_NEAR(r.width(), p.plaats.width(), 15) << p.naam;
        EXPECT_NEAR(r.height(), p.plaats.height(), 15) << p.naam;
    }
    auto& getal = program.as<platform::TextBox>(w, "txtGetal1", 0);
    EXPECT_TRUE(getal.isReadOnly());
    EXPECT_FALSE(getal.hasFrame());
    EXPECT_TRUE(getal.alignment() & Qt::AlignRight);
    EXPECT_EQ(program.backColor(w, "txtGetal1", 0), perzik);
    // Each answer box accepts at most two typed characters.
    EXPECT_EQ(program.as<platform::TextBox>(w, "txtAntwoord", 0).typedLimit(), 2);
    EXPECT_EQ(program.backColor(w, "txtAntwoord", 0), lichtgeel);
    for (const char* naam : {"txtGetal1", "lblBewerking", "txtGetal2", "Label3", "txtAntwoord"}) {
        EXPECT_EQ(program.foreColor(w, naam, 1), marine) << naam;
        EXPECT_NEAR(program.font(w, naam, 1).pointSizeF(), 27.75, 0.01) << naam;
        EXPECT_TRUE(program.font(w, naam, 1).bold()) << naam;
    }
    program.screenshot(w, "pervijf.png");
}

TEST_F(PerVijfvenster, AHeldDownArrowRunsToTheLastBoxAndUpMovesOneBoxPerRelease)
{
    open(8);
    // With 0 repeats, the press alone moves the focus one box down.
    program.holdKey(w, Qt::Key_Down, 0);
    EXPECT_EQ(focus(), "txtAntwoord(1)") << "at the press";
    // However the window system reports the repeats; a digit typed at once
    // shows where the hold left the focus.
    for (const auto herhaling : {Program::Repeats::Flagged, Program::Repeats::Unflagged}) {
        SCOPED_TRACE(herhaling == Program::Repeats::Flagged ? "flagged" : "paired");
        program.clickInto(w, "txtAntwoord", 0);
        // A press and 6 repeats from box 0 would pass box 4, but the focus stops there.
        program.holdKey(w, Qt::Key_Down, 6, herhaling);
        EXPECT_EQ(focus(), "txtAntwoord(4)") << "every repeat a box further, and no further than the last";
        // Up, held with 5 repeats, moves only once, to box 3; the digit typed there shows it.
        program.holdKey(w, Qt::Key_Up, 5, herhaling);
        program.typeFocused(w, "7");
        EXPECT_EQ(tekst("txtAntwoord", 3), "7") << "one box for the whole hold";
        // This clears the 7 so that the second round starts from empty boxes.
        program.pressKey(w, Qt::Key_Backspace);
    }
    EXPECT_EQ(focus(), "txtAntwoord(3)");
    for (int i = 0; i < 3; ++i)
        program.pressKey(w, Qt::Key_Up);
    EXPECT_EQ(focus(), "txtAntwoord(0)");
    program.pressKey(w, Qt::Key_Up);
    EXPECT_EQ(focus(), "txtAntwoord(0)") << "nothing above the first";

    // Other keys are the box's own: at most two characters.
    program.typeFocused(w, "123");
    // The box's two-character limit cuts "123" to "12".
    EXPECT_EQ(tekst("txtAntwoord", 0), "12");

    // A disabled box takes no focus: the move does not happen.
    program.as<platform::TextBox>(w, "txtAntwoord", 2).setEnabled(false);
    // The focus is on box 0. The press moves it to box 1, and the repeats cannot enter the
    // disabled box 2, so the focus stays at 1.
    program.holdKey(w, Qt::Key_Down, 4);
    EXPECT_EQ(focus(), "txtAntwoord(1)");
    program.window(w)->setFocus(program.control(w, "txtAntwoord", 3));
    // Up from box 3 would enter the disabled box 2, so the focus stays at 3.
    program.pressKey(w, Qt::Key_Up);
    EXPECT_EQ(focus(), "txtAntwoord(3)");
}

TEST_F(PerVijfvenster, TheCheckReadsEachBoxLenientlyAndShowsTheRightResults)
{
    open(8);
    // Three sets are scripted, for choosing ":", for closing the settings and for the set after
    // that.
    delingenVanZeven(3);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(som(i), "56 : 8");
    // "07" and "7a" are 7; an empty box and one without a leading number are 0.
    invullen({"07", "7a", "", "x7", " 7"});
    klik("cmdControle");
    // " 7" counts as right, because the leading blank is skipped.
    const bool juist[5] = {true, true, false, false, true};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(aan("txtAntwoord", i));
        EXPECT_EQ(tekst("txtAntwoord", i), "7") << "the right result in every box";
        EXPECT_EQ(program.backColor(w, "txtAntwoord", i), juist[i] ? lichtgroen : roze) << i;
        // As readable as an enabled box.
        EXPECT_EQ(program.as<platform::TextBox>(w, "txtAntwoord", i).palette().color(QPalette::Disabled,
                                                                                     QPalette::Text),
                  marine);
    }
    EXPECT_EQ(tekst("lblScoreJuist"), "3");
    EXPECT_EQ(tekst("lblScoreFout"), "2");
    // 3 of 5 gives 60 %, and this window shows a blank before the sign.
    EXPECT_EQ(tekst("lblNiveau"), "60 %");
    // txtResultaat counts the right answers of this set only; "Volgende" resets it to 0.
    EXPECT_EQ(tekst("txtResultaat"), "3");
    EXPECT_EQ(focus(), "") << "no number box takes the focus with its text marked";
    // Three right answers give "goed", the same band as Graad::Goed at 11 to 14 right answers in
    // twenty.
    EXPECT_EQ(tekst("lblControle"), "goed");
    EXPECT_EQ(program.foreColor(w, "lblControle"), QColor(0x00, 0x80, 0x00));
    EXPECT_FALSE(zichtbaar("cmdControle"));
    EXPECT_TRUE(zichtbaar("cmdVolgende") && aan("cmdVolgende"));
    program.screenshot(w, "pervijf-gecontroleerd.png");

    // "Volgende": the boxes open and yellow again, the verdict gone.
    klik("cmdVolgende");
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(aan("txtAntwoord", i));
        EXPECT_EQ(tekst("txtAntwoord", i), "");
        EXPECT_EQ(program.backColor(w, "txtAntwoord", i), lichtgeel);
    }
    EXPECT_EQ(tekst("lblControle"), "");
    EXPECT_EQ(tekst("txtResultaat"), "0");
    EXPECT_EQ(focus(), "txtAntwoord(0)");
}

TEST_F(PerVijfvenster, TheRightAnswersOfASetGiveItsWordAndPicture)
{
    open(8);
    const struct { int juist; const char* woord; const char* beeld; } graden[] = {
        {5, "uitstekend", "imgGoed"}, {4, "zeer goed", "imgGoed2"}, {3, "goed", "imgGoed3"},
        {2, "slecht", "imgFout"},     {1, "foei", "imgFout2"},      {0, "foei", "imgFout2"},
    };
    for (const auto& g : graden) {
        SCOPED_TRACE(g.juist);
        for (int i = 0; i < 5; ++i)
            typ("txtAntwoord", i < g.juist ? tekst("lblOplossing", i) : "0", i);
        klik("cmdControle");
        EXPECT_EQ(tekst("lblControle"), g.woord);
        EXPECT_EQ(program.window(w)->control<platform::Picture>("imgControle").image(), beeld(g.beeld));
        EXPECT_FALSE(beeld(g.beeld).isNull());
        klik("cmdVolgende");
    }
    // 5 + 4 + 3 + 2 + 1 + 0 = 15 right answers out of 30, so 15 are wrong.
    EXPECT_EQ(tekst("lblScoreJuist"), "15");
    EXPECT_EQ(tekst("lblScoreFout"), "15");
}

TEST_F(PerVijfvenster, AnOperationTakesEffectAtOnceAndLeavesTheButtonsAsTheyAre)
{
    open(8);
    typ("txtAntwoord", tekst("lblOplossing", 0), 0);
    klik("cmdControle");
    // One right answer of five gives 20 %.
    EXPECT_EQ(tekst("lblNiveau"), "20 %");
    klik("imgInstellen");
    // Each operation has its own level: + is 1, - is 2, x is 3 and : is 4.
    const struct { const char* optie; const char* teken; const char* niveau; } opties[] = {
        {"opt7", "x", "3"}, {"opt6", "-", "2"}, {"opt8", ":", "4"}, {"opt5", "+", "1"},
    };
    for (const auto& o : opties) {
        SCOPED_TRACE(o.optie);
        klik(o.optie);
        EXPECT_EQ(tekst("txtBewerking"), o.niveau);
        EXPECT_EQ(tekst("lblNiveau2"), o.niveau);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(tekst("lblBewerking", i), o.teken);
            EXPECT_EQ(tekst("txtAntwoord", i), "") << "a new set at once";
            // The boxes keep the disabled state the earlier check gave them.
            EXPECT_FALSE(aan("txtAntwoord", i)) << "still as the check left them";
        }
        EXPECT_EQ(tekst("lblScoreJuist"), "0");
        EXPECT_EQ(tekst("lblScoreFout"), "0");
        EXPECT_EQ(tekst("txtAantalOefn"), "0");
        EXPECT_TRUE(zichtbaar("cmdVolgende") && aan("cmdVolgende"));
        // The percentage keeps its old value until the next check, though the counts are reset.
        EXPECT_EQ(tekst("lblNiveau"), "20 %") << "until the next check";
    }
    // "Sluiten": a new series on the open boxes.
    klik("opt7");
    klik("cmdInstellen");
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(aan("txtAntwoord", i));
        const int a = tekst("txtGetal1", i).toInt(), b = tekst("txtGetal2", i).toInt();
        // The hidden results follow the new operation; here they are the products.
        EXPECT_EQ(tekst("lblOplossing", i), QString::number(a * b));
    }
    EXPECT_TRUE(zichtbaar("cmdControle") && aan("cmdControle"));
    EXPECT_FALSE(zichtbaar("cmdVolgende"));
    EXPECT_EQ(tekst("lblNiveau"), "0 %");
    EXPECT_EQ(focus(), "txtAntwoord(0)");
}

TEST_F(PerVijfvenster, TheCalculatorsMarkLowersTheShownLevelAtTheNextSet)
{
    open(8);
    // Five sets of 56 : 8 are queued; the level for ":" is 4.
    delingenVanZeven(5);
    EXPECT_EQ(tekst("lblNiveau2"), "4");
    typ("txtAntwoord", "7", 0);
    for (int keer = 0; keer < 2; ++keer) {
        SCOPED_TRACE(keer);
        klik("imgRekenen");
        ASSERT_TRUE(program.shown("frmRekenapparaat2"));
        // The calculator opens on the current level, 4.
        EXPECT_EQ(program.text("frmRekenapparaat2", "txtKeuze"), "4");
        program.click("frmRekenapparaat2", "cmdCijfer", 7);
        program.click("frmRekenapparaat2", "cmdUitkomst");
        program.click("frmRekenapparaat2", "cmdSluiten");
        ASSERT_TRUE(program.shown(w));
        if (keer == 0) {
            EXPECT_EQ(tekst("txtAntwoord", 0), "7") << "back unchanged";
            EXPECT_EQ(som(0), "56 : 8");
        }
        klik("cmdControle");
        klik("cmdVolgende");
        // Each use lowers the level from the operation's own level, 4, so the second use also
        // shows 3 and not 2.
        EXPECT_EQ(tekst("lblNiveau2"), "3") << "the level less one, each time from the level itself";
        // txtRekenapp goes back to 0 at the next set, so the next set only lowers the level if the
        // calculator is used again.
        EXPECT_EQ(tekst("txtRekenapp"), "0");
    }
    // A set without the calculator leaves the lowered level; choosing an operation shows it whole.
    klik("cmdControle");
    klik("cmdVolgende");
    EXPECT_EQ(tekst("lblNiveau2"), "3");
    // These are ten draws for the five subtraction rows that opt6 makes.
    script(std::vector<double>(10, 0.5));
    klik("imgInstellen");
    klik("opt6");
    // Choosing subtraction shows its full level, 2, without the lowering.
    EXPECT_EQ(tekst("lblNiveau2"), "2");
}
