// The Harvest Home, a traditional Irish hornpipe in D, on the tin whistle.
#include "tools/midi/Tunes.h"

namespace midi {

TuneSpec tuneHarvestHome()
{
    TuneSpec t;
    t.fileName = "pipeswed.mid";
    t.caption = "Iers deuntje 2";
    t.title = "The Harvest Home (traditional hornpipe)";
    t.quarterNotesPerMinute = 120;
    // Pairs of eighths are played long-short, as suits a hornpipe.
    t.swing = true;
    t.melody = {78, 100, 90, 85};  // whistle
    t.chords = {25, 80, 55, 80};   // steel guitar
    t.bass = {32, 100, 78, 80};    // acoustic bass
    t.bassPatterns = {"R/4 r F r"};
    t.chordPatterns = {"r/4 C r C"};
    // Two eighths before the first bar, and the band waits for them.
    t.pickup = "A5/8 F#5";

    // Each block ends with '|', so a + close + ending joins into one eight-bar part without an
    // empty bar.
    const std::string a =
        "D5/8 A5 F#5 A5 D5 A5 F#5 A5 | D6 C#6 D6 E6 F#6 D6 A5 F#5 |"
        "E5 A5 C#6 A5 E5 A5 C#6 A5 | E6 G6 F#6 E6 D6 C#6 B5 A5 |";
    const std::string b =
        "A6/8 F#6 D6 F#6 A6/4 G6/8 F#6 | G6 E6 C#6 E6 G6/4 F#6/8 E6 |"
        "F#6 D6 A5 D6 F#6 D6 A5 D6 | G6 F#6 G6 E6 F#6 D6 A5 F#5 |";
    const std::string close =
        "D5/8 A5 F#5 A5 D5 A5 F#5 A5 | D6 C#6 D6 E6 F#6 D6 A5 F#5 | G5 B5 A5 G5 F#5 A5 E5 C#6 |";
    // Both endings are 480 × 3 + 240 × 2 = 1920 ticks. toA closes with the pickup's two notes to
    // lead back into part A, while toB rises into B's opening A6.
    const std::string toA = "D6/4 F#6 D6 A5/8 F#5";
    const std::string toB = "D6/4 F#6 D6 F#6/8 G6";
    const std::string chordsA = "D | G D | A | A7 | D | G D | G A7 | D";
    // The trailing '|' leaves the eighth bar open, so each form entry appends its own final chord,
    // either "D" or the held "D!".
    const std::string chordsB = "D | A7 | D | A7 D | D | G D | G A7 |";
    t.form = {
        {a + close + toA, chordsA},
        {a + close + toB, chordsA},
        {b + close + toB, chordsB + "D"},
        {b + close + "D6/4 F#6 D6/2", chordsB + "D!"},
    };
    return t;
}

} // namespace midi
