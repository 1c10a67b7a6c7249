// "Ach du lieber Augustin", the old Viennese folk song, as a Ländler on the
// accordion, with a trio of our own in B flat between its verses.
#include "tools/midi/Tunes.h"

namespace midi {

TuneSpec tuneAugustin()
{
    TuneSpec t;
    t.fileName = "duits.mid";
    t.caption = "even dansen ?";
    t.title = "Ach du lieber Augustin (traditional)";
    t.meterNumerator = 3;
    t.meterDenominator = 4;
    t.quarterNotesPerMinute = 176;
    t.melody = {21, 110, 95, 90};  // accordion
    t.chords = {21, 75, 50, 60};   // accordion, left hand
    t.bass = {58, 90, 85, 70};     // tuba
    t.bassPatterns = {"A/4 r r", "A/4 r A"};
    t.chordPatterns = {"r/4 C C", "r/4 C C"};

    const std::string verse =
        "C5/4. D5/8 C5 Bb4 | A4/4 F4 F4 | G4 C4 C4 | A4 F4 F4 |"
        "C5/4. D5/8 C5 Bb4 | A4/4 F4 F4 | G4 C4 C4 | F4/2. |"
        "G4/4 C4 C4 | A4 F4 F4 | G4 C4 C4 | A4 F4 F4 |"
        "C5/4. D5/8 C5 Bb4 | A4/4 F4 F4 | G4 C4 C4 | F4/2.";
    const std::string verseChords =
        "F | F | C7 | F | F | F | C7 | F | C7 | F | C7 | F | F | F | C7 | F";
    const std::string trio =
        "D5/4 F5 D5 | C5/2 A4/4 | C5/4 Eb5 C5 | Bb4/2. |"
        "D5/4 F5 D5 | Eb5/4 G5 Eb5 | D5/4 C5 A4 | Bb4/2 r/4 |"
        "F5/4 G5/8 F5 Eb5/4 | D5/4 F5 Bb4 | C5/4 D5/8 C5 Bb4/4 | A4/2 F4/4 |"
        "D5/4 F5 D5 | Eb5/4 G5 Eb5 | D5/4 C5 A4 | Bb4/2.";
    const std::string trioChords =
        "Bb | F7 | F7 | Bb | Bb | Eb | F7 | Bb | F7 | Bb | F7 | F | Bb | Eb | F7 | Bb";
    t.form = {
        {verse, verseChords, 0},
        {verse, verseChords, 1},
        {trio, trioChords, 0},
        {verse, "F | F | C7 | F | F | F | C7 | F | C7 | F | C7 | F | F | F | C7 | F!", 0},
    };
    return t;
}

} // namespace midi
