/*
 * Parses a whole Standard MIDI File held in memory into a File of Tracks of Events, and throws
 * std::runtime_error on any deviation. read checks the header, then gives each track chunk its own
 * bounded Cursor and hands it to readTrack. readTrack walks delta-timed events up to the
 * end-of-track meta event. Cursor throws rather than read past its end, so a length field that
 * lies shows up as an exception. durationSeconds works on the parsed tracks afterwards and merges
 * the tempo meta events of all of them.
 */
#include "SmfReader.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace smf {

namespace {

// Reads forward through bytes [begin, end) of a buffer it does not own, so the vector must outlive
// it.
class Cursor {
public:
    Cursor(const std::vector<uint8_t>& b, size_t begin, size_t end) : m_b(b), m_pos(begin), m_end(end) {}

    uint8_t byte()
    {
        if (m_pos >= m_end)
            throw std::runtime_error("read past the end of a chunk");
        return m_b[m_pos++];
    }
    // Reads a big-endian unsigned number of n bytes; for example, 00 06 read with n = 2 gives 6.
    uint32_t big(int n)
    {
        uint32_t v = 0;
        while (n--)
            v = (v << 8) | byte();
        return v;
    }
    // Takes seven bits per byte, and a set high bit means more bytes follow: 81 00 gives (1 << 7)
    // | 0 = 128.
    uint32_t varLength()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const uint8_t b = byte();
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return v;
        }
        throw std::runtime_error("variable-length number longer than four bytes");
    }
    bool atEnd() const { return m_pos == m_end; }
    size_t pos() const { return m_pos; }

private:
    const std::vector<uint8_t>& m_b;
    size_t m_pos, m_end;
};

// Gives the number of data bytes after a channel status; the high nibble picks the kind.
int dataBytes(uint8_t status)
{
    switch (status & 0xF0) {
    case 0xC0:
    case 0xD0:
        return 1;
    default:
        return 2;
    }
}

Track readTrack(Cursor& c)
{
    Track t;
    uint32_t tick = 0;
    // Holds the last channel status for running status, and stays 0 until one has been seen.
    uint8_t running = 0;
    for (;;) {
        tick += c.varLength();
        Event e;
        e.tick = tick;
        uint8_t status = c.byte();
        if (status == 0xFF) {
            e.status = 0xFF;
            e.metaType = c.byte();
            const uint32_t n = c.varLength();
            for (uint32_t i = 0; i < n; ++i)
                e.data.push_back(c.byte());
            t.events.push_back(e);
            // End-of-track must be the chunk's last bytes, so the declared track length has to
            // match exactly.
            if (e.metaType == 0x2F) {
                if (n != 0)
                    throw std::runtime_error("end-of-track with data");
                if (!c.atEnd())
                    throw std::runtime_error("bytes after end-of-track");
                t.endTick = tick;
                return t;
            }
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            e.status = status;
            const uint32_t n = c.varLength();
            for (uint32_t i = 0; i < n; ++i)
                e.data.push_back(c.byte());
            t.events.push_back(e);
            continue;
        }
        // A byte without its high bit reuses the running status and is already the first data
        // byte, so the loop below reads one byte fewer.
        if (!(status & 0x80)) {
            if (!running)
                throw std::runtime_error("data byte without a status");
            e.data.push_back(status);
            status = running;
        } else {
            running = status;
        }
        e.status = status;
        while (int(e.data.size()) < dataBytes(status)) {
            const uint8_t d = c.byte();
            if (d & 0x80)
                throw std::runtime_error("status byte where data was due");
            e.data.push_back(d);
        }
        t.events.push_back(e);
    }
}

} // namespace

File read(const std::vector<uint8_t>& bytes)
{
    Cursor head(bytes, 0, bytes.size());
    // The length is read only when the tag matches, since || stops early.
    if (head.big(4) != 0x4D546864 || head.big(4) != 6)
        throw std::runtime_error("no MThd header of six bytes");
    File f;
    f.format = int(head.big(2));
    const uint32_t count = head.big(2);
    f.division = int(head.big(2));
    // Format 0 must hold exactly one track.
    if (f.format > 1 || (f.format == 0 && count != 1))
        throw std::runtime_error("unexpected format");
    if (f.division <= 0 || f.division & 0x8000)
        throw std::runtime_error("not a ticks-per-quarter division");
    size_t pos = head.pos();
    for (uint32_t i = 0; i < count; ++i) {
        Cursor chunk(bytes, pos, bytes.size());
        if (chunk.big(4) != 0x4D54726B)
            throw std::runtime_error("track " + std::to_string(i) + " is not an MTrk chunk");
        const uint32_t length = chunk.big(4);
        const size_t begin = chunk.pos();
        // This is checked before body is built, so a too-large length gives this message rather
        // than a read error from inside the track.
        if (begin + length > bytes.size())
            throw std::runtime_error("track " + std::to_string(i) + " runs past the file");
        Cursor body(bytes, begin, begin + length);
        f.tracks.push_back(readTrack(body));
        pos = begin + length;
    }
    if (pos != bytes.size())
        throw std::runtime_error("bytes after the last track");
    return f;
}

double File::durationSeconds() const
{
    // Maps each tick to microseconds per quarter note, and 500000 applies from tick 0 until a
    // tempo event replaces it. A tempo event at the same tick in a later track overwrites an
    // earlier one.
    std::map<uint32_t, uint32_t> tempo{{0, 500000}};
    uint32_t end = 0;
    for (const Track& t : tracks) {
        end = std::max(end, t.endTick);
        for (const Event& e : t.events)
            if (e.status == 0xFF && e.metaType == 0x51 && e.data.size() == 3)
                tempo[e.tick] = uint32_t(e.data[0]) << 16 | uint32_t(e.data[1]) << 8 | e.data[2];
    }
    double seconds = 0;
    // Each tempo lasts until the next change or the end. For example, with division 480, end 960
    // and no tempo events: 960 / 480 * 500000 / 1e6 = 1 second.
    for (auto it = tempo.begin(); it != tempo.end() && it->first < end; ++it) {
        const auto next = std::next(it);
        const uint32_t until = next == tempo.end() ? end : std::min(end, next->first);
        seconds += double(until - it->first) / division * it->second / 1e6;
    }
    return seconds;
}

} // namespace smf
