#pragma once
// What sets the nine exercise windows apart, as plain data: one row per
// window. The frame builds a window's furniture from its row; the window's
// own class adds the exercise and its steps.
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
    const char* bestand;
    Rechthoek plaats;
};

// An option button (or the time-limit check box) in a settings frame;
// places inside the frame.
struct Optie {
    const char* naam;
    const char* caption;
    int x, y, breedte;
    bool gekozen; // checked when the window opens
};

struct Kader {
    const char* naam;
    const char* caption;
    int y, hoogte;
    std::vector<Optie> opties;
};

struct SerieKnop {
    const char* naam;
    const char* caption;
    std::optional<QColor> kleur; // none: a plain grey button
    Rechthoek plaats;
    bool standaard; // the default button that Enter presses
    bool zichtbaar, ingeschakeld;
    double punten = 18;
    bool vet = false;
};

// A caption label and the value label beside it.
struct ScoreRegel {
    Plaats caption, waarde;
};

struct Configuratie {
    int nummer; // 1..9, also the row on the score board
    const char* naam;
    const char* caption;

    Beeld tallimore;
    std::optional<Beeld> tallimore2;
    bool hoofdletterBeelden; // asks for "Goed.gif" and "Fout.gif"
    bool graden;             // loads the five pictures of a graded verdict
    bool herbouwd;           // closed and opened afresh for every exercise

    // Eyes.
    Plaats ogen;
    bool pupillenBoven; // the pupils lie over the lids

    // Toolbar, icons from left to right.
    std::vector<const char*> iconen;
    int werkbalkY;

    // Settings: frames from top to bottom; "Sluiten" in the last one, if any.
    const char* lengteCaption;
    int opt100X, opt100Breedte;
    std::vector<Kader> kaders;
    int sluitenY; // below the top of the last frame; 0 where there is no "Sluiten"

    std::vector<SerieKnop> knoppen; // top first where they share a spot

    // Time limit: 0 where the window has none.
    int seconden;
    Plaats tijdLabels; // lblTijd3 "je hebt nog", then lblTijd and lblTijd2 beside it

    // Score panel.
    const char* juistLabel;
    const char* foutLabel;
    ScoreRegel juist, fout, resultaat;
    std::optional<ScoreRegel> niveau;
    const char* niveauBegin; // design text of lblNiveau2
    double niveauPunten;
    ScoreRegel aantal;
    bool waardenPassen; // count, percentage and length labels size to their text
    bool procentZonderSpatie; // "58%" instead of "58 %"

    // Verdict.
    Rechthoek controleBeeld;
    std::optional<Plaats> controleWoord;
    int controleWoordBreedte; // centred in this width; 0: sized to its text

    const char* beginProcent = "0 %"; // the percentage as a series begins
    // Frame controls laid over the window's own, in this order, and whether
    // the settings frames lie over them too.
    std::vector<const char*> knoppenBoven = {};
    bool instellingenBoven = false;
    int procentBreedte = 1335; // lblNiveau, where the labels do not size to their text

    bool deeltReeks() const { return herbouwd; } // counts and length live on the menu
    bool heeftTijd() const { return seconden > 0; }
};

// The row of window `nummer` (1..9).
const Configuratie& configuratie(int nummer);

} // namespace frame
