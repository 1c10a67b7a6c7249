// The opening section of Beethoven's "Für Elise" (A minor) on the piano,
// with its left-hand arpeggios written out.
#include "tools/midi/Tunes.h"

namespace midi {

namespace {

struct Bars {
    std::string right, left;
};

Bars operator+(const Bars& a, const Bars& b)
{
    return {a.right + " | " + b.right, a.left + " | " + b.left};
}

const std::string kRestBar = "r/8*3";
const std::string kA = "A2/16 E3 A3 r/16 r/8";
const std::string kE = "E2/16 E3 G#3 r/16 r/8";

// Bars 1-7 of the theme; its eighth bar differs with where it goes next.
Bars theme()
{
    return Bars{"E5/16 D#5 E5 B4 D5 C5", kRestBar} + Bars{"A4/8 r/16 C4 E4 A4", kA}
           + Bars{"B4/8 r/16 E4 G#4 B4", kE} + Bars{"C5/8 r/16 E4 E5 D#5", kA}
           + Bars{"E5/16 D#5 E5 B4 D5 C5", kRestBar} + Bars{"A4/8 r/16 C4 E4 A4", kA}
           + Bars{"B4/8 r/16 E4 C5 B4", kE};
}

Bars episode()
{
    return Bars{"E5/8. G4/16 F5 E5", "C3/16 G3 C4 r/16 r/8"}
           + Bars{"D5/8. F4/16 E5 D5", "G2/16 G3 B3 r/16 r/8"}
           + Bars{"C5/8. E4/16 D5 C5", kA}
           + Bars{"B4/8 r/16 E4 E5 r/16", "E2/16 E3 r/16 r/16 r/8"}
           + Bars{"r/16 E5 E6 r/16 r/16 D#5", kRestBar}
           + Bars{"E5/16 r/16 r/16 D#5 E5 D#5", kRestBar};
}

Part part(const Bars& b)
{
    Part p;
    p.melody = b.right;
    p.accompaniment = b.left;
    return p;
}

} // namespace

TuneSpec tuneFurElise()
{
    TuneSpec t;
    t.fileName = "furelise2.mid";
    t.caption = "piano-muziek";
    t.title = "Fur Elise (L. van Beethoven)";
    t.meterNumerator = 3;
    t.meterDenominator = 8;
    t.quarterNotesPerMinute = 63; // eighth 126, poco moto
    t.pedalEachBar = true;
    t.melody = {0, 127, 100, 100}; // grand piano
    t.chords = {0, 90, 60, 100};
    t.bass = {0, 120, 84, 100};
    t.pickup = "E5/16 D#5";

    const Bars again = theme() + Bars{"A4/8 r/8 E5/16 D#5", kA};
    const Bars onward = theme() + Bars{"A4/8 r/16 B4 C5 D5", kA};
    const Bars last = theme() + Bars{"A4/4.", "A2/16 E3 A3/4"};
    t.form = {part(again), part(onward), part(episode()),
              part(onward), part(episode()), part(last)};
    return t;
}

} // namespace midi
