/*
 * Turns a TuneSpec into the bytes of a Standard MIDI File. renderTune builds a Band holding a
 * conductor track and one track each for melody, chords and bass. It walks the pickup and each
 * part of the form in turn, adding the melody and any left hand with addMelody and the chord
 * accompaniment with addPattern, all offset by the running tick position, with optional sustain
 * pedalling each bar. Band::finish pads the end and keeps the conductor and the used tracks for
 * writeSmf. durationSeconds sums the same lengths without rendering.
 */
#include "tools/midi/Arranger.h"

#include "tools/midi/MidiWriter.h"
#include "tools/midi/Notation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace midi {

namespace {

// Each channel is its track number minus one, as channel() computes.
constexpr int kMelodyChannel = 0;
constexpr int kChordChannel = 1;
constexpr int kBassChannel = 2;

// The lowest key of a pitch class at or above floor.
int keyAtOrAbove(int pitchClass, int floor)
{
    // The result lies in floor to floor + 11: with floor 40, pitch class 4 gives 40, and pitch
    // class 2 first gives 38, which is below the floor, so it becomes 50.
    int key = floor - ((floor % 12) - pitchClass + 12) % 12;
    if (key < floor)
        key += 12;
    return key;
}

uint32_t beatTicks(const TuneSpec& t)
{
    // One metre unit is a whole note divided by the denominator; in 6/8 or 9/8 the beat is three
    // eighths.
    const uint32_t unit = kWholeNote / uint32_t(t.meterDenominator);
    // Compound metres (6/8, 9/8) are felt in dotted quarters.
    if (t.meterDenominator == 8 && t.meterNumerator % 3 == 0)
        return 3 * unit;
    return unit;
}

uint32_t swingTick(uint32_t tick)
{
    // The first eighth of each quarter takes two thirds of it.
    const uint32_t q = kTicksPerQuarter, half = q / 2;
    const uint32_t base = tick - tick % q, pos = tick % q;
    // The first half of a quarter is stretched to two thirds and the second half squeezed into the
    // last third; the midpoint moves to 2q/3, while 0 and q stay put, and integer division rounds
    // down.
    const uint32_t swung = pos <= half ? pos * (2 * q / 3) / half
                                       : 2 * q / 3 + (pos - half) * (q / 3) / half;
    return base + swung;
}

class Band {
public:
    explicit Band(const TuneSpec& t) : m_tune(t)
    {
        // Track 0 is the conductor with name, metre and tempo; tracks 1 to 3 are melody, chords
        // and bass.
        m_tracks.resize(4);
        m_tracks[0].trackName(0, t.title);
        m_tracks[0].timeSignature(0, t.meterNumerator, t.meterDenominator);
        // MIDI tempo is microseconds per quarter: 120 quarters a minute gives 500000.
        m_tracks[0].tempo(0, uint32_t(std::lround(60'000'000.0 / t.quarterNotesPerMinute)));
        setUp(m_tracks[1], kMelodyChannel, t.melody, "melody");
        setUp(m_tracks[2], kChordChannel, t.chords, "chords");
        setUp(m_tracks[3], kBassChannel, t.bass, "bass");
    }

    void play(int track, uint32_t start, uint32_t length, int key, int velocity)
    {
        const Instrument& ins = instrument(track);
        // The gate percent shortens the sounding part, never below one tick: a length of 480 at 90
        // percent sounds 432.
        uint32_t end = start + std::max<uint32_t>(1, length * uint32_t(ins.gatePercent) / 100);
        if (m_tune.swing) {
            start = swingTick(start);
            // After swinging, the end is kept at least one tick after the start.
            end = std::max(start + 1, swingTick(end));
        }
        m_tracks[size_t(track)].note(start, end - start, channel(track), key, velocity);
        // Only marked tracks are written by finish.
        m_used[size_t(track)] = true;
    }

    int accent(uint32_t start, uint32_t barStart) const
    {
        const uint32_t inBar = start - barStart;
        // The bar's first note gets +10 velocity and other beat starts +4; in 6/8 only the two
        // dotted-quarter points count as beats.
        if (inBar == 0)
            return 10;
        return inBar % beatTicks(m_tune) == 0 ? 4 : 0;
    }

