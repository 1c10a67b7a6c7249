/*
 * Builds the fixed layout of exercise window 3 as one Configuratie. It holds the boy's picture
 * with a blackboard, three settings frames and the series buttons. It also places the "=" answer
 * button and the score lines. The settings frames offer the countdown time, one of four operations
 * ("+", "-", "x", ":") and a maximum from 10 to 50.
 */
#include "exercises/figuurtjes/Rij.h"

namespace exercises::figuurtjes {
namespace {

using namespace frame;

// The series buttons' shared spot.
constexpr Rechthoek plek{1320, 3480, 1695, 735};

} // namespace

// Built once, on the first call, and returned by reference from then on. The designated
// initialisers must follow the declaration order of Configuratie's members, so a new field goes in
// its own place, not simply at the end.
const Configuratie& rij()
{
    // The button from rij::verder, cmdStarten and cmdOpnieuw all take plek and lie on one spot.
    // Only cmdStarten starts visible and enabled, and the "=" button is marked as the default one.
    static const Configuratie r{
        .nummer = 3,
        .naam = "frmTallimore3",
        .caption = "   DE TALLIMORE - FIGUURTJES",
        .tallimore = {"jongen4.wmf", {6000, 480, 6015, 7815}},
        .tallimore2 = Beeld{"schoolbord.gif", {3480, 3240, 2295, 1185}},
        .ogen = {8040, 0},
        .pupillenBoven = true,
        .iconen = {"imgHelp", "imgMuziek", "imgSpieken", "imgInstellen", "imgSluiten"},
        .lengteY = 3600,
        .kaders = {
            rij::tijdKader("fraInstellen5", 4440, 855),
            {"fraInstellen2", "kies de bewerking", 5280, 855,
             {{"opt1", "+", 120, 360, 735, true}, {"opt2", "-", 960, 360, 735}, {"opt3", "x", 1800, 360, 735},
              {"opt4", ":", 2640, 360, 735}}},
            {"fraInstellen3", "kies het maximaal getal", 6120, 1215,
             {{"opt5", "10", 120, 360, 735, true}, {"opt6", "20", 960, 360, 735}, {"opt7", "30", 1800, 360, 735},
              {"opt8", "40", 120, 720, 735}, {"opt9", "50", 960, 720, 735}}},
        },
        .sluitenY = 600,
        .knoppen = {
            rij::verder(plek),
            {.naam = "cmdStarten", .caption = "Starten", .kleur = kleur::groen, .plaats = plek, .zichtbaar = true,
             .ingeschakeld = true},
            {.naam = "cmdOpnieuw", .caption = "Opnieuw", .kleur = kleur::zalm, .plaats = plek},
            // "=" beside the answer box.
            {.naam = "cmdVolgende", .caption = "=", .kleur = kleur::grijs, .plaats = {120, 3240, 855, 1215},
             .standaard = true, .punten = 48, .vet = true},
        },
        // The series buttons and the settings frames lie over the answer box.
        .knoppenBoven = {"cmdOpnieuw", "cmdStarten", "cmdPauze"},
        .instellingenBoven = true,
        .seconden = 5,
        .tijdLabels = {360, 4680},
        .juist = {{360, 5400}, {1440, 5280}},
        .fout = {{360, 6000}, {1440, 5880}},
        .resultaat = {{360, 6600}, {2160, 6480}},
        .niveau = NiveauRegel{{3720, 6360}, {5160, 6360}, "1", 20.25},
        .aantal = {{3720, 6840}, {7080, 6720}},
        .procentBreedte = 1545, // room for "100 %"
        .controleBeeld = {2640, 5280, 1275, 1065},
    };
    return r;
}

} // namespace exercises::figuurtjes
