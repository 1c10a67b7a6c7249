// The Kesh, a traditional Irish jig in G, on the flute.
#include "tools/midi/Tunes.h"

namespace midi {

TuneSpec tuneKesh()
{
    TuneSpec t;
    t.fileName = "wilucome.mid";
    t.caption = "Iers deuntje 1";
    t.title = "The Kesh (traditional jig)";
    t.meterNumerator = 6;
    t.meterDenominator = 8;
    // A dotted quarter is 1.5 quarters, so 116 dotted quarters a minute is 3 × 116 / 2 = 174
    // quarters.
    t.quarterNotesPerMinute = 3 * 116 / 2.0; // dotted quarter 116
    t.melody = {73, 110, 92, 88};            // flute
    t.chords = {24, 85, 58, 90};             // nylon guitar
    t.bass = {32, 100, 80, 85};              // acoustic bass
    // Two dotted quarters, 720 + 720 = 1440 ticks, fill one 6/8 bar, as parsePattern requires.
    t.bassPatterns = {"R/4. F/4."};
    // The step lengths are 240 + 480 + 240 + 480 = 1440 ticks, one full bar.
    t.chordPatterns = {"r/8 C/4 r/8 C/4"};

    // Seven bars ending in '|'. Each part appends its own eighth bar.
    const std::string a7 =
        "G4/4. G4/8 A4 B4 | A4/4. A4/8 B4 D5 | E5 D5 D5 G5 D5 D5 | E5 D5 B4 D5 B4 A4 |"
        "G4/4. G4/8 A4 B4 | A4/4. A4/8 B4 D5 | E5 D5 D5 G5 D5 B4 |";
    const std::string b7 =
        "B4/8 A4 B4 D5 B4 D5 | E5 G5 E5 D5 B4 A4 | B4 A4 B4 D5 B4 G4 | A4 B4 A4 A4 G4 A4 |"
        "B4 A4 B4 D5 B4 D5 | E5 G5 E5 D5 B4 D5 | G5 F#5 G5 A5 G5 A5 |";
    const Part a{a7 + "A4/8 G4 F#4 G4/4.", "G | D | G | Em D | G | D | C G | D G"};
    const Part b{b7 + "B5/8 G5 F#5 G5/4.", "G | C D | G | D | G | C G | G D | G"};
    // The same as b, except that the last chord is held.
    const Part end{b7 + "B5/8 G5 F#5 G5/4.", "G | C D | G | D | G | C G | G D | G!"};
    t.form = {a, a, b, b, a, a, b, end};
    return t;
}

} // namespace midi
