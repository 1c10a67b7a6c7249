// "Regendansje": our own little rain dance in C, raindrops on the marimba
// over plucked strings.
#include "tools/midi/Tunes.h"

namespace midi {

TuneSpec tuneRainDance()
{
    TuneSpec t;
    t.fileName = "singingrain.mid";
    t.caption = "regendansje";
    t.title = "Regendansje";
    t.quarterNotesPerMinute = 126;
    t.melody = {12, 115, 100, 70};  // marimba
    t.chords = {45, 85, 58, 60};    // pizzicato strings
    t.bass = {32, 100, 80, 70};     // acoustic bass
    // The steps are 480 + 240 + 240 + 480 + 480 = 1920 ticks, one 4/4 bar.
    t.bassPatterns = {"R/4 r/8 R/8 F/4 r/4"};
    t.chordPatterns = {"r/8 C r C r C r C"};

    // Seven bars ending in '|'. Each part adds the cadence bar 'C5/4 G4 C5/2', which is 480 + 480
    // + 960 = 1920 ticks.
    const std::string drops =
        "E5/8 G5 E5 G5 C6/4 G5 | A5/8 G5 F5 E5 D5/2 | D5/8 F5 D5 F5 B5/4 G5 | G5/8 F5 E5 D5 C5/2 |"
        "E5/8 G5 E5 G5 C6/4 G5 | A5/8 C6 A5 F5 E5/4 C5 | D5/8 E5 F5 D5 G5/4 B4 |";
    // Also seven bars with a trailing '|', so the appended "C" or "C!" becomes the eighth bar.
    const std::string dropsChords = "C | F G | G7 | G7 C | C | F C | Dm G7 |";
    const std::string puddles =
        "A4/8 C5 E5 A5 G5/4 E5 | F5/8 E5 D5 C5 D5/2 | G4/8 B4 D5 G5 F5/4 D5 | E5/8 D5 C5 B4 C5/2 |"
        "A4/8 C5 E5 A5 G5/4 E5 | F5/8 G5 A5 F5 E5/4 C5 | D5/8 F5 E5 D5 C5/4 B4 |"
        "D5/8 E5 D5 C5 B4/4 G4";
    // puddles is already eight bars, with no trailing bar line, so its chord line is written out
    // in full.
    t.form = {
        {drops + "C5/4 G4 C5/2", dropsChords + "C"},
        {drops + "C5/4 G4 C5/2", dropsChords + "C"},
        {puddles, "Am C | F G | G7 | C | Am C | F C | Dm G7 | G7"},
        {drops + "C5/4 G4 C5/2", dropsChords + "C!"},
    };
    return t;
}

} // namespace midi