    void pedal(uint32_t barStart, bool press)
    {
        // Lift at the bar line, press again just after the new notes start.
        for (int track : {1, 3}) {
            // Controller 64 is the sustain pedal, on the melody and bass tracks only; pressing 10
            // ticks late keeps the old bar's notes out of the new pedal.
            m_tracks[size_t(track)].controlChange(barStart, channel(track), 64, 0);
            if (press)
                m_tracks[size_t(track)].controlChange(barStart + 10, channel(track), 64, 127);
        }
    }

    std::vector<uint8_t> finish(uint32_t end)
    {
        // A beat of silence lets the last notes ring out.
        end += kTicksPerQuarter;
        std::vector<Track> used;
        for (size_t i = 0; i < m_tracks.size(); ++i) {
            // The conductor is always kept, and every kept track is extended to the same end tick.
            if (i == 0 || m_used[i]) {
                m_tracks[i].extendTo(end);
                used.push_back(m_tracks[i]);
            }
        }
        return writeSmf(used, int(kTicksPerQuarter));
    }

    const Instrument& instrument(int track) const
    {
        // Any track other than 1 or 2 gets the bass settings.
        return track == 1 ? m_tune.melody : track == 2 ? m_tune.chords : m_tune.bass;
    }

private:
    static int channel(int track) { return track - 1; }

    static void setUp(Track& track, int ch, const Instrument& ins, const std::string& name)
    {
        track.trackName(0, name);
        track.programChange(0, ch, ins.program);
        track.controlChange(0, ch, 7, ins.volume);
        track.controlChange(0, ch, 91, 40); // a little room
        // Controllers 7, 91 and 10 set volume, reverb and pan: chords left at 44, bass right at
        // 72, melody centred at 64.
        track.controlChange(0, ch, 10, ch == kChordChannel ? 44 : ch == kBassChannel ? 72 : 64);
    }

    const TuneSpec& m_tune;
    std::vector<Track> m_tracks;
    // The conductor counts as used from the start.
    bool m_used[4] = {true, false, false, false};
};

void addMelody(Band& band, const Voice& v, uint32_t offset, int track)
{
    const int velocity = band.instrument(track).velocity;
    size_t bar = 0;
    for (const NoteEvent& n : v.notes) {
        // Bar starts are taken to be ascending; the index only moves forward as notes advance.
        while (bar + 1 < v.barStarts.size() && v.barStarts[bar + 1] <= n.start)
            ++bar;
        const uint32_t barStart = v.barStarts.empty() ? 0 : v.barStarts[bar];
        for (int key : n.keys)
            band.play(track, offset + n.start, n.length, key, velocity + band.accent(n.start, barStart));
    }
}

void addPattern(Band& band, const TuneSpec& t, const Part& part, const std::vector<ChordSlot>& slots,
                uint32_t offset)
{
    const uint32_t bar = barTicks(t);
    const size_t style = size_t(part.style);
    // The style indexes both pattern lists; a missing one throws, and renderTune adds the file and
    // part to the message.
    if (style >= t.bassPatterns.size() || style >= t.chordPatterns.size())
        throw std::runtime_error("no accompaniment pattern for style " + std::to_string(style));
    const std::vector<PatternStep> bass = parsePattern(t.bassPatterns[style], bar);
    const std::vector<PatternStep> chords = parsePattern(t.chordPatterns[style], bar);
    const int bassVelocity = t.bass.velocity, chordVelocity = t.chords.velocity;

    // Bass roots fall in 40 to 51.
    auto rootKey = [](const Chord& c) { return keyAtOrAbove(c.root, 40); }; // E2..D#3
    const Chord* previous = nullptr;
    bool lastWasRoot = false;
    // Only whole bars covered by the slots are played, rounding down.
    const uint32_t bars = slots.empty() ? 0 : (slots.back().start + slots.back().length) / bar;
    for (uint32_t b = 0; b < bars; ++b) {
        const uint32_t barStart = b * bar;
        // A tick past every slot falls back to the last one.
        auto slotAt = [&](uint32_t tick) -> const ChordSlot& {
            for (const ChordSlot& s : slots)
                if (tick >= s.start && tick < s.start + s.length)
                    return s;
            return slots.back();
        };
        // Held chords sound once over their whole share.
        for (const ChordSlot& s : slots) {
            // A held chord sounds once from its own start for its whole length; root below zero
            // means no chord, and the patterns below skip both.
            if (s.start < barStart || s.start >= barStart + bar || !s.chord.hold || s.chord.root < 0)
                continue;
            band.play(3, offset + s.start, s.length, rootKey(s.chord), bassVelocity);
            for (int i : s.chord.intervals)
                band.play(2, offset + s.start, s.length, keyAtOrAbove((s.chord.root + i) % 12, 55),
                          chordVelocity);
        }
        for (const PatternStep& step : bass) {
            const ChordSlot& s = slotAt(barStart + step.start);
            if (step.what == 'r' || s.chord.root < 0 || s.chord.hold)
                continue;
            // previous carries over bar lines, so 'F' and 'A' give a fifth only while the chord is
            // unchanged since the last bass note; otherwise the root is played.
            const bool changed = !previous || !(*previous == s.chord);
            previous = &s.chord;
            int key = rootKey(s.chord);
            const bool fifth = !changed && (step.what == 'F' || (step.what == 'A' && lastWasRoot));
            lastWasRoot = !fifth;
            if (fifth)
                key = key + 7 > 55 ? key - 5 : key + 7;
            else if (step.what == 'O')
                key += 12;
            band.play(3, offset + barStart + step.start, step.length, key,
                      bassVelocity + band.accent(barStart + step.start, barStart));
        }
        for (const PatternStep& step : chords) {
            const ChordSlot& s = slotAt(barStart + step.start);
            if (step.what == 'r' || s.chord.root < 0 || s.chord.hold)
                continue;
            for (int i : s.chord.intervals)
                band.play(2, offset + barStart + step.start, step.length,
                          keyAtOrAbove((s.chord.root + i) % 12, 55), chordVelocity);
        }
    }
}

std::string where(const TuneSpec& t, size_t part)
{
    return t.fileName + ", part " + std::to_string(part + 1) + ": ";
}

} // namespace

