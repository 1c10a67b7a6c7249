// Beethoven's "Ode to Joy" theme (Symphony No. 9) for a small string band:
// once with sustained chords, then with repeated eighths.
#include "tools/midi/Tunes.h"

namespace midi {

TuneSpec tuneOdeToJoy()
{
    TuneSpec t;
    t.fileName = "ballet.mid";
    t.caption = "kleine symfonie";
    t.title = "Ode to Joy (L. van Beethoven)";
    t.quarterNotesPerMinute = 116;
    t.melody = {40, 100, 92, 95};  // violin
    t.chords = {48, 62, 55, 95};   // string ensemble
    t.bass = {42, 80, 75, 90};     // cello
    t.bassPatterns = {"R/2 F/2", "R/4 r F r"};
    t.chordPatterns = {"C/2 C/2", "C/8 C C C C C C C"};

    const std::string a = "F#5/4 F#5 G5 A5 | A5 G5 F#5 E5 | D5 D5 E5 F#5 | F#5/4. E5/8 E5/2 |";
    const std::string a2 = "F#5/4 F#5 G5 A5 | A5 G5 F#5 E5 | D5 D5 E5 F#5 | E5/4. D5/8 D5/2 |";
    const std::string b = "E5/4 E5 F#5 D5 | E5/4 F#5/8 G5 F#5/4 D5 | E5/4 F#5/8 G5 F#5/4 E5 |"
                          "D5/4 E5 A4/2 |";
    const std::string chordsA = "D | D A | D | D A | D | D A | D | A D";
    const std::string chordsB = "A D | A D | A Bm | E7 A | D | D A | D | A D";
    t.form = {
        {a + a2, chordsA, 0},
        {b + a2, chordsB, 0},
        {a + a2, chordsA, 1},
        {b + a2, "A D | A D | A Bm | E7 A | D | D A | D | A D!", 1},
    };
    return t;
}

} // namespace midi
