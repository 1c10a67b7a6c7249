/*
 * Describes the fixed layout of exercise window 6 as one Configuratie. It holds the girl's picture
 * and an operation frame with "+", "-" and "x". It also holds a maximum frame with 20, 50 and 99,
 * three series buttons and the places of the score lines.
 */
#include "exercises/invullen/Rij.h"

namespace exercises::invullen {
namespace {

using namespace frame;

// The series buttons' shared spot.
constexpr Rechthoek plek{5640, 4200, 1935, 735};

} // namespace

// Built on the first call and returned by reference from then on.
const Configuratie& rij()
{
    // Controleer, Volgende and Opnieuw all take plek and lie on top of one another. Only
    // Controleer is visible and enabled at first, and the window switches between them as answers
    // are checked.
    static const Configuratie r{
        .nummer = 6,
        .naam = "frmTallimore6",
        .caption = "   DE TALLIMORE - INVULLEN",
        .tallimore = {"meisje3.wmf", {7440, 0, 4575, 8295}},
        .graden = true,
        .ogen = {5640, 1320},
        .iconen = rij::metRekenen,
        .lengteY = 4680,
        .kaders = {
            {"fraInstellen2", "kies de bewerking", 5520, 855,
             {{"opt7", "+", 120, 360, 735, true}, {"opt8", "-", 960, 360, 735}, {"opt9", "x", 1800, 360, 735}}},
            {"fraInstellen3", "kies het maximaal getal", 6360, 975,
             {{"opt1", "20", 120, 360, 735, true}, {"opt2", "50", 960, 360, 735}, {"opt3", "99", 1800, 360, 690}}},
        },
        .sluitenY = 360,
        .knoppen = {
            {.naam = "cmdControle", .caption = "Controleer", .kleur = kleur::helgeel, .plaats = plek, .standaard = true,
             .zichtbaar = true, .ingeschakeld = true},
            {.naam = "cmdVolgende", .caption = "Volgende", .kleur = kleur::groen, .plaats = plek},
            {.naam = "cmdOpnieuw", .caption = "Opnieuw", .kleur = kleur::zalm, .plaats = plek},
        },
        .juist = {{360, 5280}, {1440, 5160}},
        .fout = {{360, 6000}, {1440, 5880}},
        .resultaat = {{3240, 6000}, {5040, 5880}},
        .niveau = NiveauRegel{{360, 6720}, {1800, 6600}, "1"},
        .aantal = {{3240, 6720}, {6600, 6600}},
        .waardenPassen = true,
        .controleBeeld = {6000, 3000, 1275, 1065},
        .controleWoord = Plaats{5625, 2400},
        .controleWoordBreedte = 2085,
    };
    return r;
}

} // namespace exercises::invullen