uint32_t barTicks(const TuneSpec& t)
{
    return kWholeNote / uint32_t(t.meterDenominator) * uint32_t(t.meterNumerator);
}

std::vector<uint8_t> renderTune(const TuneSpec& t)
{
    Band band(t);
    const uint32_t bar = barTicks(t);
    uint32_t at = 0;
    if (!t.pickup.empty()) {
        const Voice pickup = parseVoice(t.pickup, 0);
        addMelody(band, pickup, 0, 1);
        at = pickup.length;
    }
    for (size_t i = 0; i < t.form.size(); ++i) {
        const Part& part = t.form[i];
        try {
            const Voice melody = parseVoice(part.melody, bar);
            addMelody(band, melody, at, 1);
            Voice acc;
            if (!part.accompaniment.empty()) {
                acc = parseVoice(part.accompaniment, bar);
                if (acc.length != melody.length)
                    throw std::runtime_error("accompaniment and melody differ in length");
                addMelody(band, acc, at, 3);
            }
            if (!part.chords.empty()) {
                int bars = 0;
                const std::vector<ChordSlot> slots = parseChordLine(part.chords, bar, &bars);
                // The chord line must cover exactly the melody's bars.
                if (uint32_t(bars) * bar != melody.length)
                    throw std::runtime_error("chords cover " + std::to_string(bars) + " bars, melody "
                                             + std::to_string(melody.barStarts.size()));
                addPattern(band, t, part, slots, at);
            }
            if (t.pedalEachBar) {
                // Only the bars with a left hand to carry; runs stay clean.
                for (uint32_t b : melody.barStarts) {
                    // The pedal is pressed again only in bars where the left hand has a sounding
                    // note; without an accompaniment, acc is empty and every bar is only lifted.
                    const bool accompanied = std::any_of(acc.notes.begin(), acc.notes.end(), [&](const NoteEvent& n) {
                        return !n.keys.empty() && n.start >= b && n.start < b + bar;
                    });
                    band.pedal(at + b, accompanied);
                }
            }
            // The next part starts where this melody ends.
            at += melody.length;
        } catch (const std::exception& e) {
            throw std::runtime_error(where(t, i) + e.what());
        }
    }
    return band.finish(at);
}

double durationSeconds(const TuneSpec& t)
{
    uint32_t ticks = t.pickup.empty() ? 0 : parseVoice(t.pickup, 0).length;
    for (const Part& p : t.form)
        ticks += parseVoice(p.melody, barTicks(t)).length;
    // The same quarter of silence finish adds: 8 quarters at 120 a minute plus this one last 4.5
    // seconds.
    ticks += kTicksPerQuarter;
    return ticks / double(kTicksPerQuarter) * 60.0 / t.quarterNotesPerMinute;
}

} // namespace midi
