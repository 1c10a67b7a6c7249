// Enter as a child presses it: after a real click, through the native
// window, wherever the focus then is. In every window it does what a click
// on its default button does, or on the button that has the focus, or
// nothing where neither is usable; also where the click hid the button
// that had the focus, and no control of the window holds it any more.
#include "tests/frame/Oefenvenster.h"

#include <functional>
#include <ostream>

using namespace oefenvenster;

namespace {

struct Geval {
    const char* naam;
    std::function<void(Venster&)> naar; // from the start to the state the click meets
    const char* venster;                // "" for the exercise window opened
    const char* control;                // clicked before Enter; nullptr: none
    int index;
    const char* zoalsKlikOp; // what Enter does: a click on this control of the window; nullptr: nothing
    int zoalsIndex;
};

void PrintTo(const Geval& g, std::ostream* os) { *os << g.naam; }

void menu(Venster& v) { v.program.advance(3000); }

std::function<void(Venster&)> rekenapparaat(int n, std::vector<std::pair<const char*, int>> toetsen)
{
    return in(n, [n, toetsen](Venster& v) {
        v.klik("imgRekenen");
        const QString r = n == 1 ? "frmRekenapparaat" : "frmRekenapparaat2";
        for (const auto& [toets, index] : toetsen)
            v.program.click(r, toets, index);
    });
}

const Geval gevallen[] = {
    // The menu has no default button; its frames' buttons hide themselves.
    {"menuTunes", menu, "frmMenu", "imgMuziek2", -1, nullptr, -1},
    {"menuTuneChosen", [](Venster& v) {
         menu(v);
         v.program.click("frmMenu", "imgMuziek2");
     }, "frmMenu", "cmdMuziekKeuze", -1, nullptr, -1},
    {"menuName", menu, "frmMenu", "txtNaam", -1, nullptr, -1},
    {"scoreBoard", [](Venster& v) {
         menu(v);
         v.program.boxes().answer(harness::Answer::Yes);
         v.program.click("frmMenu", "imgSluiten");
     }, "frmScore", "txt1", -1, "cmdSluiten", -1},
    // Window 1: a solved row, then "Volgende".
    {"solved1", in(1, [](Venster& v) { v.reeksOplossen(); }), "", nullptr, -1, "cmdVolgende", -1},
    // Window 2: the first choice, once the choices are on.
    {"start2", in(2), "", "cmdStarten", -1, "cmdKeuze", 1},
    {"chosen2", in(2, [](Venster& v) { v.start(2); }), "", "cmdKeuze", 3, nullptr, -1},
    {"resume2", in(2, [](Venster& v) {
         v.start(2);
         v.klik("imgHelp");
     }), "", "cmdPauze", -1, "cmdKeuze", 1},
    {"settings2", in(2, [](Venster& v) { v.instellen({}, false); }), "", "cmdInstellen", -1, nullptr, -1},
    {"again2", in(2, [](Venster& v) {
         v.start(2);
         for (int k = 0; k < 10; ++k)
             v.beantwoord(2, true);
     }), "", "cmdOpnieuw", -1, "cmdKeuze", 1},
    // Window 3: "=".
    {"start3", in(3), "", "cmdStarten", -1, "cmdVolgende", -1},
    {"settings3", in(3, [](Venster& v) { v.instellen({}, false); }), "", "cmdInstellen", -1, "cmdVolgende", -1},
    // Window 4: "Volgende" after "Controleer".
    {"judge4", in(4), "", "cmdControle", -1, "cmdVolgende", -1},
    // Window 5: the hidden-looking check button.
    {"start5", in(5), "", "cmdStarten", -1, "cmdVolgende", -1},
    // Window 6: "Controleer", gone once it has judged.
    {"judge6", in(6), "", "cmdControle", -1, nullptr, -1},
    {"next6", in(6, [](Venster& v) { v.klik("cmdControle"); }), "", "cmdVolgende", -1, "cmdControle", -1},
    // Window 7: "Controleer".
    {"start7", in(7), "", "cmdVolgende", -1, "cmdControle", -1},
    {"key7", in(7, [](Venster& v) { v.start(7); }), "", "cmdCijfer", 3, "cmdControle", -1},
    {"judge7", in(7, [](Venster& v) { v.start(7); }), "", "cmdControle", -1, nullptr, -1},
    {"resume7", in(7, [](Venster& v) {
         v.start(7);
         v.klik("imgHelp");
     }), "", "cmdPauze", -1, "cmdControle", -1},
    // Windows 8 and 9 have no default button.
    {"judge8", in(8), "", "cmdControle", -1, nullptr, -1},
    {"next8", in(8, [](Venster& v) { v.klik("cmdControle"); }), "", "cmdVolgende", -1, nullptr, -1},
    {"start9", in(9), "", "cmdVolgende", -1, nullptr, -1},
    {"judge9", in(9, [](Venster& v) { v.start(9); }), "", "cmdControle", -1, nullptr, -1},
    // The calculators: "Wissen", unless a key that keeps the focus takes it.
    {"digit1", rekenapparaat(1, {}), "frmRekenapparaat", "cmdCijfer", 3, "cmdWissen", -1},
    {"operation1", rekenapparaat(1, {{"cmdCijfer", 3}}), "frmRekenapparaat", "cmdOperator", 0, "cmdWissen", -1},
    {"equals1", rekenapparaat(1, {{"cmdCijfer", 3}, {"cmdOperator", 0}, {"cmdCijfer", 4}}), "frmRekenapparaat",
     "cmdUitkomst", -1, "cmdWissen", -1},
    {"digit2", rekenapparaat(8, {}), "frmRekenapparaat2", "cmdCijfer", 3, "cmdCijfer", 3},
    {"operation2", rekenapparaat(8, {{"cmdCijfer", 3}}), "frmRekenapparaat2", "cmdOperator", 0, "cmdWissen", -1},
    {"equals2", rekenapparaat(8, {{"cmdCijfer", 3}, {"cmdOperator", 0}, {"cmdCijfer", 4}}), "frmRekenapparaat2",
     "cmdUitkomst", -1, "cmdWissen", -1},
};

struct Enter : ::testing::TestWithParam<Geval> {};

// The state after the case's click and then Enter, or the click the case
// likens Enter to.
QStringList na(const Geval& g, bool enter)
{
    return toestandNa(g.naar, g.venster, [&](harness::Program& p, const QString& venster) {
        if (g.control)
            p.click(venster, g.control, g.index);
        if (enter)
            p.pressKey(venster, Qt::Key_Return);
        else if (g.zoalsKlikOp)
            p.click(venster, g.zoalsKlikOp, g.zoalsIndex);
    });
}

} // namespace

