#pragma once
// Turns a tune written in our notation (melody, chord symbols and an
// accompaniment pattern) into a Standard MIDI File.
#include <cstdint>
#include <string>
#include <vector>

namespace midi {

struct Instrument {
    int program = 0;  // General MIDI program, 0-based
    int volume = 100; // channel volume (controller 7)
    int velocity = 90;
    int gatePercent = 90; // how much of its written length a note sounds
};

struct Part {
    std::string melody;
    std::string chords;
    int style = 0; // index into the tune's patterns
    // Written-out accompaniment for the bass track; replaces the pattern.
    std::string accompaniment;
};

struct TuneSpec {
    std::string fileName;
    std::string caption; // as the music menu shows it
    std::string title;
    int meterNumerator = 4;
    int meterDenominator = 4;
    double quarterNotesPerMinute = 120;
    bool swing = false; // play pairs of eighths long-short, as in a hornpipe
    bool pedalEachBar = false; // piano: pedal each bar that has an accompaniment
    Instrument melody, chords, bass;
    std::vector<std::string> bassPatterns;
    std::vector<std::string> chordPatterns;
    std::string pickup; // melody before the first bar; the band waits
    std::vector<Part> form;
};

uint32_t barTicks(const TuneSpec& tune);
// Throws std::runtime_error naming the tune and part when the notation is off.
std::vector<uint8_t> renderTune(const TuneSpec& tune);
double durationSeconds(const TuneSpec& tune);

} // namespace midi
