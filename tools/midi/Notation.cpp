/*
 * Parses the tune notation into tick-timed structures: melodies and written-out parts into a Voice
 * of notes and rests, chord lines into evenly shared ChordSlots, and accompaniment bars into
 * PatternSteps. Each parser first splits its text with tokens, which makes each bar line its own
 * token and keeps a bracketed chord whole. A note duration then carries over from token to token
 * until a new one is written. Times are in ticks, 1920 to a whole note, and errors throw
 * std::runtime_error naming the token or bar at fault.
 */
#include "tools/midi/Notation.h"

#include <cctype>
#include <stdexcept>

namespace midi {

namespace {

// Notation errors raised here read like "bad pitch: 'Cx4'".
[[noreturn]] void fail(const std::string& what, std::string_view token)
{
    throw std::runtime_error(what + ": '" + std::string(token) + "'");
}

std::vector<std::string> tokens(const std::string& text)
{
    // Bar lines may touch their neighbours; chords keep their inner spaces.
    std::vector<std::string> out;
    std::string current;
    bool inChord = false;
    // Empty runs between separators produce no token, so repeated spaces or a space next to a bar
    // line add nothing.
    auto flush = [&] {
        if (!current.empty())
            out.push_back(current);
        current.clear();
    };
    for (char c : text) {
        // A '|' or space inside brackets stays in the chord token, and the brackets themselves are
        // kept in it too.
        if (c == '[')
            inChord = true;
        if (c == ']')
            inChord = false;
        if (c == '|' && !inChord) {
            flush();
            out.push_back("|");
        } else if (std::isspace(static_cast<unsigned char>(c)) && !inChord) {
            flush();
        } else {
            current += c;
        }
    }
    // An unclosed '[' is reported along with the partial chord gathered so far.
    if (inChord)
        fail("unclosed chord", current);
    flush();
    return out;
}

int pitchClass(char letter)
{
    switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
    }
}

// Reads the duration that follows a note at pos; keeps previous when none.
uint32_t parseDuration(std::string_view token, size_t pos, uint32_t previous)
{
    // With nothing after the pitch, the note reuses the previous duration. That is how 'E4 D5'
    // stay eighths after 'B4/8'.
    if (pos == token.size())
        return previous;
    if (token[pos] != '/')
        fail("expected a duration", token);
    ++pos;
    uint32_t den = 0;
    size_t digits = 0;
    while (pos < token.size() && std::isdigit(static_cast<unsigned char>(token[pos]))) {
        den = den * 10 + uint32_t(token[pos++] - '0');
        ++digits;
    }
    // The divisor must split the whole note exactly: /16 gives 120 ticks, while /7 is refused
    // because 1920 is not a multiple of 7.
    if (digits == 0 || den == 0 || kWholeNote % den != 0)
        fail("bad note value", token);
    uint32_t ticks = kWholeNote / den;
    if (pos < token.size() && token[pos] == '.') {
        // A dot adds half again, so /8. is 240 + 120 = 360. An odd count such as /128 (15 ticks)
        // cannot be halved and is refused.
        if (ticks % 2)
            fail("cannot dot this note value", token);
        ticks += ticks / 2;
        ++pos;
    }
    if (pos < token.size() && token[pos] == '*') {
        ++pos;
        uint32_t times = 0;
        digits = 0;
        while (pos < token.size() && std::isdigit(static_cast<unsigned char>(token[pos]))) {
            times = times * 10 + uint32_t(token[pos++] - '0');
            ++digits;
        }
        if (digits == 0 || times == 0)
            fail("bad multiplier", token);
        // The multiplier applies after the dot: r/8*3 is 3 × 240 = 720 ticks, one bar of 3/8.
        ticks *= times;
    }
    if (pos != token.size())
        fail("trailing characters", token);
    return ticks;
}

// Length of the pitch at the front of text, or 0 when there is none.
size_t pitchLength(std::string_view text)
{
    if (text.empty() || pitchClass(text[0]) < 0)
        return 0;
    size_t pos = 1;
    // Allows one optional accidental, one optional minus sign and a single octave digit, so a
    // pitch is 2 to 4 characters long.
    if (pos < text.size() && (text[pos] == '#' || text[pos] == 'b'))
        ++pos;
    if (pos < text.size() && text[pos] == '-')
        ++pos;
    if (pos >= text.size() || !std::isdigit(static_cast<unsigned char>(text[pos])))
        return 0;
    return pos + 1;
}

void checkBar(uint32_t length, uint32_t barLength, size_t index)
{
    // A barLength of 0 turns the check off. The bar number in the message is 1-based.
    if (barLength && length != barLength)
        throw std::runtime_error("bar " + std::to_string(index + 1) + " lasts "
                                 + std::to_string(length) + " ticks instead of "
                                 + std::to_string(barLength));
}

} // namespace

int parsePitch(std::string_view text)
{
    const size_t n = pitchLength(text);
    if (n == 0 || n != text.size())
        fail("bad pitch", text);
    int pc = pitchClass(text[0]);
    size_t pos = 1;
    // pitchLength has already confirmed the shape, so these index reads stay inside text.
    if (text[pos] == '#')
        ++pc, ++pos;
    else if (text[pos] == 'b')
        --pc, ++pos;
    int octave = 0;
    if (text[pos] == '-')
        octave = -(text[pos + 1] - '0');
    else
        octave = text[pos] - '0';
    // Octave -1 starts at key 0, so C4 is (4 + 1) × 12 = 60 and Bb3 is 4 × 12 + 10 = 58. A flat on
    // C drops the pitch class to -1, so Cb4 is 59. A9 reaches 129 and is refused below.
    const int key = (octave + 1) * 12 + pc;
    if (key < 0 || key > 127)
        fail("pitch out of MIDI range", text);
    return key;
}

