#pragma once
// A small writer for Standard MIDI Files: events are collected per track with
// absolute ticks and encoded as delta times when the file is written.
#include <cstdint>
#include <string>
#include <vector>

namespace midi {

class Track {
public:
    void trackName(uint32_t tick, const std::string& name);
    void tempo(uint32_t tick, uint32_t microsecondsPerQuarter);
    // denominator is the note value (4, 8, ...), stored as a power of two.
    void timeSignature(uint32_t tick, int numerator, int denominator);
    void programChange(uint32_t tick, int channel, int program);
    void controlChange(uint32_t tick, int channel, int controller, int value);
    // A note-on at tick and its note-off length ticks later.
    void note(uint32_t tick, uint32_t length, int channel, int key, int velocity);
    // Moves the end of the track past its last event (for a release tail).
    void extendTo(uint32_t tick);

    uint32_t endTick() const { return m_end; }
    bool empty() const { return m_events.empty(); }
    // The whole MTrk chunk, closed by an end-of-track event at endTick().
    std::vector<uint8_t> encode() const;

private:
    struct Event {
        uint32_t tick;
        int order; // at one tick: meta, setup, note-offs, then note-ons
        uint32_t seq;
        std::vector<uint8_t> data;
    };
    void add(uint32_t tick, int order, std::vector<uint8_t> data);

    std::vector<Event> m_events;
    uint32_t m_end = 0;
};

void appendVariableLength(std::vector<uint8_t>& out, uint32_t value);

// Format 0 for a single track, else format 1.
std::vector<uint8_t> writeSmf(const std::vector<Track>& tracks, int ticksPerQuarter);

} // namespace midi