TEST_P(Enter, DoesWhatItsButtonDoes)
{
    const Geval& g = GetParam();
    const QStringList verwacht = na(g, false);
    ASSERT_FALSE(verwacht.isEmpty());
    verwachtZelfde(verwacht, g.zoalsKlikOp ? "a click on " + std::string(g.zoalsKlikOp) : "no Enter", na(g, true),
                   "Enter");
}

INSTANTIATE_TEST_SUITE_P(Overal, Enter, ::testing::ValuesIn(gevallen),
                         [](const auto& info) { return std::string(info.param.naam); });

// A held Enter presses once, whether the window system marks its repeats
// or reports each as a plain release and press with one time stamp.
namespace {

using Herhaling = harness::Program::Repeats;

struct IngehoudenEnter : ::testing::TestWithParam<Herhaling> {
    // 1.5 s of repeats at the keyboard's pace.
    static constexpr int herhalingen = 30;
};

std::string vorm(const ::testing::TestParamInfo<Herhaling>& i)
{
    return i.param == Herhaling::Flagged ? "flagged" : "paired";
}

// A box the repeats did answer would leave the next one waiting for ever:
// any box after the first is answered at once.
struct Antwoorder {
    harness::Program& p;
    int open = 0;
    bool binnen(const harness::MessageRequest&)
    {
        if (open++ == 0)
            return true;
        p.pressKey(Qt::Key_Return);
        return false;
    }
};

} // namespace

TEST_P(IngehoudenEnter, OnTheEndQuestionLeavesTheScoreBoardUp)
{
    Rit rit;
    auto& p = rit.program;
    menu(rit);
    p.boxes().showForReal(true);
    Antwoorder antwoorder{p};
    p.boxes().whileOpen = [&](const harness::MessageRequest& r) {
        // The key goes down on the question, and answers it "Ja".
        if (antwoorder.binnen(r))
            p.keyDown(Qt::Key_Return);
    };
    p.click("frmMenu", "imgSluiten");
    ASSERT_TRUE(p.shown("frmScore"));
    p.keyRepeat("frmScore", Qt::Key_Return, herhalingen, GetParam());
    p.keyUp("frmScore", Qt::Key_Return);
    p.advance(5000);
    EXPECT_TRUE(p.shown("frmScore"));
    EXPECT_FALSE(p.shown("frmEinde"));
    EXPECT_EQ(antwoorder.open, 1);
    p.pressKey("frmScore", Qt::Key_Return);
    EXPECT_TRUE(p.shown("frmEinde"));
}

TEST_P(IngehoudenEnter, OnAWrongAnswerMessageAnswersItOnlyWhenPressedAgain)
{
    Rit rit;
    auto& p = rit.program;
    rit.open(3);
    rit.start(3);
    rit.typ("txtAntwoord", rit.uitkomst(false));
    p.boxes().showForReal(true);
    Antwoorder antwoorder{p};
    bool openNaHerhalen = false, openNaLossen = false;
    p.boxes().whileOpen = [&](const harness::MessageRequest& r) {
        if (!antwoorder.binnen(r))
            return;
        EXPECT_EQ(r.title, foutTitel);
        p.keyRepeat(Qt::Key_Return, herhalingen, GetParam());
        openNaHerhalen = harness::ScriptedBoxes::onScreen() != nullptr;
        p.keyUp(Qt::Key_Return);
        openNaLossen = harness::ScriptedBoxes::onScreen() != nullptr;
        p.pressKey(Qt::Key_Return);
    };
    p.keyDown(rit.w, Qt::Key_Return);
    EXPECT_TRUE(openNaHerhalen);
    EXPECT_TRUE(openNaLossen);
    EXPECT_EQ(antwoorder.open, 1);
    EXPECT_EQ(rit.tekst("lblScoreFout"), "1");
    EXPECT_EQ(rit.tekst("txtAantalOefn"), "1");
}

TEST_P(IngehoudenEnter, OnControleerJudgesOnce)
{
    // As one press does, in window 7 after a key of its keypad.
    const auto na = [](bool houden) {
        Rit rit;
        rit.open(7);
        rit.start(7);
        rit.klik("cmdCijfer", 3);
        if (houden)
            rit.program.holdKey(rit.w, Qt::Key_Return, herhalingen, GetParam());
        else
            rit.program.pressKey(rit.w, Qt::Key_Return);
        rit.program.advance(0);
        EXPECT_TRUE(rit.zichtbaar("cmdVolgende"));
        return toestand(rit.program);
    };
    EXPECT_EQ(na(true), na(false));
}

INSTANTIATE_TEST_SUITE_P(Beide, IngehoudenEnter, ::testing::Values(Herhaling::Flagged, Herhaling::Unflagged), vorm);
