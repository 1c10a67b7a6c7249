/*
 * Holds the frame row of exercise window 5 as a static built on the first call of rij(). Beside
 * the picture and a blackboard image, it sets three option frames: time, direction (+, -, gemengd)
 * and maximum (20, 50, 99). The first option of the last two carries true, and FrmTallimore5 reads
 * these through opt7 to opt9 and opt1 to opt3. There are four buttons: Starten, the verder button,
 * Opnieuw, and a captionless default cmdVolgende under the answer box.
 */
#include "exercises/rijtjes/Rij.h"

namespace exercises::rijtjes {
namespace {

using namespace frame;

} // namespace

const Configuratie& rij()
{
    // The level line starts at "1", the level Niveau2 gives for "+" with maximum 20, the two
    // options Laden sets.
    static const Configuratie r{
        .nummer = 5,
        .naam = "frmTallimore5",
        .caption = "   DE TALLIMORE - RIJTJES",
        .tallimore = {"jongen5.wmf", {7800, 0, 4215, 8295}},
        .tallimore2 = Beeld{"schoolbord.gif", {360, 2760, 2895, 1545}},
        .hoofdletterBeelden = true,
        .ogen = {6360, 0},
        .pupillenBoven = true,
        .lengteCaption = rij::zonderSpatie,
        .lengteY = 3840,
        .kaders = {
            rij::tijdKader("fraInstellen5", 4680, 855),
            {"fraInstellen2", "kies de bewerking", 5520, 855,
             {{"opt7", "+", 120, 360, 735, true}, {"opt8", "-", 960, 360, 735}, {"opt9", "gemengd", 1800, 360, 1815}}},
            {"fraInstellen3", "kies het maximaal getal", 6360, 975,
             {{"opt1", "20", 120, 360, 735, true}, {"opt2", "50", 960, 360, 735}, {"opt3", "99", 1800, 360, 690}}},
        },
        .sluitenY = 360,
        // Three spots, and the small Enter button under the answer box.
        .knoppen = {
            {.naam = "cmdStarten", .caption = "Starten", .kleur = kleur::groen, .plaats = {3240, 1800, 1695, 735},
             .zichtbaar = true, .ingeschakeld = true},
            rij::verder({3240, 3000, 1695, 735}),
            {.naam = "cmdOpnieuw", .caption = "Opnieuw", .kleur = kleur::groen, .plaats = {5040, 3000, 1695, 735}},
            {.naam = "cmdVolgende", .caption = "", .plaats = {2880, 3840, 75, 315}, .standaard = true},
        },
        // "Verder" lies mostly over the answer box: the child must be able to click it.
        .knoppenBoven = {"cmdPauze"},
        .seconden = 5,
        .tijdLabels = {360, 4320},
        .juistLabel = "lblJuist",
        .foutLabel = "lblFout",
        .juist = {{360, 5040}, {1440, 4920}},
        .fout = {{360, 5640}, {1440, 5520}},
        .resultaat = {{360, 6720}, {2160, 6600}},
        .niveau = NiveauRegel{{3600, 6720}, {5040, 6600}, "1"},
        .aantal = {{360, 6240}, {3840, 6120}},
        .procentZonderSpatie = true,
        .controleBeeld = {2520, 4920, 1155, 1065},
        .controleWoord = Plaats{3840, 5280},
    };
    return r;
}

} // namespace exercises::rijtjes
