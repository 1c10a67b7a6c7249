/*
 * Encodes collected events into Standard MIDI File bytes. A Track stores each event with its
 * absolute tick, a priority for events at the same tick, and its insertion number. encode sorts on
 * these three, turns the gaps into variable-length delta times, and closes the MTrk chunk with an
 * end-of-track event at the latest tick seen. writeSmf then writes the MThd header and appends the
 * tracks' chunks in the order given. Channels are checked and data values clamped to MIDI's ranges
 * as events are added.
 */
#include "tools/midi/MidiWriter.h"

#include <algorithm>
#include <stdexcept>

namespace midi {

namespace {

void appendBigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    // Most significant byte first, as the chunk lengths and header fields of a MIDI file require.
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(uint8_t(value >> (8 * i)));
}

uint8_t checkedChannel(int channel)
{
    if (channel < 0 || channel > 15)
        throw std::invalid_argument("MIDI channel out of range");
    return uint8_t(channel);
}

uint8_t data7(int value)
{
    // Data bytes carry only 7 bits, so out-of-range values are clamped rather than masked.
    return uint8_t(std::clamp(value, 0, 127));
}

} // namespace

void appendVariableLength(std::vector<uint8_t>& out, uint32_t value)
{
    // Four 7-bit groups hold at most 28 bits. Groups are written high to low with the top bit set
    // on all but the last, so 200 becomes 0x81 0x48.
    if (value > 0x0FFFFFFF)
        throw std::invalid_argument("delta time too large for a MIDI file");
    uint8_t groups[4];
    int n = 0;
    do {
        groups[n++] = uint8_t(value & 0x7F);
        value >>= 7;
    } while (value);
    while (n-- > 0)
        out.push_back(uint8_t(groups[n] | (n ? 0x80 : 0)));
}

void Track::add(uint32_t tick, int order, std::vector<uint8_t> data)
{
    // The current size becomes seq, which keeps events of equal tick and order in the order they
    // were added.
    m_events.push_back({tick, order, uint32_t(m_events.size()), std::move(data)});
    m_end = std::max(m_end, tick);
}

void Track::trackName(uint32_t tick, const std::string& name)
{
    std::vector<uint8_t> d{0xFF, 0x03};
    appendVariableLength(d, uint32_t(name.size()));
    d.insert(d.end(), name.begin(), name.end());
    add(tick, 0, std::move(d));
}

void Track::tempo(uint32_t tick, uint32_t us)
{
    if (us == 0 || us > 0xFFFFFF)
        throw std::invalid_argument("tempo out of range");
    // The tempo is microseconds per quarter note in three bytes, for example 500000 for 120
    // quarters per minute.
    add(tick, 0, {0xFF, 0x51, 0x03, uint8_t(us >> 16), uint8_t(us >> 8), uint8_t(us)});
}

void Track::timeSignature(uint32_t tick, int numerator, int denominator)
{
    int power = 0;
    // The denominator is stored as its power of two, so 8 gives 3. A value that is not a power of
    // two, including 0, fails the check below.
    while ((1 << power) < denominator)
        ++power;
    if ((1 << power) != denominator || numerator < 1 || numerator > 255)
        throw std::invalid_argument("bad time signature");
    // 24 clocks per metronome click, 8 thirty-seconds per quarter.
    add(tick, 0, {0xFF, 0x58, 0x04, uint8_t(numerator), uint8_t(power), 24, 8});
}

void Track::programChange(uint32_t tick, int channel, int program)
{
    add(tick, 1, {uint8_t(0xC0 | checkedChannel(channel)), data7(program)});
}

void Track::controlChange(uint32_t tick, int channel, int controller, int value)
{
    add(tick, 1, {uint8_t(0xB0 | checkedChannel(channel)), data7(controller), data7(value)});
}

void Track::note(uint32_t tick, uint32_t length, int channel, int key, int velocity)
{
    if (length == 0 || key < 0 || key > 127)
        throw std::invalid_argument("bad note");
    const uint8_t ch = checkedChannel(channel);
    // Velocity is kept at least 1, because a note-on with velocity 0 would act as a note-off.
    add(tick, 3, {uint8_t(0x90 | ch), uint8_t(key), uint8_t(std::clamp(velocity, 1, 127))});
    // A note-off at the same tick as a new note-on sorts first (order 2 before 3), so a key
    // repeated back to back is not cut off by its own release.
    add(tick + length, 2, {uint8_t(0x80 | ch), uint8_t(key), 0x40});
}

void Track::extendTo(uint32_t tick)
{
    m_end = std::max(m_end, tick);
}

std::vector<uint8_t> Track::encode() const
{
    std::vector<const Event*> sorted;
    sorted.reserve(m_events.size());
    for (const Event& e : m_events)
        sorted.push_back(&e);
    std::sort(sorted.begin(), sorted.end(), [](const Event* a, const Event* b) {
        if (a->tick != b->tick)
            return a->tick < b->tick;
        if (a->order != b->order)
            return a->order < b->order;
        return a->seq < b->seq;
    });

    std::vector<uint8_t> body;
    uint32_t now = 0;
    for (const Event* e : sorted) {
        appendVariableLength(body, e->tick - now);
        now = e->tick;
        body.insert(body.end(), e->data.begin(), e->data.end());
    }
    // m_end is never below any event's tick, so this last delta cannot wrap.
    appendVariableLength(body, m_end - now);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    std::vector<uint8_t> chunk{'M', 'T', 'r', 'k'};
    appendBigEndian(chunk, uint32_t(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

std::vector<uint8_t> writeSmf(const std::vector<Track>& tracks, int ticksPerQuarter)
{
    if (tracks.empty() || tracks.size() > 0xFFFF)
        throw std::invalid_argument("a MIDI file needs 1..65535 tracks");
    // A division with its top bit set would mean SMPTE timing, hence the 15-bit limit.
    if (ticksPerQuarter <= 0 || ticksPerQuarter > 0x7FFF)
        throw std::invalid_argument("bad division");
    std::vector<uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6};
    appendBigEndian(out, tracks.size() == 1 ? 0 : 1, 2);
    appendBigEndian(out, uint32_t(tracks.size()), 2);
    appendBigEndian(out, uint32_t(ticksPerQuarter), 2);
    for (const Track& t : tracks) {
        const std::vector<uint8_t> chunk = t.encode();
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

} // namespace midi
