// A child double- and triple-clicks what one click would do: every window's
// door, the fruits, the calculator icons and the calculators' "Sluiten", the
// series buttons in each of their states, the settings' "Sluiten", the help
// icon and "Verder", the score board's "Sluiten" and the menu's icons. Each
// ends where one click ends, with no message box that one click does not give.
#include "tests/frame/Oefenvenster.h"

#include <functional>
#include <ostream>

using namespace oefenvenster;

namespace {

struct Geval {
    const char* naam;
    std::function<void(Venster&)> naar; // from the start to the state the click meets
    const char* venster;                // the control's window, "" for the exercise window opened
    const char* control;
    int index = -1;
};

void PrintTo(const Geval& g, std::ostream* os) { *os << g.naam; }

void ja(Venster& v) { v.program.boxes().answer(harness::Answer::Yes); }

const Geval gevallen[] = {
    // Every door; window 2's lies on the menu's door, as do others while
    // their calculator icon is hidden.
    {"door1", in(1), "", "imgSluiten"},
    {"door1NoCalculator", in(1, [](Venster& v) {
         for (int k = 0; k < 4; ++k)
             v.beantwoord(1, false);
         ASSERT_FALSE(v.zichtbaar("imgRekenen"));
     }), "", "imgSluiten"},
    {"door2", in(2), "", "imgSluiten"},
    {"door3", in(3), "", "imgSluiten"},
    {"door4", in(4), "", "imgSluiten"},
    {"door5", in(5), "", "imgSluiten"},
    {"door6", in(6), "", "imgSluiten"},
    {"door6Calculator", in(6, [](Venster& v) {
         v.instellen({"opt3"}, true);
         ASSERT_TRUE(v.zichtbaar("imgRekenen"));
     }), "", "imgSluiten"},
    {"door7", in(7), "", "imgSluiten"},
    {"door8", in(8), "", "imgSluiten"},
    {"door9", in(9), "", "imgSluiten"},
    // The fruits: the window opened lies over the menu's spot.
    {"fruit1", [](Venster& v) { v.program.advance(3000); }, "frmMenu", "imgOefening1"},
    {"fruit2", [](Venster& v) { v.program.advance(3000); }, "frmMenu", "imgOefening2"},
    {"fruit3", [](Venster& v) { v.program.advance(3000); }, "frmMenu", "imgOefening3"},
    {"fruit4", [](Venster& v) { v.program.advance(3000); }, "frmMenu", "imgOefening4"},
    {"fruit5", [](Venster& v) { v.program.advance(3000); }, "frmMenu", "imgOefening5"},
    {"fruit6", [](Venster& v) { v.program.advance(3000); }, "frmMenu", "imgOefening6"},
    {"fruit7", [](Venster& v) { v.program.advance(3000); }, "frmMenu", "imgOefening7"},
    {"fruit8", [](Venster& v) { v.program.advance(3000); }, "frmMenu", "imgOefening8"},
    {"fruit9", [](Venster& v) { v.program.advance(3000); }, "frmMenu", "imgOefening9"},
    // The calculators, there and back.
    {"calculator1", in(1), "", "imgRekenen"},
    {"calculator6", in(6, [](Venster& v) { v.instellen({"opt3"}, true); }), "", "imgRekenen"},
    {"calculator8", in(8), "", "imgRekenen"},
    {"calculator9", in(9), "", "imgRekenen"},
    {"calculator1Back", in(1, [](Venster& v) { v.klik("imgRekenen"); }), "frmRekenapparaat", "cmdSluiten"},
    {"calculator8Back", in(8, [](Venster& v) { v.klik("imgRekenen"); }), "frmRekenapparaat2", "cmdSluiten"},
    {"calculator9Back", in(9, [](Venster& v) {
         v.start(9);
         v.klik("imgRekenen");
     }), "frmRekenapparaat2", "cmdSluiten"},
    // The series buttons, each in its states.
    {"start2", in(2), "", "cmdStarten"},
    {"start3", in(3), "", "cmdStarten"},
    {"start5", in(5), "", "cmdStarten"},
    {"start7", in(7), "", "cmdVolgende"},
    {"start9", in(9), "", "cmdVolgende"},
    {"judge1", in(1, [](Venster& v) { v.reeksOplossen(); }), "", "cmdVolgende"},
    {"judge4", in(4), "", "cmdControle"},
    {"judge6", in(6), "", "cmdControle"},
    {"judge7", in(7, [](Venster& v) { v.start(7); }), "", "cmdControle"},
    {"judge8", in(8), "", "cmdControle"},
    {"judge9", in(9, [](Venster& v) { v.start(9); }), "", "cmdControle"},
    {"next4", in(4, [](Venster& v) { v.klik("cmdControle"); }), "", "cmdVolgende"},
    {"next6", in(6, [](Venster& v) { v.klik("cmdControle"); }), "", "cmdVolgende"},
    {"next7", in(7, [](Venster& v) {
         v.start(7);
         v.klik("cmdControle");
     }), "", "cmdVolgende"},
    {"next8", in(8, [](Venster& v) { v.klik("cmdControle"); }), "", "cmdVolgende"},
    {"next9", in(9, [](Venster& v) {
         v.start(9);
         v.klik("cmdControle");
     }), "", "cmdVolgende"},
    {"again2", in(2, [](Venster& v) {
         v.start(2);
         for (int k = 0; k < 10; ++k)
             v.beantwoord(2, true);
     }), "", "cmdOpnieuw"},
    {"again4", in(4, [](Venster& v) {
         for (int k = 0; k < 10; ++k)
             v.beantwoord(4, false);
     }), "", "cmdOpnieuw"},
    {"again7", in(7, [](Venster& v) {
         v.start(7);
         for (int k = 0; k < 10; ++k)
             v.beantwoord(7, true);
     }), "", "cmdOpnieuw"},
    // The settings' "Sluiten", which starts the first exercise in windows 7 and 9.
    {"settings2", in(2, [](Venster& v) { v.instellen({}, false); }), "", "cmdInstellen"},
    {"settings7", in(7, [](Venster& v) { v.instellen({}, false); }), "", "cmdInstellen"},
    {"settings9", in(9, [](Venster& v) { v.instellen({}, false); }), "", "cmdInstellen"},
    // The help and its pause.
    {"help2", in(2, [](Venster& v) { v.start(2); }), "", "imgHelp"},
    {"help7", in(7, [](Venster& v) { v.start(7); }), "", "imgHelp"},
    {"resume2", in(2, [](Venster& v) {
         v.start(2);
         v.klik("imgHelp");
     }), "", "cmdPauze"},
    {"resume7", in(7, [](Venster& v) {
         v.start(7);
         v.klik("imgHelp");
     }), "", "cmdPauze"},
    // The way out, and the menu's icons.
    {"scoreBoard", [](Venster& v) {
         v.program.advance(3000);
         ja(v);
         v.program.click("frmMenu", "imgSluiten");
     }, "frmScore", "cmdSluiten"},
    {"menuDoorYes", [](Venster& v) {
         v.program.advance(3000);
         ja(v);
     }, "frmMenu", "imgSluiten"},
    {"menuDoorNo", [](Venster& v) {
         v.program.advance(3000);
         v.program.boxes().answer(harness::Answer::No);
     }, "frmMenu", "imgSluiten"},
    {"menuAgreement", [](Venster& v) { v.program.advance(3000); }, "frmMenu", "imgInfo"},
    {"menuAgreementBack", [](Venster& v) {
         v.program.advance(3000);
         v.program.click("frmMenu", "imgInfo");
     }, "frmGebruik", "cmdSluit"},
    {"menuTunes", [](Venster& v) { v.program.advance(3000); }, "frmMenu", "imgMuziek2"},
    {"menuTuneChosen", [](Venster& v) {
         v.program.advance(3000);
         v.program.click("frmMenu", "imgMuziek2");
     }, "frmMenu", "cmdMuziekKeuze"},
    {"menuMusic", [](Venster& v) { v.program.advance(3000); }, "frmMenu", "imgMuziek"},
    {"menuInformation", [](Venster& v) { v.program.advance(3000); }, "frmMenu", "imgInfo2"},
    {"exerciseMusic", in(3), "", "imgMuziek"},
};

struct DubbelKlikken : ::testing::TestWithParam<Geval> {};

// The state after `presses` quick presses on the case's control.
QStringList na(const Geval& g, int presses)
{
    return toestandNa(g.naar, g.venster, [&](harness::Program& p, const QString& venster) {
        p.multiClick(venster, g.control, presses, g.index);
    });
}

} // namespace

TEST_P(DubbelKlikken, EndWhereOneClickEnds)
{
    const Geval& g = GetParam();
    const QStringList een = na(g, 1);
    ASSERT_FALSE(een.isEmpty());
    for (int presses : {2, 3})
        verwachtZelfde(een, "one click", na(g, presses), std::to_string(presses) + " presses");
}

INSTANTIATE_TEST_SUITE_P(Overal, DubbelKlikken, ::testing::ValuesIn(gevallen),
                         [](const auto& info) { return std::string(info.param.naam); });
