/*
 * Describes exercise window 7 for the frame: its pictures, settings frames, series buttons, timing
 * and score positions, built once and handed out by reference.
 */
#include "exercises/toetsen/Rij.h"

namespace exercises::toetsen {
namespace {

using namespace frame;

// The series buttons' shared spot.
constexpr Rechthoek plek{1800, 3480, 1935, 735};

} // namespace

const Configuratie& rij()
{
    // This is a function-local static, so it is built on the first call and every call returns the
    // same object. Designated initializers must follow the declaration order of Configuratie's
    // members, and members not named keep their defaults. All four buttons share plek, and only
    // cmdVolgende, captioned "Starten", is marked visible and enabled.
    static const Configuratie r{
        .nummer = 7,
        .naam = "frmTallimore7",
        .caption = "   DE TALLIMORE - TOETSEN",
        .tallimore = {"meisje5.wmf", {6480, 720, 6255, 7455}},
        .tallimore2 = Beeld{"schoolbord2.gif", {240, 1080, 5655, 3315}},
        .ogen = {6600, 0},
        .pupillenBoven = true,
        .lengteY = 4320,
        .opt100X = 2520,
        .opt100Breedte = 1095,
        .kaders = {
            rij::tijdKader("fraInstellen3", 5160, 855),
            {"fraInstellen2", "kies de bewerking", 6000, 1335,
             {{"opt1", "+", 120, 360, 735, true}, {"opt2", "-", 960, 360, 735}, {"opt3", "x", 1800, 360, 735},
              {"opt4", ":", 2640, 360, 735}, {"opt5", "gemengd", 120, 840, 1575}}},
        },
        .sluitenY = 720,
        .knoppen = {
            rij::verder(plek),
            {.naam = "cmdVolgende", .caption = "Starten", .kleur = kleur::groen, .plaats = plek, .zichtbaar = true,
             .ingeschakeld = true},
            {.naam = "cmdControle", .caption = "Controleer", .kleur = kleur::helgeel, .plaats = plek, .standaard = true},
            {.naam = "cmdOpnieuw", .caption = "Opnieuw", .kleur = kleur::zalm, .plaats = plek},
        },
        .seconden = 5,
        .tijdLabels = {360, 240},
        .juist = {{360, 5040}, {1440, 4920}},
        .fout = {{360, 5640}, {1440, 5520}},
        .resultaat = {{3240, 6240}, {5040, 6120}},
        .niveau = NiveauRegel{{360, 6240}, {1800, 6120}, "1"},
        .aantal = {{360, 6840}, {3720, 6720}},
        .waardenPassen = true,
        .controleBeeld = {3480, 5040, 1155, 1065},
        .controleWoord = Plaats{4800, 5400},
    };
    return r;
}

} // namespace exercises::toetsen
