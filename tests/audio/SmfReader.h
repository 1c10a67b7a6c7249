#pragma once
// A strict reader of Standard MIDI Files for checking what the writer made:
// it throws on anything a player could stumble over.
#include <cstdint>
#include <vector>

namespace smf {

struct Event {
    uint32_t tick = 0;
    uint8_t status = 0;         // 0xFF for meta events
    uint8_t metaType = 0;
    std::vector<uint8_t> data;  // without status, meta type or length
};

struct Track {
    std::vector<Event> events;
    uint32_t endTick = 0;
};

struct File {
    int format = 0;
    int division = 0;
    std::vector<Track> tracks;

    // Seconds up to the latest end-of-track, following every tempo change.
    double durationSeconds() const;
};

File read(const std::vector<uint8_t>& bytes);

} // namespace smf
