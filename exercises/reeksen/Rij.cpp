/*
 * Holds the frame row of exercise window 1 as a static built on the first call of rij(): picture,
 * eyes, toolbar icons with the calculator, score rows and the check picture. Two series buttons
 * share the spot `plek`. Volgende is the default button and starts enabled.
 */
#include "exercises/reeksen/Rij.h"

namespace exercises::reeksen {
namespace {

using namespace frame;

// The series buttons' shared spot.
constexpr Rechthoek plek{4080, 4560, 1815, 735};

} // namespace

const Configuratie& rij()
{
    // No time frame, seconds or level row are set here, so those fields keep whatever defaults
    // Configuratie gives them.
    static const Configuratie r{
        .nummer = 1,
        .naam = "frmTallimore1",
        .caption = "   DE TALLIMORE - REEKSEN",
        .tallimore = {"meisje.wmf", {6480, 0, 5535, 8295}},
        .herbouwd = true,
        .ogen = {6480, 0},
        .pupillenBoven = true,
        .iconen = rij::metRekenen,
        .lengteY = 6480,
        .knoppen = {
            {.naam = "cmdVolgende", .caption = "Volgende", .plaats = plek, .standaard = true, .ingeschakeld = true},
            {.naam = "cmdOpnieuw", .caption = "Opnieuw", .kleur = kleur::groen, .plaats = plek},
        },
        .juist = {{360, 5640}, {1440, 5520}},
        .fout = {{360, 6240}, {1440, 6120}},
        .resultaat = {{3480, 5640}, {5280, 5520}},
        .aantal = {{3480, 6240}, {6840, 6120}},
        .waardenPassen = true,
        .controleBeeld = {4320, 2880, 1275, 1065},
        .controleWoord = Plaats{5760, 3240},
    };
    return r;
}

} // namespace exercises::reeksen
