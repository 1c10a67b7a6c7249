#pragma once
// The compact text notation our tunes are written in.
//
//   notes    E5/16 D#5 Bb4/8. [C4 E4 G4]/4 r/8*3 |
//
// A pitch is a letter, an optional # or b and an octave (C4 = key 60). A
// duration is /N of a whole note, an optional dot and an optional *M; a note
// without one keeps the previous duration. r is a rest, [..] a chord, | a
// bar line; every bar must fill the metre exactly, which catches slips.
//
//   chords   G | D7 | Em D | G!
//
// One bar per | with one or more chord symbols sharing it evenly; N is no
// chord and a trailing ! holds the chord for its whole share (for endings).
//
//   pattern  R/8 r C F r C
//
// The accompaniment of one bar: R bass root, F bass fifth (the root again
// right after a chord change), A root and fifth by turns while the chord
// stays, O root an octave up, C the chord, r rest.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace midi {

constexpr uint32_t kTicksPerQuarter = 480;
constexpr uint32_t kWholeNote = 4 * kTicksPerQuarter;

struct NoteEvent {
    uint32_t start = 0;
    uint32_t length = 0;
    std::vector<int> keys; // empty for a rest
};

struct Voice {
    std::vector<NoteEvent> notes; // rests included
    std::vector<uint32_t> barStarts;
    uint32_t length = 0;
};

// MIDI key of a pitch such as "C4", "F#5" or "Bb3"; throws on bad input.
int parsePitch(std::string_view text);

// barLength 0 accepts bars of any length (for a pick-up).
Voice parseVoice(const std::string& text, uint32_t barLength);

struct Chord {
    int root = -1; // pitch class; -1 for no chord
    std::vector<int> intervals;
    bool hold = false;
    bool operator==(const Chord&) const = default;
};

struct ChordSlot {
    uint32_t start = 0;
    uint32_t length = 0;
    Chord chord;
};

Chord parseChordSymbol(std::string_view text);
std::vector<ChordSlot> parseChordLine(const std::string& text, uint32_t barLength, int* bars = nullptr);

struct PatternStep {
    char what = 'r';
    uint32_t start = 0;
    uint32_t length = 0;
};

std::vector<PatternStep> parsePattern(const std::string& text, uint32_t barLength);

} // namespace midi
