// Drowsy Maggie, a traditional Irish reel in E dorian, on the fiddle.
#include "tools/midi/Tunes.h"

namespace midi {

TuneSpec tuneDrowsyMaggie()
{
    TuneSpec t;
    t.fileName = "highreel.mid";
    t.caption = "Iers deuntje 3";
    t.title = "Drowsy Maggie (traditional reel)";
    // The metre stays at the default 4/4, so each melody bar holds eight eighths: 8 × 240 = 1920
    // ticks.
    t.quarterNotesPerMinute = 200;
    t.melody = {40, 110, 94, 85};  // violin
    t.chords = {25, 80, 55, 80};   // steel guitar
    t.bass = {32, 100, 78, 80};    // acoustic bass
    t.bassPatterns = {"R/4 r F r"};
    t.chordPatterns = {"r/4 C r C"};

    // No style is given, so the part uses pattern 0, the only one. Its fourth bar shares two
    // chords of 960 ticks each.
    const Part a{"E4/4 B4/8 E4 D5 E4 B4 E4 | E4/4 B4/8 E4 A4 F#4 D4 F#4 |"
                 "E4/4 B4/8 E4 D5 E4 B4 E4 | B4/8 A4 B4 C#5 D5 A4 F#4 D4",
                 "Em | D | Em | Em D"};
    // Eight melody bars, matched by eight chord bars that mostly split two chords per bar.
    const Part b{"D5/4 F#5/8 D5 C#5/4 E5/8 C#5 | D5 E5 F#5 G5 A5 F#5 G5 E5 |"
                 "D5/4 F#5/8 D5 C#5/4 E5/8 C#5 | B4/8 A4 B4 C#5 D5 A4 F#4 A4 |"
                 "D5/4 F#5/8 D5 C#5/4 E5/8 C#5 | D5 E5 F#5 G5 A5 F#5 G5 E5 |"
                 "A5 F#5 G5 E5 F#5 D5 E5 C#5 | B4 A4 B4 C#5 D5 A4 F#4 D4",
                 "D A | D A | D A | Em D | D A | D A | A D | Em D"};
    // One whole-note E4 over a held Em ends the tune after the last B part.
    const Part end{"E4/1", "Em!"};
    t.form = {a, a, b, a, a, b, a, a, b, end};
    return t;
}

} // namespace midi
