/*
 * Describes exercise window 8, PER VIJF, as one constant configuration for the frame. It holds the
 * title picture, the single settings frame with the four operations and the three series buttons
 * on one spot. It also places the right, wrong, result, level and count lines and the check
 * picture and word.
 */
#include "exercises/pervijf/Rij.h"

namespace exercises::pervijf {
namespace {

using namespace frame;

// The series buttons' shared spot.
constexpr Rechthoek plek{4920, 2640, 1935, 735};

} // namespace

const Configuratie& rij()
{
    // Built once on the first call and shared by reference; Controleer is the only button enabled
    // at the start, and FrmTallimore8 switches the three on and off from there.
    static const Configuratie r{
        .nummer = 8,
        .naam = "frmTallimore8",
        .caption = "   DE TALLIMORE - PER VIJF",
        .tallimore = {"meisje4.wmf", {7080, -240, 5655, 8415}},
        .graden = true,
        .ogen = {5160, 1200},
        .iconen = rij::metRekenen,
        .lengteY = 5280,
        .kaders = {
            {"fraInstellen2", "kies de bewerking", 6120, 1215,
             {{"opt5", "+", 120, 360, 735, true}, {"opt6", "-", 960, 360, 735}, {"opt7", "x", 960, 720, 735},
              {"opt8", ":", 1800, 720, 690}}},
        },
        .sluitenY = 600,
        // "Volgende" and "Opnieuw" lie visible but disabled beneath "Controleer".
        .knoppen = {
            {.naam = "cmdControle", .caption = "Controleer", .kleur = kleur::helgeel, .plaats = plek, .zichtbaar = true,
             .ingeschakeld = true},
            {.naam = "cmdVolgende", .caption = "Volgende", .kleur = kleur::groen, .plaats = plek, .zichtbaar = true},
            {.naam = "cmdOpnieuw", .caption = "Opnieuw", .kleur = kleur::zalm, .plaats = plek, .zichtbaar = true},
        },
        .juist = {{600, 5280}, {1680, 5160}},
        .fout = {{600, 6000}, {1680, 5880}},
        .resultaat = {{3000, 6120}, {4800, 6000}},
        .niveau = NiveauRegel{{600, 6720}, {2040, 6600}, "1"},
        .aantal = {{3000, 6720}, {6360, 6600}},
        .waardenPassen = true,
        .controleBeeld = {3480, 4920, 1155, 1065},
        .controleWoord = Plaats{4800, 5280},
    };
    return r;
}

} // namespace exercises::pervijf
