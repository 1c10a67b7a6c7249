/*
 * Describes exercise window 4 for the frame, built once on the first call and returned by
 * reference.
 */
#include "exercises/wisselen/Rij.h"

namespace exercises::wisselen {
namespace {

using namespace frame;

// The series buttons' shared spot.
constexpr Rechthoek plek{6720, 3840, 1935, 735};

} // namespace

const Configuratie& rij()
{
    // Built on the first call only. The three series buttons share plek. cmdControle is marked
    // visible and enabled, while cmdVolgende, the default button, and cmdOpnieuw are not; this
    // matches Laden, which switches Volgende off and Controle on.
    static const Configuratie r{
        .nummer = 4,
        .naam = "frmTallimore4",
        .caption = "   DE TALLIMORE - WISSELEN",
        .tallimore = {"meisje2.wmf", {7440, 0, 4575, 8295}},
        .herbouwd = true,
        .ogen = {6480, 0},
        .lengteY = 6480,
        .knoppen = {
            {.naam = "cmdControle", .caption = "Controleer", .kleur = kleur::helgeel, .plaats = plek, .zichtbaar = true,
             .ingeschakeld = true},
            {.naam = "cmdVolgende", .caption = "Volgende", .plaats = plek, .standaard = true},
            {.naam = "cmdOpnieuw", .caption = "Opnieuw", .kleur = kleur::zalm, .plaats = plek},
        },
        .juist = {{360, 6240}, {1440, 6120}},
        .fout = {{360, 6840}, {1440, 6720}},
        .resultaat = {{4800, 6240}, {6600, 6120}},
        .aantal = {{4800, 6840}, {8160, 6720}},
        .waardenPassen = true,
        .controleBeeld = {2160, 6120, 1275, 1065},
        .controleWoord = Plaats{3600, 6480},
    };
    return r;
}

} // namespace exercises::wisselen
