/*
 * Builds, on the first call of rij(), the frame row of exercise window 9 and returns it by
 * reference. The row sets the picture, eyes, toolbar icons, a time frame, the score rows and the
 * check picture. It also places four series buttons on one shared spot, `plek`. Which of them
 * shows goes by their zichtbaar and ingeschakeld flags: Starten begins visible and enabled, and
 * Opnieuw begins visible.
 */
#include "exercises/piramide/Rij.h"

namespace exercises::piramide {
namespace {

using namespace frame;

// The series buttons' shared spot.
constexpr Rechthoek plek{4920, 3720, 1935, 735};

} // namespace

const Configuratie& rij()
{
    // The function-local static is built once, on the first call, so every caller gets the same
    // object and the reference stays valid for the rest of the program.
    static const Configuratie r{
        .nummer = 9,
        .naam = "frmTallimore9",
        .caption = "   DE TALLIMORE - PIRAMIDE",
        .tallimore = {"meisje6.wmf", {7440, 0, 5295, 8295}},
        .graden = true,
        .ogen = {5160, 1200},
        .pupillenBoven = true,
        .iconen = {"imgHelp", "imgMuziek", "imgSpieken", "imgRekenen", "imgInstellen", "imgSluiten"},
        .werkbalkY = 7680,
        .lengteY = 5640,
        .kaders = {rij::tijdKader("fraInstellen2", 6480, 975, "10 seconden")},
        .sluitenY = 360,
        .knoppen = {
            rij::verder(plek),
            {.naam = "cmdVolgende", .caption = "Starten", .kleur = kleur::groen, .plaats = plek, .zichtbaar = true,
             .ingeschakeld = true},
            {.naam = "cmdControle", .caption = "Controleer", .kleur = kleur::helgeel, .plaats = plek},
            {.naam = "cmdOpnieuw", .caption = "Opnieuw", .kleur = kleur::zalm, .plaats = plek, .zichtbaar = true},
        },
        .seconden = 30,
        .tijdLabels = {360, 4560},
        .juist = {{600, 5400}, {1680, 5280}},
        .fout = {{600, 6120}, {1680, 6000}},
        .resultaat = {{3000, 6240}, {4800, 6120}},
        .niveau = NiveauRegel{{600, 6840}, {2040, 6720}, "2"},
        .aantal = {{3000, 6840}, {6360, 6720}},
        .waardenPassen = true,
        .controleBeeld = {3480, 5160, 1155, 1065},
        .controleWoord = Plaats{4800, 5400},
    };
    return r;
}

} // namespace exercises::piramide
