#pragma once
// What sets the nine exercise windows apart, as plain data: one row per
// window, written beside its window in the exercise's folder with designated
// initializers, so that a row names only what differs from the defaults
// here. The frame builds a window's furniture from its row; the window's own
// class adds the exercise and its steps.
#include "drawing/Kleuren.h"

#include <QColor>
#include <optional>
#include <vector>

namespace frame {

struct Plaats {
    int x = 0, y = 0;
};

struct Rechthoek {
    int x = 0, y = 0, breedte = 0, hoogte = 0;
};

struct Beeld {
    const char* bestand = nullptr;
    Rechthoek plaats;
};

// An option button (or the time-limit check box) in a settings frame;
// places inside the frame.
struct Optie {
    const char* naam;
    const char* caption;
    int x, y, breedte;
    bool gekozen = false; // checked when the window opens
};

// A settings frame: its top and height; all are 3735 wide at x 360.
struct Kader {
    const char* naam;
    const char* caption;
    int y, hoogte;
    std::vector<Optie> opties = {};
};

struct SerieKnop {
    const char* naam;
    const char* caption;
    std::optional<QColor> kleur = {}; // none: a plain grey button
    Rechthoek plaats;
    bool standaard = false; // the default button that Enter presses
    bool zichtbaar = false, ingeschakeld = false;
    double punten = 18;
    bool vet = false;
};

// A caption label and the value label beside it.
struct ScoreRegel {
    Plaats caption, waarde;
};

// The level: its caption and value, the value's design text and size.
struct NiveauRegel {
    Plaats caption, waarde;
    const char* begin;
    double punten = 24;
};

// The building blocks that several rows share.
namespace rij {

inline const char* const metSpatie = " kies het aantal oefeningen";
inline const char* const zonderSpatie = "kies het aantal oefeningen";

// Toolbar icons from left to right.
inline const std::vector<const char*> gewoneIconen{"imgHelp", "imgMuziek", "imgInstellen", "imgSluiten"};
inline const std::vector<const char*> metRekenen{"imgHelp", "imgMuziek", "imgRekenen", "imgInstellen",
                                                 "imgSluiten"};

// The time-limit frame with its check box, checked when the window opens.
inline Kader tijdKader(const char* naam, int y, int hoogte, const char* caption = "5 seconden")
{
    return {naam, "oplossen binnen de tijd ?", y, hoogte, {{"chkTijd", caption, 120, 360, 2295, true}}};
}

// "Verder" of the help pause, on its spot.
inline SerieKnop verder(Rechthoek plek) { return {"cmdPauze", "Verder", kleur::roze, plek}; }

} // namespace rij

struct Configuratie {
    int nummer = 0; // 1..9, also the row on the score board
    const char* naam = nullptr;
    const char* caption = nullptr;

    Beeld tallimore;
    std::optional<Beeld> tallimore2 = {};
    bool hoofdletterBeelden = false; // asks for "Goed.gif" and "Fout.gif"
    bool graden = false;             // loads the five pictures of a graded verdict
    bool herbouwd = false;           // closed and opened afresh for every exercise

    // Eyes.
    Plaats ogen;
    bool pupillenBoven = false; // the pupils lie over the lids

    // Toolbar, icons from left to right.
    std::vector<const char*> iconen = rij::gewoneIconen;
    int werkbalkY = 7560;

    // Settings: the series-length frame fraInstellen, then the exercise's own
    // frames from top to bottom; "Sluiten" in the last one, if any.
    const char* lengteCaption = rij::metSpatie;
    int lengteY = 0, lengteHoogte = 855;
    int opt100X = 2640, opt100Breedte = 975;
    std::vector<Kader> kaders = {};
    int sluitenY = 0; // below the top of the last frame; 0 where there is no "Sluiten"

    std::vector<SerieKnop> knoppen; // top first where they share a spot
    // Frame controls laid over the window's own, in this order, and whether
    // the settings frames lie over them too.
    std::vector<const char*> knoppenBoven = {};
    bool instellingenBoven = false;

    // Time limit: 0 where the window has none.
    int seconden = 0;
    Plaats tijdLabels = {}; // lblTijd3 "je hebt nog", then lblTijd and lblTijd2 beside it

    // Score panel.
    const char* juistLabel = "lblScoreJuist";
    const char* foutLabel = "lblScoreFout";
    ScoreRegel juist, fout, resultaat;
    std::optional<NiveauRegel> niveau = {};
    ScoreRegel aantal;
    bool waardenPassen = false;       // count, percentage and length labels size to their text
    int procentBreedte = 1335;        // lblNiveau, where the labels do not size to their text
    bool procentZonderSpatie = false; // "58%" instead of "58 %"
    const char* beginProcent = "0 %"; // the percentage as a series begins

    // Verdict.
    Rechthoek controleBeeld;
    std::optional<Plaats> controleWoord = {};
    int controleWoordBreedte = 0; // centred in this width, 480 high; 0: sized to its text

    // The open settings halt the series: no countdown and no answer until
    // "Sluiten" (elsewhere the exercise goes on under them).
    bool instellingenHouden = false;

    bool deeltReeks() const { return herbouwd; } // counts and length live on the menu
    bool heeftTijd() const { return seconden > 0; }
};

} // namespace frame
