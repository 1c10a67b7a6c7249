/*
 * Describes exercise window 2, KIEZEN, as one constant configuration that the frame reads to build
 * the window. It holds the title picture, four settings frames and three series buttons stacked on
 * one spot. The four frames are the time frame, the operation, the number of numbers and the
 * digits per number. Only Starten is set visible and enabled. It also places the right, wrong,
 * result, level, count and check lines.
 */
#include "exercises/kiezen/Rij.h"

namespace exercises::kiezen {
namespace {

using namespace frame;

// The series buttons' shared spot.
constexpr Rechthoek plek{2760, 4920, 1695, 735};

} // namespace

const Configuratie& rij()
{
    // A function-local static, built once on the first call; every caller gets a reference to the
    // same object, which lives until the program ends.
    static const Configuratie r{
        .nummer = 2,
        .naam = "frmTallimore2",
        .caption = "   DE TALLIMORE - KIEZEN",
        .tallimore = {"jongen.wmf", {5400, 0, 6615, 8175}},
        .hoofdletterBeelden = true,
        .ogen = {2760, 600},
        .lengteCaption = rij::zonderSpatie,
        .lengteY = 2760,
        .kaders = {
            rij::tijdKader("fraInstellen5", 3600, 855),
            {"fraInstellen2", "kies de bewerking", 4440, 855,
             {{"opt7", "+", 120, 360, 735, true}, {"opt8", "x", 960, 360, 735}}},
            {"fraInstellen4", "kies het aantal getallen", 5280, 855,
             {{"opt5", "2 (.+.)", 120, 360, 1575, true}, {"opt4", "4 (.+.+.+.)", 1800, 360, 1815}}},
            {"fraInstellen3", "het aantal cijfers per getal", 6120, 1215,
             {{"opt1", "1", 120, 360, 735, true}, {"opt2", "2", 960, 360, 735}, {"opt3", "gemengd", 120, 720, 2295}}},
        },
        .sluitenY = 600,
        .knoppen = {
            rij::verder(plek),
            {.naam = "cmdStarten", .caption = "Starten", .kleur = kleur::groen, .plaats = plek, .zichtbaar = true,
             .ingeschakeld = true},
            {.naam = "cmdOpnieuw", .caption = "Opnieuw", .kleur = kleur::groen, .plaats = plek},
        },
        // The settings frames cover the answer buttons while they are shown.
        .instellingenBoven = true,
        .seconden = 5,
        .tijdLabels = {360, 4200},
        .juistLabel = "lblJuist",
        .foutLabel = "lblFout",
        .juist = {{360, 4920}, {1440, 4800}},
        .fout = {{360, 5520}, {1440, 5400}},
        .resultaat = {{360, 6720}, {2160, 6600}},
        .niveau = NiveauRegel{{3600, 6720}, {5040, 6600}, "1"},
        .aantal = {{360, 6120}, {3840, 6000}},
        .procentZonderSpatie = true,
        .beginProcent = "0%",
        .controleBeeld = {3000, 4800, 1155, 1065},
        .controleWoord = Plaats{4320, 5160},
    };
    return r;
}

} // namespace exercises::kiezen