Voice parseVoice(const std::string& text, uint32_t barLength)
{
    Voice v;
    // Until the first explicit duration, notes are quarters of 480 ticks.
    uint32_t duration = kTicksPerQuarter;
    uint32_t barStart = 0;
    bool barOpen = false;
    for (const std::string& token : tokens(text)) {
        if (token == "|") {
            // Only a bar that has received notes is checked, so a leading or doubled '|' opens no
            // empty bar.
            if (barOpen) {
                checkBar(v.length - barStart, barLength, v.barStarts.size() - 1);
                barOpen = false;
            }
            continue;
        }
        // A bar starts at its first note, and its start tick is recorded at that point.
        if (!barOpen) {
            barStart = v.length;
            v.barStarts.push_back(barStart);
            barOpen = true;
        }
        NoteEvent e;
        e.start = v.length;
        size_t durationAt = 0;
        // A rest leaves keys empty and reads its duration from the second character.
        if (token[0] == 'r') {
            durationAt = 1;
        } else if (token[0] == '[') {
            // tokens guarantees the closing bracket. The inner text is split again, so each chord
            // pitch goes through parsePitch.
            const size_t close = token.find(']');
            std::string inner = token.substr(1, close - 1);
            for (const std::string& p : tokens(inner))
                e.keys.push_back(parsePitch(p));
            if (e.keys.empty())
                fail("empty chord", token);
            durationAt = close + 1;
        } else {
            durationAt = pitchLength(token);
            if (durationAt == 0)
                fail("bad note", token);
            e.keys.push_back(parsePitch(std::string_view(token).substr(0, durationAt)));
        }
        // Rests and chords update the carried duration just as single notes do.
        duration = parseDuration(token, durationAt, duration);
        e.length = duration;
        v.length += duration;
        v.notes.push_back(std::move(e));
    }
    // The last bar need not end with '|', so it is checked here.
    if (barOpen)
        checkBar(v.length - barStart, barLength, v.barStarts.size() - 1);
    return v;
}

Chord parseChordSymbol(std::string_view text)
{
    Chord c;
    std::string_view rest = text;
    // The hold mark is stripped first, so 'N!' and 'G7!' are both accepted.
    if (!rest.empty() && rest.back() == '!') {
        c.hold = true;
        rest.remove_suffix(1);
    }
    if (rest == "N")
        return c;
    if (rest.empty() || pitchClass(rest[0]) < 0)
        fail("bad chord", text);
    int root = pitchClass(rest[0]);
    rest.remove_prefix(1);
    if (!rest.empty() && rest[0] == '#')
        ++root, rest.remove_prefix(1);
    else if (!rest.empty() && rest[0] == 'b')
        --root, rest.remove_prefix(1);
    // Accidentals wrap around the octave: Cb gives 11 and B# gives 0.
    c.root = (root + 12) % 12;
    // Intervals are semitones above the root. Only the qualities listed here are known, and
    // anything else, such as 'sus4', is refused.
    if (rest.empty())
        c.intervals = {0, 4, 7};
    else if (rest == "m")
        c.intervals = {0, 3, 7};
    else if (rest == "7")
        c.intervals = {0, 4, 7, 10};
    else if (rest == "m7")
        c.intervals = {0, 3, 7, 10};
    else if (rest == "maj7")
        c.intervals = {0, 4, 7, 11};
    else if (rest == "dim")
        c.intervals = {0, 3, 6};
    else
        fail("unknown chord quality", text);
    return c;
}

std::vector<ChordSlot> parseChordLine(const std::string& text, uint32_t barLength, int* bars)
{
    std::vector<ChordSlot> out;
    std::vector<std::string> bar;
    uint32_t barStart = 0;
    int count = 0;
    // Each bar is split into equal shares: a 1920-tick bar holding 'Em D' gives two 960-tick
    // slots, while seven chords would be refused because 1920 is not divisible by 7.
    auto flush = [&] {
        // An empty bar, from two bar lines in a row or a trailing '|', adds no slot and advances
        // neither time nor the bar count.
        if (bar.empty())
            return;
        if (barLength % bar.size())
            throw std::runtime_error("bar " + std::to_string(count + 1)
                                     + " cannot be shared by its chords evenly");
        const uint32_t share = barLength / uint32_t(bar.size());
        for (size_t i = 0; i < bar.size(); ++i)
            out.push_back({barStart + uint32_t(i) * share, share, parseChordSymbol(bar[i])});
        bar.clear();
        barStart += barLength;
        ++count;
    };
    for (const std::string& token : tokens(text)) {
        if (token == "|")
            flush();
        else
            bar.push_back(token);
    }
    flush();
    // bars is optional. When it is given, it receives the number of bars that held chords.
    if (bars)
        *bars = count;
    return out;
}

std::vector<PatternStep> parsePattern(const std::string& text, uint32_t barLength)
{
    std::vector<PatternStep> out;
    uint32_t duration = kTicksPerQuarter;
    uint32_t at = 0;
    for (const std::string& token : tokens(text)) {
        const char what = token[0];
        // Bar lines are refused because a pattern is exactly one bar. The step letter is the
        // token's first character.
        if (token == "|" || std::string_view("RFAOCr").find(what) == std::string_view::npos)
            fail("bad pattern step", token);
        // Durations carry over as in melodies, so 'R/8 r C' makes three eighth-note steps.
        duration = parseDuration(token, 1, duration);
        out.push_back({what, at, duration});
        at += duration;
    }
    // The steps must fill the bar exactly: 'R/4. F/4.' is 720 + 720 = 1440 ticks, one 6/8 bar.
    if (at != barLength)
        throw std::runtime_error("pattern '" + text + "' does not fill its bar");
    return out;
}

} // namespace midi
