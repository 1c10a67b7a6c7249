// The MIDI writer, our tune notation and the seven generated tunes.
#include "SmfReader.h"
#include "tools/midi/Arranger.h"
#include "tools/midi/MidiWriter.h"
#include "tools/midi/Notation.h"
#include "tools/midi/Tunes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

namespace midi {
// Names the tune in test output instead of dumping its bytes.
void PrintTo(const TuneSpec& tune, std::ostream* os)
{
    *os << tune.fileName;
}
} // namespace midi

namespace {

TEST(AudioMidiWriter, WritesTheExactBytesOfASmallFile)
{
    midi::Track t;
    t.tempo(0, 500000);
    t.note(0, 480, 0, 60, 100);
    t.note(480, 200, 0, 62, 90); // starts as the first ends: off comes first
    // Pads the track to tick 1000, so after the second note ends at 680 the end-of-track event
    // waits 320 ticks.
    t.extendTo(1000);
    const std::vector<uint8_t> expected{
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0,
        'M', 'T', 'r', 'k', 0, 0, 0, 30,
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,
        0x00, 0x90, 60, 100,
        0x83, 0x60, 0x80, 60, 0x40,  // 480 = 0x83 0x60
        0x00, 0x90, 62, 90,
        0x81, 0x48, 0x80, 62, 0x40,  // 200 = 0x81 0x48
        0x82, 0x40, 0xFF, 0x2F, 0x00 // 320 ticks of tail
    };
    // One track at 480 ticks per quarter. The whole file must match byte for byte, including the
    // note-off that comes before the next note-on at tick 480.
    EXPECT_EQ(midi::writeSmf({t}, 480), expected);
}

TEST(AudioMidiWriter, EncodesVariableLengthNumbersAtTheirBoundaries)
{
    // MIDI variable-length numbers carry seven bits per byte, with the high bit set on every byte
    // but the last; these values sit on each side of a change in byte count.
    const std::vector<std::pair<uint32_t, std::vector<uint8_t>>> cases{
        {0, {0x00}},
        {0x7F, {0x7F}},
        {0x80, {0x81, 0x00}},
        {0x3FFF, {0xFF, 0x7F}},
        {0x4000, {0x81, 0x80, 0x00}},
        {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const auto& [value, bytes] : cases) {
        std::vector<uint8_t> out;
        midi::appendVariableLength(out, value);
        EXPECT_EQ(out, bytes) << value;
    }
    std::vector<uint8_t> out;
    // 0x0FFFFFFF is the largest value four bytes can hold; the next value up is rejected instead
    // of being written as a fifth byte.
    EXPECT_THROW(midi::appendVariableLength(out, 0x10000000), std::invalid_argument);
}

TEST(AudioMidiNotation, ReadsPitches)
{
    // Octaves count from C-1 = 0, so C4 = 60 and G9 = 127 is the top key. Accidentals may cross an
    // octave, as Cb4 = 59 and B#3 = 60 show.
    const std::vector<std::pair<const char*, int>> good{
        {"C4", 60}, {"A4", 69}, {"F#5", 78}, {"Bb3", 58}, {"Cb4", 59}, {"B#3", 60}, {"C-1", 0}, {"G9", 127}};
    for (const auto& [text, key] : good)
        EXPECT_EQ(midi::parsePitch(text), key) << text;
    // Rejected in turn: an unknown letter, a missing octave, a missing octave after a sharp, lower
    // case, a key above 127, trailing text and empty input.
    for (const char* bad : {"H4", "C", "C#", "c4", "G#9", "C4x", ""})
        EXPECT_THROW(midi::parsePitch(bad), std::runtime_error) << bad;
}

TEST(AudioMidiNotation, KeepsDurationsAndChecksEveryBar)
{
    // A quarter is 480 ticks and the bar is 1440. The first bar fills as 360 + 120 + 480 + 480,
    // where "*2" doubles the rest's eighth into one 480-tick rest.
    const midi::Voice v = midi::parseVoice("E5/8. D#5/16 [C4 E4]/4 r/8*2 | G4/4. A4", 1440);
    ASSERT_EQ(v.notes.size(), 6u);
    EXPECT_EQ(v.notes[1].length, 120u);
    EXPECT_EQ(v.notes[2].keys, (std::vector<int>{60, 64}));
    EXPECT_TRUE(v.notes[3].keys.empty());
    EXPECT_EQ(v.notes[3].length, 480u);
    // The G opens the second bar at 1440 and lasts 720, so the bare A starts at 2160 and takes the
    // G's duration.
    EXPECT_EQ(v.notes[5].start, 2160u);
    EXPECT_EQ(v.notes[5].length, 720u); // keeps the dotted quarter of the G
    EXPECT_EQ(v.barStarts, (std::vector<uint32_t>{0, 1440}));
    EXPECT_EQ(v.length, 2880u);

    // Each is rejected: a short bar, two halves that overrun the 1440-tick bar, a divisor of 3, a
    // double dot, an unclosed chord and an unknown pitch.
    for (const char* bad : {"C4/4. | C4/2", "C4/2 D4/2", "C4/3", "C4/4..", "[C4 E4/4", "x/4"})
        EXPECT_THROW(midi::parseVoice(bad, 1440), std::runtime_error) << bad;
}

TEST(AudioMidiArranger, PlaysRootsFifthsAndSwing)
{
    midi::TuneSpec t;
    t.fileName = "test.mid";
    // Two beats of 480 ticks make each bar 960 ticks long, so the chords change at ticks 0, 960
    // and 1920.
    t.meterNumerator = 2;
    t.bassPatterns = {"A/4 r/4"};
    t.chordPatterns = {"r/4 C/4"};
    t.swing = true;
    t.bass.gatePercent = 100;
    t.form = {{"C5/8 D5 E5/4 | C5/2 | C5/2", "C | C | G7", 0, ""}};
    // The tune is rendered to bytes and then parsed by the test's own reader, so the checks cover
    // the written file itself.
    const smf::File f = smf::read(midi::renderTune(t));

    // As this test reads them, channel 0 carries the melody, 1 the chords and 2 the bass. A
    // note-on with velocity 0 means note-off in MIDI, so it is skipped.
    std::map<int, std::vector<std::pair<uint32_t, int>>> onsets; // channel -> (tick, key)
    for (const smf::Track& track : f.tracks)
        for (const smf::Event& e : track.events)
            if ((e.status & 0xF0) == 0x90 && e.data[1] > 0)
                onsets[e.status & 0x0F].push_back({e.tick, e.data[0]});
    // C root, its fifth while C stays, then the root of G7 on the change.
    EXPECT_EQ(onsets[2], (std::vector<std::pair<uint32_t, int>>{{0, 48}, {960, 55}, {1920, 43}}));
    // The second eighth of a beat starts two thirds into it.
    ASSERT_GE(onsets[0].size(), 2u);
    // Swing moves the second eighth from tick 240 to 320, two thirds of a 480-tick beat; key 74 is
    // D5.
    EXPECT_EQ(onsets[0][1], (std::pair<uint32_t, int>{320, 74}));
    std::set<int> chordKeys;
    // Tick 2400 is the G7 bar's start at 1920 plus one beat, where the chord pattern's rest ends.
    for (const auto& [tick, key] : onsets[1])
        if (tick == 2400)
            chordKeys.insert(key);
    EXPECT_EQ(chordKeys, (std::set<int>{55, 59, 62, 65})); // G7 from G3 up
}

// Every generated tune read back by a strict reader.
class AudioTunes : public ::testing::TestWithParam<midi::TuneSpec> {};

TEST_P(AudioTunes, IsAValidSmfOfAboutAMinute)
{
    const midi::TuneSpec& tune = GetParam();
    std::vector<uint8_t> bytes;
    ASSERT_NO_THROW(bytes = midi::renderTune(tune));
    smf::File f;
    ASSERT_NO_THROW(f = smf::read(bytes)) << tune.fileName;
    EXPECT_EQ(f.format, 1);
    EXPECT_EQ(f.division, 480);

    bool tempo = false;
    std::set<int> programs, channelsWithNotes;
    // Open notes per channel and key: each note-on adds one and each note-off takes one away.
    std::map<std::pair<int, int>, int> sounding;
    for (const smf::Track& track : f.tracks) {
        for (const smf::Event& e : track.events) {
            const int kind = e.status & 0xF0, ch = e.status & 0x0F;
            if (e.status == 0xFF && e.metaType == 0x51)
                tempo = true;
            if (kind == 0xC0)
                programs.insert(e.data[0]);
            if (kind == 0x90 && e.data[1] > 0) {
                ++sounding[{ch, e.data[0]}];
                channelsWithNotes.insert(ch);
            } else if (kind == 0x80 || (kind == 0x90 && e.data[1] == 0)) {
                // The post-decrement yields the count from before this off, so 0 means no note was
                // sounding. The entry then drops below zero, and the check after the loops fails
                // as well.
                const int open = sounding[{ch, e.data[0]}]--;
                EXPECT_GT(open, 0) << "note-off without a note";
            }
        }
    }
    for (const auto& [note, count] : sounding)
        EXPECT_EQ(count, 0) << "note " << note.second << " left sounding on channel " << note.first;
    EXPECT_TRUE(tempo);
    // The melody's program number must appear in at least one program change.
    EXPECT_TRUE(programs.count(tune.melody.program));
    EXPECT_TRUE(channelsWithNotes.count(0)) << "no melody";
    EXPECT_GE(channelsWithNotes.size(), 2u) << "no accompaniment";

    const double seconds = f.durationSeconds();
    EXPECT_GE(seconds, 50.0);
    EXPECT_LE(seconds, 80.0);
    // The length read from the file must match the arranger's own computed length to within a
    // hundredth of a second.
    EXPECT_NEAR(seconds, midi::durationSeconds(tune), 0.01);
}

INSTANTIATE_TEST_SUITE_P(All, AudioTunes, ::testing::ValuesIn(midi::allTunes()),
                         [](const auto& info) {
                             std::string name = info.param.fileName;
                             // Names each case after the file name up to its first dot, so
                             // "wilucome.mid" runs as the case "wilucome".
                             return name.substr(0, name.find('.'));
                         });

TEST(AudioTunesMenu, HasTheSevenFilesAndCaptions)
{
    const std::vector<std::pair<std::string, std::string>> expected{
        {"wilucome.mid", "Iers deuntje 1"}, {"ballet.mid", "kleine symfonie"},
        {"highreel.mid", "Iers deuntje 3"}, {"furelise2.mid", "piano-muziek"},
        {"duits.mid", "even dansen ?"},     {"singingrain.mid", "regendansje"},
        {"pipeswed.mid", "Iers deuntje 2"}};
    std::vector<std::pair<std::string, std::string>> actual;
    for (const midi::TuneSpec& t : midi::allTunes())
        actual.push_back({t.fileName, t.caption});
    // Compared as a vector, so the menu order is checked together with the names and captions.
    EXPECT_EQ(actual, expected);
}

} // namespace
