/*
 * Holds the layout and settings of all nine exercise windows in one table, one entry per window
 * number, and hands them out through configuratie(nummer). The recurring pieces (the time-limit
 * frame, the Verder pause button, the settings captions and the two common icon lists) are built
 * by the helpers and constants above the table, so every entry that uses them repeats them the
 * same way. The table is a function-local static, built once and returned by reference, so every
 * caller sees the same objects for the life of the program.
 */
#include "frame/Configuratie.h"

#include "shell/Kleuren.h"

#include <array>

namespace frame {
namespace {

using kleur::groen;
using kleur::roze;
using kleur::zalm;
// These are local names for the table: geel is kleur::helgeel, the light yellow the Rij files give
// the Controleer buttons, and lichtgrijs is kleur::grijs, used only for window 3's "=" button.
const QColor geel = kleur::helgeel;
const QColor lichtgrijs = kleur::grijs;

// This caption with a leading space appears twice in the entries of windows 1, 3, 4, 6, 7, 8 and
// 9: once before the two numbers 2640 and 975 (2520 and 1095 in window 7) and once as the caption
// of the fraInstellen frame. zonderSpatie serves windows 2 and 5 in the same two places. Changing
// either text changes every window that uses it.
const char* const metSpatie = " kies het aantal oefeningen";
const char* const zonderSpatie = "kies het aantal oefeningen";

// Builds a time-limit frame holding one checkbox, chkTijd, marked true like the first option of
// every group. The caption defaults to "5 seconden", and window 9 passes "10 seconden". Windows 2,
// 3, 5, 7 and 9 use it, each with its own frame name, height and position.
Kader tijdKader(const char* naam, int y, int hoogte, const char* caption = "5 seconden")
{
    return {naam, "oplossen binnen de tijd ?", y, hoogte, {{"chkTijd", caption, 120, 360, 2295, true}}};
}

// Builds the pink cmdPauze button "Verder" with all three flags false: it is not the default
// button, not visible and not enabled. Windows 2, 3, 7 and 9 put it on the spot of their Starten
// button; window 5 places it at y 3000, below its Starten button.
SerieKnop verder(Rechthoek plek)
{
    return {"cmdPauze", "Verder", roze, plek, false, false, false};
}

// Icons from left to right.
const std::vector<const char*> gewoon{"imgHelp", "imgMuziek", "imgInstellen", "imgSluiten"};
// gewoon serves windows 2, 4, 5 and 7, and metRekenen serves windows 1, 6 and 8, adding imgRekenen
// before imgInstellen. Windows 3 and 9 list their own icons, both with imgSpieken.
const std::vector<const char*> metRekenen{"imgHelp", "imgMuziek", "imgRekenen", "imgInstellen", "imgSluiten"};

// clang-format off
const std::array<Configuratie, 9>& rijen()
{
    // Entries are positional, so each value must sit in the order of Configuratie's members;
    // trailing members may be left off to take their defaults, as entries 1, 4, 6, 7, 8 and 9 do.
    // Each series button reads name, caption, colour and spot, then three flags which, matching
    // the designated fields in toetsen::rij and wisselen::rij, are default, visible and enabled;
    // std::nullopt gives no colour. In each option group, only the first option carries true.
    // Entry i must hold window i + 1, which configuratie relies on.
    static const std::array<Configuratie, 9> tabel{{
    {
        1, "frmTallimore1", "   DE TALLIMORE - REEKSEN",
        {"meisje.wmf", {6480, 0, 5535, 8295}}, std::nullopt, false, false, true,
        {6480, 0}, true,
        metRekenen, 7560,
        metSpatie, 2640, 975, {{"fraInstellen", metSpatie, 6480, 855, {}}}, 0,
        {
            {"cmdVolgende", "Volgende", std::nullopt, {4080, 4560, 1815, 735}, true, false, true},
            {"cmdOpnieuw", "Opnieuw", groen, {4080, 4560, 1815, 735}, false, false, false},
        },
        0, {},
        "lblScoreJuist", "lblScoreFout",
        {{360, 5640}, {1440, 5520}}, {{360, 6240}, {1440, 6120}}, {{3480, 5640}, {5280, 5520}},
        std::nullopt, nullptr, 24, {{3480, 6240}, {6840, 6120}}, true, false,
        {4320, 2880, 1275, 1065}, Plaats{5760, 3240}, 0,
    },
    {
        2, "frmTallimore2", "   DE TALLIMORE - KIEZEN",
        {"jongen.wmf", {5400, 0, 6615, 8175}}, std::nullopt, true, false, false,
        {2760, 600}, false,
        gewoon, 7560,
        zonderSpatie, 2640, 975,
        {
            {"fraInstellen", zonderSpatie, 2760, 855, {}},
            tijdKader("fraInstellen5", 3600, 855),
            {"fraInstellen2", "kies de bewerking", 4440, 855,
             {{"opt7", "+", 120, 360, 735, true}, {"opt8", "x", 960, 360, 735, false}}},
            {"fraInstellen4", "kies het aantal getallen", 5280, 855,
             {{"opt5", "2 (.+.)", 120, 360, 1575, true}, {"opt4", "4 (.+.+.+.)", 1800, 360, 1815, false}}},
            {"fraInstellen3", "het aantal cijfers per getal", 6120, 1215,
             {{"opt1", "1", 120, 360, 735, true}, {"opt2", "2", 960, 360, 735, false},
              {"opt3", "gemengd", 120, 720, 2295, false}}},
        },
        600,
        {
            verder({2760, 4920, 1695, 735}),
            {"cmdStarten", "Starten", groen, {2760, 4920, 1695, 735}, false, true, true},
            {"cmdOpnieuw", "Opnieuw", groen, {2760, 4920, 1695, 735}, false, false, false},
        },
        5, {360, 4200},
        "lblJuist", "lblFout",
        {{360, 4920}, {1440, 4800}}, {{360, 5520}, {1440, 5400}}, {{360, 6720}, {2160, 6600}},
        ScoreRegel{{3600, 6720}, {5040, 6600}}, "1", 24, {{360, 6120}, {3840, 6000}}, false, true,
        {3000, 4800, 1155, 1065}, Plaats{4320, 5160}, 0,
        "0%", {}, true,
    },
    {
        3, "frmTallimore3", "   DE TALLIMORE - FIGUURTJES",
        {"jongen4.wmf", {6000, 480, 6015, 7815}}, Beeld{"schoolbord.gif", {3480, 3240, 2295, 1185}}, false, false,
        false,
        {8040, 0}, true,
        {"imgHelp", "imgMuziek", "imgSpieken", "imgInstellen", "imgSluiten"}, 7560,
        metSpatie, 2640, 975,
        {
            {"fraInstellen", metSpatie, 3600, 855, {}},
            tijdKader("fraInstellen5", 4440, 855),
            {"fraInstellen2", "kies de bewerking", 5280, 855,
             {{"opt1", "+", 120, 360, 735, true}, {"opt2", "-", 960, 360, 735, false},
              {"opt3", "x", 1800, 360, 735, false}, {"opt4", ":", 2640, 360, 735, false}}},
            {"fraInstellen3", "kies het maximaal getal", 6120, 1215,
             {{"opt5", "10", 120, 360, 735, true}, {"opt6", "20", 960, 360, 735, false},
              {"opt7", "30", 1800, 360, 735, false}, {"opt8", "40", 120, 720, 735, false},
              {"opt9", "50", 960, 720, 735, false}}},
        },
        600,
        {
            verder({1320, 3480, 1695, 735}),
            {"cmdStarten", "Starten", groen, {1320, 3480, 1695, 735}, false, true, true},
            {"cmdOpnieuw", "Opnieuw", zalm, {1320, 3480, 1695, 735}, false, false, false},
            {"cmdVolgende", "=", lichtgrijs, {120, 3240, 855, 1215}, true, false, false, 48, true},
        },
        5, {360, 4680},
        "lblScoreJuist", "lblScoreFout",
        {{360, 5400}, {1440, 5280}}, {{360, 6000}, {1440, 5880}}, {{360, 6600}, {2160, 6480}},
        ScoreRegel{{3720, 6360}, {5160, 6360}}, "1", 20.25, {{3720, 6840}, {7080, 6720}}, false, false,
        {2640, 5280, 1275, 1065}, std::nullopt, 0,
        "0 %", {"cmdOpnieuw", "cmdStarten", "cmdPauze"}, true, 1545, // room for "100 %"
    },
    {
        4, "frmTallimore4", "   DE TALLIMORE - WISSELEN",
        {"meisje2.wmf", {7440, 0, 4575, 8295}}, std::nullopt, false, false, true,
        {6480, 0}, false,
        gewoon, 7560,
        metSpatie, 2640, 975, {{"fraInstellen", metSpatie, 6480, 855, {}}}, 0,
        {
            {"cmdControle", "Controleer", geel, {6720, 3840, 1935, 735}, false, true, true},
            {"cmdVolgende", "Volgende", std::nullopt, {6720, 3840, 1935, 735}, true, false, false},
            {"cmdOpnieuw", "Opnieuw", zalm, {6720, 3840, 1935, 735}, false, false, false},
        },
        0, {},
        "lblScoreJuist", "lblScoreFout",
        {{360, 6240}, {1440, 6120}}, {{360, 6840}, {1440, 6720}}, {{4800, 6240}, {6600, 6120}},
        std::nullopt, nullptr, 24, {{4800, 6840}, {8160, 6720}}, true, false,
        {2160, 6120, 1275, 1065}, Plaats{3600, 6480}, 0,
    },
    {
        5, "frmTallimore5", "   DE TALLIMORE - RIJTJES",
        {"jongen5.wmf", {7800, 0, 4215, 8295}}, Beeld{"schoolbord.gif", {360, 2760, 2895, 1545}}, true, false,
        false,
        {6360, 0}, true,
        gewoon, 7560,
        zonderSpatie, 2640, 975,
        {
            {"fraInstellen", zonderSpatie, 3840, 855, {}},
            tijdKader("fraInstellen5", 4680, 855),
            {"fraInstellen2", "kies de bewerking", 5520, 855,
             {{"opt7", "+", 120, 360, 735, true}, {"opt8", "-", 960, 360, 735, false},
              {"opt9", "gemengd", 1800, 360, 1815, false}}},
            {"fraInstellen3", "kies het maximaal getal", 6360, 975,
             {{"opt1", "20", 120, 360, 735, true}, {"opt2", "50", 960, 360, 735, false},
              {"opt3", "99", 1800, 360, 690, false}}},
        },
        360,
        {
            {"cmdStarten", "Starten", groen, {3240, 1800, 1695, 735}, false, true, true},
            verder({3240, 3000, 1695, 735}),
            {"cmdOpnieuw", "Opnieuw", groen, {5040, 3000, 1695, 735}, false, false, false},
            {"cmdVolgende", "", std::nullopt, {2880, 3840, 75, 315}, true, false, false},
        },
        5, {360, 4320},
        "lblJuist", "lblFout",
        {{360, 5040}, {1440, 4920}}, {{360, 5640}, {1440, 5520}}, {{360, 6720}, {2160, 6600}},
        ScoreRegel{{3600, 6720}, {5040, 6600}}, "1", 24, {{360, 6240}, {3840, 6120}}, false, true,
        {2520, 4920, 1155, 1065}, Plaats{3840, 5280}, 0,
        "0 %", {"cmdPauze"}, false,
    },
    {
        6, "frmTallimore6", "   DE TALLIMORE - INVULLEN",
        {"meisje3.wmf", {7440, 0, 4575, 8295}}, std::nullopt, false, true, false,
        {5640, 1320}, false,
        metRekenen, 7560,
        metSpatie, 2640, 975,
        {
            {"fraInstellen", metSpatie, 4680, 855, {}},
            {"fraInstellen2", "kies de bewerking", 5520, 855,
             {{"opt7", "+", 120, 360, 735, true}, {"opt8", "-", 960, 360, 735, false},
              {"opt9", "x", 1800, 360, 735, false}}},
            {"fraInstellen3", "kies het maximaal getal", 6360, 975,
             {{"opt1", "20", 120, 360, 735, true}, {"opt2", "50", 960, 360, 735, false},
              {"opt3", "99", 1800, 360, 690, false}}},
        },
        360,
        {
            {"cmdControle", "Controleer", geel, {5640, 4200, 1935, 735}, true, true, true},
            {"cmdVolgende", "Volgende", groen, {5640, 4200, 1935, 735}, false, false, false},
            {"cmdOpnieuw", "Opnieuw", zalm, {5640, 4200, 1935, 735}, false, false, false},
        },
        0, {},
        "lblScoreJuist", "lblScoreFout",
        {{360, 5280}, {1440, 5160}}, {{360, 6000}, {1440, 5880}}, {{3240, 6000}, {5040, 5880}},
        ScoreRegel{{360, 6720}, {1800, 6600}}, "1", 24, {{3240, 6720}, {6600, 6600}}, true, false,
        {6000, 3000, 1275, 1065}, Plaats{5625, 2400}, 2085,
    },
    {
        7, "frmTallimore7", "   DE TALLIMORE - TOETSEN",
        {"meisje5.wmf", {6480, 720, 6255, 7455}}, Beeld{"schoolbord2.gif", {240, 1080, 5655, 3315}}, false, false,
        false,
        {6600, 0}, true,
        gewoon, 7560,
        metSpatie, 2520, 1095,
        {
            {"fraInstellen", metSpatie, 4320, 855, {}},
            tijdKader("fraInstellen3", 5160, 855),
            {"fraInstellen2", "kies de bewerking", 6000, 1335,
             {{"opt1", "+", 120, 360, 735, true}, {"opt2", "-", 960, 360, 735, false},
              {"opt3", "x", 1800, 360, 735, false}, {"opt4", ":", 2640, 360, 735, false},
              {"opt5", "gemengd", 120, 840, 1575, false}}},
        },
        720,
        {
            verder({1800, 3480, 1935, 735}),
            {"cmdVolgende", "Starten", groen, {1800, 3480, 1935, 735}, false, true, true},
            {"cmdControle", "Controleer", geel, {1800, 3480, 1935, 735}, true, false, false},
            {"cmdOpnieuw", "Opnieuw", zalm, {1800, 3480, 1935, 735}, false, false, false},
        },
        5, {360, 240},
        "lblScoreJuist", "lblScoreFout",
        {{360, 5040}, {1440, 4920}}, {{360, 5640}, {1440, 5520}}, {{3240, 6240}, {5040, 6120}},
        ScoreRegel{{360, 6240}, {1800, 6120}}, "1", 24, {{360, 6840}, {3720, 6720}}, true, false,
        {3480, 5040, 1155, 1065}, Plaats{4800, 5400}, 0,
    },
    {
        8, "frmTallimore8", "   DE TALLIMORE - PER VIJF",
        {"meisje4.wmf", {7080, -240, 5655, 8415}}, std::nullopt, false, true, false,
        {5160, 1200}, false,
        metRekenen, 7560,
        metSpatie, 2640, 975,
        {
            {"fraInstellen", metSpatie, 5280, 855, {}},
            {"fraInstellen2", "kies de bewerking", 6120, 1215,
             {{"opt5", "+", 120, 360, 735, true}, {"opt6", "-", 960, 360, 735, false},
              {"opt7", "x", 960, 720, 735, false}, {"opt8", ":", 1800, 720, 690, false}}},
        },
        600,
        {
            {"cmdControle", "Controleer", geel, {4920, 2640, 1935, 735}, false, true, true},
            {"cmdVolgende", "Volgende", groen, {4920, 2640, 1935, 735}, false, true, false},
            {"cmdOpnieuw", "Opnieuw", zalm, {4920, 2640, 1935, 735}, false, true, false},
        },
        0, {},
        "lblScoreJuist", "lblScoreFout",
        {{600, 5280}, {1680, 5160}}, {{600, 6000}, {1680, 5880}}, {{3000, 6120}, {4800, 6000}},
        ScoreRegel{{600, 6720}, {2040, 6600}}, "1", 24, {{3000, 6720}, {6360, 6600}}, true, false,
        {3480, 4920, 1155, 1065}, Plaats{4800, 5280}, 0,
    },
    {
        9, "frmTallimore9", "   DE TALLIMORE - PIRAMIDE",
        {"meisje6.wmf", {7440, 0, 5295, 8295}}, std::nullopt, false, true, false,
        {5160, 1200}, true,
        {"imgHelp", "imgMuziek", "imgSpieken", "imgRekenen", "imgInstellen", "imgSluiten"}, 7680,
        metSpatie, 2640, 975,
        {
            {"fraInstellen", metSpatie, 5640, 855, {}},
            tijdKader("fraInstellen2", 6480, 975, "10 seconden"),
        },
        360,
        {
            verder({4920, 3720, 1935, 735}),
            {"cmdVolgende", "Starten", groen, {4920, 3720, 1935, 735}, false, true, true},
            {"cmdControle", "Controleer", geel, {4920, 3720, 1935, 735}, false, false, false},
            {"cmdOpnieuw", "Opnieuw", zalm, {4920, 3720, 1935, 735}, false, true, false},
        },
        30, {360, 4560},
        "lblScoreJuist", "lblScoreFout",
        {{600, 5400}, {1680, 5280}}, {{600, 6120}, {1680, 6000}}, {{3000, 6240}, {4800, 6120}},
        ScoreRegel{{600, 6840}, {2040, 6720}}, "2", 24, {{3000, 6840}, {6360, 6720}}, true, false,
        {3480, 5160, 1155, 1065}, Plaats{4800, 5400}, 0,
    },
    }};
    // Entries 4 and 7 describe the same windows as wisselen::rij and toetsen::rij, with the same
    // names, captions and button spots.
    return tabel;
}
// clang-format on

} // namespace

// Window numbers run from 1 to 9. Because at() checks the index, configuratie(0) or
// configuratie(10) throws std::out_of_range instead of reading past the table.
const Configuratie& configuratie(int nummer) { return rijen().at(nummer - 1); }

} // namespace frame
