// Writer and player together: what we draw must come back where we drew it,
// and no broken file may crash or hang the player.
#include "platform/pictures/WmfPlayer.h"
#include "tools/wmf/WmfWriter.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <random>
#include <vector>

using wmf::WmfWriter;

namespace {

// One record as walked by records(): where it starts in the file, its function word, and each
// parameter word read as signed.
struct ParsedRecord {
    size_t offset;
    quint16 function;
    std::vector<qint16> params;
};

// Reads a little-endian 16-bit value, so bytes 0x34 0x12 give 0x1234. The caller must keep at + 1
// inside the array.
quint16 word(const QByteArray& b, size_t at)
{
    return quint16(uchar(b[qsizetype(at)]) | (uchar(b[qsizetype(at + 1)]) << 8));
}

quint32 dword(const QByteArray& b, size_t at)
{
    // Low word first: the four bytes D7 CD C6 9A give 0x9AC6CDD7.
    return word(b, at) | (quint32(word(b, at + 2)) << 16);
}

void setWord(QByteArray& b, size_t at, quint16 v)
{
    // Writes in the same byte order word() reads, so a value round-trips.
    b[qsizetype(at)] = char(v & 0xFF);
    b[qsizetype(at + 1)] = char(v >> 8);
}

void setDword(QByteArray& b, size_t at, quint32 v)
{
    setWord(b, at, quint16(v & 0xFFFF));
    setWord(b, at + 2, quint16(v >> 16));
}

// Walks the records of a well-formed placeable file.
std::vector<ParsedRecord> records(const QByteArray& b)
{
    std::vector<ParsedRecord> out;
    // Records start after the 22-byte placeable header and the 18-byte standard header. This is
    // why the walker only fits placeable files.
    size_t at = 22 + 18;
    while (at + 6 <= size_t(b.size())) {
        const quint32 words = dword(b, at);
        // Each record's first dword is its length in 16-bit words, including the three words of
        // length and function. Anything under 3, or a record running past the end, stops the walk
        // without reporting an error.
        if (words < 3 || at + words * 2 > size_t(b.size()))
            break;
        // The function sits at byte 4 of a record. Parameters start at word 3, so a 5-word record
        // yields two parameters.
        ParsedRecord r{at, word(b, at + 4), {}};
        for (size_t i = 3; i < words; ++i)
            r.params.push_back(qint16(word(b, at + i * 2)));
        out.push_back(r);
        // Lengths are in words, so the step in bytes is double.
        at += words * 2;
    }
    return out;
}

// Shorthands that let pixel checks compare two QRgb values, alpha included.
QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y); }
QRgb rgb(QColor c) { return c.rgba(); }

// A small picture using every kind of object handling.
QByteArray sampleFile()
{
    // 1440 units on each side. At the writer's default scale this plays as 96 x 96 pixels: red top
    // left, a pen-outlined blue ellipse top right, a hollow triangle, then a green one.
    WmfWriter w(1440, 1440);
    w.noPen();
    w.brush(Qt::red);
    w.rectangle(QRect(0, 0, 720, 720));
    w.pen(Qt::black, 30);
    w.brush(Qt::blue);
    w.ellipse(QRect(720, 0, 720, 720));
    w.noBrush();
    w.polygon({{0, 720}, {720, 720}, {0, 1440}});
    w.brush(Qt::green);
    w.polygon({{720, 1440}, {1440, 720}, {1440, 1440}});
    return w.bytes();
}

} // namespace

TEST(PicturesWmfWriter, HeadersDescribeTheFile)
{
    // One file serves every header check below. 22 + 18 + 6 is the least a placeable file with
    // just an EOF record can take.
    const QByteArray b = sampleFile();
    ASSERT_GE(b.size(), 22 + 18 + 6);
    // The well-known placeable key, followed by left, top, right and bottom at bytes 6 to 12 and
    // units per inch at byte 14.
    EXPECT_EQ(dword(b, 0), 0x9AC6CDD7u);
    EXPECT_EQ(qint16(word(b, 6)), 0);
    EXPECT_EQ(qint16(word(b, 8)), 0);
    EXPECT_EQ(qint16(word(b, 10)), 1440);
    EXPECT_EQ(qint16(word(b, 12)), 1440);
    EXPECT_EQ(word(b, 14), 1440);
    // The checksum at byte 20 is the XOR of the ten words before it.
    quint16 sum = 0;
    for (size_t i = 0; i < 10; ++i)
        sum ^= word(b, i * 2);
    EXPECT_EQ(word(b, 20), sum);

    // Standard header: type, header length in words, version, then at byte 28 the file length in
    // words, counted without the placeable header.
    EXPECT_EQ(word(b, 22), 1);      // memory metafile
    EXPECT_EQ(word(b, 24), 9);      // header words
    EXPECT_EQ(word(b, 26), 0x0300);
    EXPECT_EQ(dword(b, 28) * 2, quint32(b.size() - 22));

    // The walk must reach the writer's last record exactly, or the EOF checks below fail.
    const auto recs = records(b);
    ASSERT_FALSE(recs.empty());
    const ParsedRecord& last = recs.back();
    EXPECT_EQ(last.function, 0); // EOF closes the file exactly
    EXPECT_EQ(last.offset + 6, size_t(b.size()));
    // The header's largest-record field, at byte 34, must equal the longest record actually
    // written, counted in words.
    size_t maxWords = 0;
    for (const auto& r : recs)
        maxWords = std::max(maxWords, r.params.size() + 3);
    EXPECT_EQ(dword(b, 34), maxWords);

    // The set-up records come first: window, transparent background, fill mode.
    ASSERT_GE(recs.size(), 4u);
    // Window origin, window extent (equal to the bounds), background mode 1, then the fill-mode
    // record, in that order.
    EXPECT_EQ(recs[0].function, 0x020B);
    EXPECT_EQ(recs[1].function, 0x020C);
    EXPECT_EQ(recs[1].params, (std::vector<qint16>{1440, 1440}));
    EXPECT_EQ(recs[2].function, 0x0102);
    EXPECT_EQ(recs[2].params, std::vector<qint16>{1});
    EXPECT_EQ(recs[3].function, 0x0106);
}

TEST(PicturesWmfWriter, ObjectsTakeTheLowestFreeSlotAndSelectedOnesSurvive)
{
    // Each pen or brush call creates the new object before deleting the one it replaces. So the
    // new object can't reuse the slot just freed, and the table peaks at three.
    WmfWriter w(100, 100);
    w.pen(Qt::red);     // slot 0
    w.brush(Qt::blue);  // slot 1
    w.pen(Qt::green);   // slot 2, then 0 freed
    w.brush(Qt::white); // slot 0, then 1 freed
    w.brush(Qt::white); // same brush again: nothing written
    w.noPen();          // slot 1, then 2 freed
    const QByteArray b = w.bytes();

    // Select and delete records are logged with their slot number. Create records go to createdAt
    // with the slot a GDI-like table would give them.
    std::vector<std::pair<quint16, int>> ops; // function, slot (-1 for create)
    std::vector<bool> used;
    std::vector<int> createdAt;
    for (const auto& r : records(b)) {
        // Pen and brush creations take the lowest free slot, copying what the player does, so the
        // slots that later records name can be checked.
        if (r.function == 0x02FA || r.function == 0x02FC) {
            auto it = std::find(used.begin(), used.end(), false);
            int slot = int(it - used.begin());
            if (it == used.end()) used.push_back(true); else *it = true;
            createdAt.push_back(slot);
        } else if (r.function == 0x012D) {
            ops.push_back({r.function, r.params.at(0)});
            // A select must name a slot that exists and holds an object.
            ASSERT_TRUE(size_t(r.params[0]) < used.size() && used[size_t(r.params[0])]);
        } else if (r.function == 0x01F0) {
            ops.push_back({r.function, r.params.at(0)});
            ASSERT_TRUE(size_t(r.params[0]) < used.size() && used[size_t(r.params[0])]);
            // A delete frees its slot for the next creation. Deleting a free slot fails the
            // assertion above.
            used[size_t(r.params[0])] = false;
        }
    }
    // Five creations, because the repeated white brush wrote nothing.
    EXPECT_EQ(createdAt, (std::vector<int>{0, 1, 2, 0, 1}));
    const std::vector<std::pair<quint16, int>> expected = {
        {0x012D, 0}, {0x012D, 1},
        {0x012D, 2}, {0x01F0, 0},
        {0x012D, 0}, {0x01F0, 1},
        {0x012D, 1}, {0x01F0, 2},
    };
    EXPECT_EQ(ops, expected);
    // Byte 32 of the header holds the largest number of objects alive at once.
    EXPECT_EQ(word(b, 32), 3); // at most three objects alive at once
}

TEST(PicturesWmfWriter, OutOfRangeValuesArePinnedToSixteenBits)
{
    // The width of 100000 is pinned to 32767. The negative height comes out as a bottom of 1, as
    // checked below.
    WmfWriter w(100000, -5);
    // The rectangle runs from left -40000 and top 10 to right 59999 and bottom 14. Written in
    // reverse order as bottom, right, top, left, that gives 15, 32767, 10, -32768: the bottom is
    // one past the last row, and left and right are pinned.
    w.rectangle(QRect(-40000, 10, 100000, 5));
    w.polygon({});                        // nothing to write
    w.polyline({{70000, -70000}, {1, 2}});
    const QByteArray b = w.bytes();
    EXPECT_EQ(qint16(word(b, 10)), 32767);
    EXPECT_EQ(qint16(word(b, 12)), 1);
    const auto recs = records(b);
    std::vector<ParsedRecord> drawn;
    for (const auto& r : recs)
        if (r.function == 0x041B || r.function == 0x0324 || r.function == 0x0325)
            drawn.push_back(r);
    // Only two drawing records, because the empty polygon is dropped.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].params, (std::vector<qint16>{15, 32767, 10, -32768}));
    EXPECT_EQ(drawn[1].function, 0x0325);
    // The polyline keeps its point count and pins each coordinate on its own: 70000 becomes 32767
    // and -70000 becomes -32768.
    EXPECT_EQ(drawn[1].params, (std::vector<qint16>{2, 32767, -32768, 1, 2}));
}

TEST(PicturesWmfPlayer, PixelSizeComesFromThePlaceableBounds)
{
    // Pixels are units × 96 / units-per-inch. For example, 300 × 96 / 100 gives 288.
    struct Case { int w, h, inch; QSize pixels; };
    // 32767 units at 1 per inch would be over three million pixels. The longer side is capped at
    // 4096, and the other side is scaled with it, so 100 units become 13.
    const Case cases[] = {
        {1440, 720, 1440, {96, 48}},   // 15 twips per pixel
        {300, 150, 100, {288, 144}},
        {32767, 100, 1, {4096, 13}},   // capped, shape kept
    };
    for (const Case& c : cases) {
        WmfWriter w(c.w, c.h, c.inch);
        const QImage image = platform::renderWmf(w.bytes());
        ASSERT_FALSE(image.isNull()) << c.w << "x" << c.h;
        EXPECT_EQ(image.size(), c.pixels) << c.w << "x" << c.h << "@" << c.inch;
        EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    }
}

// Each picture is 1440 x 1440 twips: 96 x 96 pixels, 15 units a pixel.
struct ShapeCase {
    // The shape's name, which also names the test.
    const char* name;
    // Draws the shape into a 1440 x 1440 writer.
    std::function<void(WmfWriter&)> draw;
    // Points given in pixels. Inside points must be exactly the colour; outside points must be
    // fully transparent.
    std::vector<QPoint> inside;
    QColor colour;
    std::vector<QPoint> outside;
};

// Lets gtest print a case by its name rather than by its bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class PicturesWmfShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PicturesWmfShapes, DrawnWhereWrittenAndTransparentElsewhere)
{
    const ShapeCase& c = GetParam();
    WmfWriter w(1440, 1440);
    c.draw(w);
    const QImage image = platform::renderWmf(w.bytes());
    ASSERT_EQ(image.size(), QSize(96, 96));
    for (QPoint p : c.inside)
        EXPECT_EQ(at(image, p.x(), p.y()), rgb(c.colour)) << "inside " << p.x() << "," << p.y();
    for (QPoint p : c.outside)
        EXPECT_EQ(qAlpha(at(image, p.x(), p.y())), 0) << "outside " << p.x() << "," << p.y();
}

// Corner points for pie and chord arcs: the right edge at mid-height, and the top edge at
// mid-width.
const QRect kWhole(0, 0, 1440, 1440);
const QPoint kThreeOClock(1440, 720), kTwelveOClock(720, 0);

INSTANTIATE_TEST_SUITE_P(Shapes, PicturesWmfShapes, ::testing::Values(
    ShapeCase{"rectangle", [](WmfWriter& w) { w.noPen(); w.brush(Qt::red); w.rectangle(QRect(150, 150, 600, 300)); },
              {{30, 20}, {11, 11}, {48, 28}}, Qt::red, {{60, 20}, {30, 35}, {5, 5}}},
    ShapeCase{"ellipse", [](WmfWriter& w) { w.noPen(); w.brush(Qt::blue); w.ellipse(kWhole); },
              {{48, 48}, {48, 3}, {3, 48}}, Qt::blue, {{3, 3}, {92, 92}}},
    ShapeCase{"polygon", [](WmfWriter& w) { w.noPen(); w.brush(Qt::green); w.polygon({{0, 0}, {1440, 0}, {0, 1440}}); },
              {{10, 10}, {80, 5}, {5, 80}}, Qt::green, {{80, 80}, {60, 60}}},
    ShapeCase{"round rectangle", [](WmfWriter& w) { w.noPen(); w.brush(Qt::cyan); w.roundRect(kWhole, 720, 720); },
              {{48, 48}, {48, 1}, {1, 48}}, Qt::cyan, {{1, 1}, {94, 94}}},
    // Counter-clockwise from three o'clock to twelve: the upper right quarter.
    ShapeCase{"pie", [](WmfWriter& w) { w.noPen(); w.brush(Qt::magenta); w.pie(kWhole, kThreeOClock, kTwelveOClock); },
              {{70, 25}, {60, 40}}, Qt::magenta, {{25, 70}, {25, 25}, {70, 70}}},
    ShapeCase{"chord", [](WmfWriter& w) { w.noPen(); w.brush(Qt::yellow); w.chord(kWhole, kThreeOClock, kTwelveOClock); },
              {{80, 20}}, Qt::yellow, {{60, 40}, {25, 70}}},
    ShapeCase{"thick polyline", [](WmfWriter& w) { w.pen(Qt::black, 150); w.polyline({{0, 720}, {1440, 720}}); },
              {{48, 48}, {10, 44}}, Qt::black, {{48, 10}, {48, 85}}},
    ShapeCase{"hollow outline", [](WmfWriter& w) { w.pen(Qt::darkRed, 60); w.noBrush(); w.rectangle(QRect(150, 150, 1140, 1140)); },
              {{10, 48}, {48, 10}}, Qt::darkRed, {{48, 48}, {2, 2}}},
    ShapeCase{"later shape covers earlier", [](WmfWriter& w) {
                  // A red rectangle over the whole picture, then blue over the left half. Point
                  // 20,48 lies in the left half and must show blue.
                  w.noPen(); w.brush(Qt::red); w.rectangle(kWhole);
                  w.brush(Qt::blue); w.rectangle(QRect(0, 0, 720, 1440)); },
              {{20, 48}}, Qt::blue, {}},
    // The yellow brush lands in the slot the first pen left free.
    ShapeCase{"reused slot", [](WmfWriter& w) {
                  // Red pen to slot 0 and blue brush to slot 1. The null pen goes to slot 2 and
                  // frees 0, then the yellow brush takes 0 and frees 1.
                  w.pen(Qt::red); w.brush(Qt::blue); w.noPen(); w.brush(Qt::yellow);
                  w.rectangle(QRect(150, 150, 1140, 1140)); },
              {{48, 48}, {11, 11}}, Qt::yellow, {{5, 5}}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) {
        // gtest accepts only letters and digits in parameter names, so "round rectangle" becomes
        // "roundrectangle".
        std::string n;
        for (const char* p = info.param.name; *p; ++p)
            if (std::isalnum(uchar(*p))) n += *p;
        return n;
    });

TEST(PicturesWmfPlayer, PlainMetafileTakesItsSizeFromTheWindow)
{
    // Cutting the first 22 bytes leaves a plain metafile. Its size then comes from the window
    // extent record, one unit per pixel.
    const QByteArray placeable = sampleFile();
    const QImage image = platform::renderWmf(placeable.mid(22));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(1440, 1440));
    EXPECT_EQ(at(image, 300, 300), rgb(Qt::red));
    EXPECT_EQ(qAlpha(at(image, 300, 1300)), 0);
    EXPECT_TRUE(platform::looksLikeWmf(placeable.mid(22)));
    EXPECT_FALSE(platform::looksLikeWmf("GIF89a"));

    // Without a window extent a plain file has no size at all.
    QByteArray sizeless = placeable.mid(22);
    // The extent record's function word: past the 18-byte header and the 10-byte window origin
    // record, 4 bytes into the record.
    ASSERT_EQ(word(sizeless, 18 + 10 + 4), 0x020C);
    // Removes the whole 5-word extent record, so the file no longer gives a size.
    sizeless.remove(18 + 10, 10);
    EXPECT_TRUE(platform::renderWmf(sizeless).isNull());
}

// Every cut through the file: a cut between records keeps what was drawn
// (the missing EOF is forgiven); a cut anywhere else is a broken file.
TEST(PicturesWmfPlayer, TruncatedFilesAreNullUnlessCutBetweenRecords)
{
    const QByteArray b = sampleFile();
    const QImage full = platform::renderWmf(b);
    ASSERT_FALSE(full.isNull());
    // The end of the headers counts as a boundary: a file with no records gives an empty but valid
    // picture.
    std::vector<size_t> boundaries{40};
    for (const auto& r : records(b))
        boundaries.push_back(r.offset + (r.params.size() + 3) * 2);

    // Cut 0 is never a boundary, and neither is any cut inside a header or a record. Every such
    // cut must give a null image.
    for (qsizetype cut = 0; cut < b.size(); ++cut) {
        const QImage image = platform::renderWmf(b.left(cut));
        const bool between = std::find(boundaries.begin(), boundaries.end(), size_t(cut)) != boundaries.end();
        EXPECT_EQ(image.isNull(), !between) << "cut at " << cut;
    }
    // Without only its EOF the picture is complete.
    EXPECT_EQ(platform::renderWmf(b.left(b.size() - 6)), full);
}

TEST(PicturesWmfPlayer, BrokenFilesGiveNullImages)
{
    const QByteArray good = sampleFile();
    const auto recs = records(good);
    // Byte offset of the first record with that function. Returns 0 and fails the test if there is
    // none.
    auto firstOf = [&](quint16 function) {
        for (const auto& r : recs)
            if (r.function == function) return r.offset;
        ADD_FAILURE() << "no record " << function;
        return size_t(0);
    };
    const size_t firstRecord = recs.front().offset;
    // The first select and the first polygon. Their first parameter, at byte 6, is the object slot
    // and the point count.
    const size_t select = firstOf(0x012D), polygon = firstOf(0x0324);

    struct Case { const char* name; std::function<void(QByteArray&)> spoil; };
    const Case cases[] = {
        {"record size 0", [&](QByteArray& b) { setDword(b, firstRecord, 0); }},
        {"record size 2", [&](QByteArray& b) { setDword(b, firstRecord, 2); }},
        {"huge record size", [&](QByteArray& b) { setDword(b, firstRecord, 0xFFFFFFFF); }},
        {"record past the end", [&](QByteArray& b) { setDword(b, recs.back().offset, 4); }},
        {"bad object index", [&](QByteArray& b) { setWord(b, select + 6, 7); }},
        {"point count past the record", [&](QByteArray& b) { setWord(b, polygon + 6, 1000); }},
        {"point count one too many", [&](QByteArray& b) { setWord(b, polygon + 6, 4); }},
        {"zero units per inch", [&](QByteArray& b) { setWord(b, 14, 0); }},
        {"empty bounds", [&](QByteArray& b) { setWord(b, 10, 0); }},
        {"bounds inside out", [&](QByteArray& b) { setWord(b, 12, quint16(-5)); }},
        {"header size not 9", [&](QByteArray& b) { setWord(b, 24, 10); }},
        {"unknown version", [&](QByteArray& b) { setWord(b, 26, 0x0200); }},
        {"placeable key only", [&](QByteArray& b) { b = b.left(4); }},
        {"empty", [&](QByteArray& b) { b.clear(); }},
        {"deleted twice", [&](QByteArray& b) {
             // A DeleteObject naming a slot that is already free.
             QByteArray rec;
             // Four words: length 4, a delete, slot 5. The sample file never uses more than three
             // slots, so slot 5 is free.
             rec.append("\x04\x00\x00\x00\xF0\x01\x05\x00", 8);
             // Goes right before the EOF record, after every real record.
             b.insert(qsizetype(recs.back().offset), rec);
         }},
    };
    // Each case spoils its own copy of the good file, so only one fault is tested at a time.
    for (const Case& c : cases) {
        QByteArray b = good;
        c.spoil(b);
        EXPECT_TRUE(platform::renderWmf(b).isNull()) << c.name;
    }
}

TEST(PicturesWmfPlayer, UnknownRecordsAreSkippedBySize)
{
    QByteArray b = sampleFile();
    QImage before = platform::renderWmf(b);
    // An unknown function with a few parameters, and a text record we do not draw.
    QByteArray unknown("\x05\x00\x00\x00\x77\x07\x01\x00\x02\x00", 10);
    // Inserted at byte 40, before the first real record: two unknown 5-word records. The picture
    // must match as if they were absent.
    b.insert(40, unknown);
    b.insert(40, unknown);
    EXPECT_EQ(platform::renderWmf(b), before);
}

// Thousands of shapes over the largest picture would take minutes.
TEST(PicturesWmfPlayer, EndlessDrawingIsCutShort)
{
    // At one unit per inch the picture is capped at 4096 x 4096. 5000 full-size fills exceed the
    // player's drawing budget, so the result is null, not slow.
    WmfWriter w(32767, 32767, 1);
    w.brush(Qt::red);
    for (int i = 0; i < 5000; ++i)
        w.rectangle(QRect(0, 0, 32767, 32767));
    EXPECT_TRUE(platform::renderWmf(w.bytes()).isNull());

    // Four such fills stay within the budget, so the cut-off depends on the amount of work, not on
    // the picture's size.
    WmfWriter few(32767, 32767, 1);
    few.brush(Qt::red);
    for (int i = 0; i < 4; ++i)
        few.rectangle(QRect(0, 0, 32767, 32767));
    EXPECT_FALSE(platform::renderWmf(few.bytes()).isNull());
}

TEST(PicturesWmfPlayer, GarbageNeverCrashes)
{
    // A fixed seed makes the 300 inputs the same on every run.
    std::mt19937 random(20240611);
    const QByteArray good = sampleFile();
    for (int i = 0; i < 300; ++i) {
        QByteArray b;
        // A third of the inputs are noise. Of those, even i gets the good file's 40 header bytes
        // in front, to get past the header checks.
        if (i % 3 == 0) {
            // Pure noise, sometimes behind a valid-looking header.
            b.resize(std::uniform_int_distribution<int>(0, 400)(random));
            for (char& ch : b)
                ch = char(random());
            if (i % 2 == 0)
                b.prepend(good.left(40));
        } else {
            // A good file with some bytes changed after the bounds.
            b = good;
            const int flips = std::uniform_int_distribution<int>(1, 8)(random);
            for (int f = 0; f < flips; ++f) {
                // Positions start at 22, so the placeable header, and with it the picture size,
                // stay intact.
                const qsizetype pos = std::uniform_int_distribution<qsizetype>(22, b.size() - 1)(random);
                b[pos] = char(random());
            }
        }
        const QImage image = platform::renderWmf(b);
        if (!image.isNull()) {
            // A file that does play must still respect the pixel cap.
            EXPECT_LE(image.width(), platform::kMaxWmfPixels);
            EXPECT_LE(image.height(), platform::kMaxWmfPixels);
        }
    }
}

namespace {

QByteArray record(quint16 function, const std::vector<int>& params)
{
    // A record length is 3 words plus one word per parameter. Negative parameters wrap to 16 bits,
    // so -1 becomes 0xFFFF.
    QByteArray r(int(6 + 2 * params.size()), '\0');
    setDword(r, 0, quint32(3 + params.size()));
    setWord(r, 4, function);
    for (size_t i = 0; i < params.size(); ++i)
        setWord(r, 6 + 2 * i, quint16(params[i]));
    return r;
}

// Records of our own, written before the EOF record of a writer's file.
QByteArray withRecords(const QByteArray& file, const QByteArray& records)
{
    // The writer's file ends in the 6-byte EOF record, so the new records go right before it.
    return file.left(file.size() - 6) + records + file.right(6);
}

QByteArray points(quint16 function, const std::vector<QPoint>& pts)
{
    // The point count first, then x and y for each point, as polygon and polyline records expect.
    std::vector<int> params{int(pts.size())};
    for (QPoint p : pts) {
        params.push_back(p.x());
        params.push_back(p.y());
    }
    return record(function, params);
}

// A pen (style, width in twips) in slot 0 and a brush in slot 1, selected.
QByteArray penAndBrush(int style, int width, QColor pen, QColor brush)
{
    // The pen takes style, width, an unused word, and its colour as two words: green and red, then
    // blue. A solid brush follows. This assumes an empty table, so the pen lands in slot 0 and the
    // brush in slot 1, each selected after creation.
    return record(0x02FA, {style, width, 0, (pen.green() << 8) | pen.red(), pen.blue()}) + record(0x012D, {0})
        + record(0x02FC, {0, (brush.green() << 8) | brush.red(), brush.blue(), 0}) + record(0x012D, {1});
}

// 15 units per pixel, which matches the 1440 units per inch that WmfWriter(1440, 1440) plays at.
QPointF px(QPoint twips) { return QPointF(twips) / 15.0; }

QPolygonF px(const std::vector<QPoint>& twips)
{
    QPolygonF out;
    for (QPoint p : twips)
        out.append(px(p));
    return out;
}

// The largest difference of any colour channel between two pictures.
int largestDifference(const QImage& a, const QImage& b)
{
    // Compares pixel by pixel over a's size. Callers make sure b has the same size.
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return most;
}

struct FarCase {
    const char* name;
    int style, width; // pen, in twips
    QByteArray shape;
    // Draws with the painter already set up to match the pen and brush.
    std::function<void(QPainter&)> whole; // the same shape, in pixels
};

} // namespace

// Shapes reaching thousands of pixels beyond the picture are cut before they
// are drawn; inside the picture they look as Qt draws them whole.
TEST(PicturesWmfPlayer, FarShapesAreCutAndLookAsDrawnWhole)
{
    // Each shape has at least one vertex far outside the 1440-unit picture, so the player must cut
    // it before drawing.
    const std::vector<QPoint> triangle{{150, 150}, {32000, 700}, {700, 1300}};
    const std::vector<QPoint> across{{-30000, 100}, {32000, 1300}};
    const std::vector<QPoint> corner{{-30000, 200}, {700, 700}, {700, 32000}};
    // For the poly-polygon: one ring reaching far out, and a square wholly inside.
    const std::vector<QPoint> far{{100, 100}, {32000, 300}, {300, 32000}}, square{{900, 900}, {1300, 900}, {1300, 1300}, {900, 1300}};
    const QRect tall(QPoint(-32000, -15000), QPoint(1100, 16440)), wide(QPoint(300, 300), QPoint(32000, 1100));
    // Rectangle and ellipse parameters are bottom, right, top, left. The poly-polygon record gives
    // the ring count, each ring's vertex count, then all the points.
    const FarCase cases[] = {
        {"triangle", 0, 45, points(0x0324, triangle), [&](QPainter& p) { p.drawPolygon(px(triangle)); }},
        {"dashed line", 1, 30, points(0x0325, across), [&](QPainter& p) { p.drawPolyline(px(across)); }},
        {"dotted corner", 2, 45, points(0x0325, corner), [&](QPainter& p) { p.drawPolyline(px(corner)); }},
        {"ellipse", 0, 30, record(0x0418, {tall.bottom(), tall.right(), tall.top(), tall.left()}),
         [&](QPainter& p) { p.drawEllipse(QRectF(px(tall.topLeft()), px(tall.bottomRight()))); }},
        {"mitred rectangle", 0x2000, 90, record(0x041B, {wide.bottom(), wide.right(), wide.top(), wide.left()}),
         [&](QPainter& p) { p.drawRect(QRectF(px(wide.topLeft()), px(wide.bottomRight()))); }},
        {"far ring and near ring", 0, 30,
         record(0x0538, {2, 3, 4, far[0].x(), far[0].y(), far[1].x(), far[1].y(), far[2].x(), far[2].y(),
                         square[0].x(), square[0].y(), square[1].x(), square[1].y(), square[2].x(), square[2].y(),
                         square[3].x(), square[3].y()}),
         [&](QPainter& p) {
             QPainterPath path;
             path.addPolygon(px(far));
             path.closeSubpath();
             path.addPolygon(px(square));
             path.closeSubpath();
             p.drawPath(path);
         }},
    };
    for (const FarCase& c : cases) {
        // The same 96 x 96 file for every case, with blue pen and red brush, plus the shape's own
        // record.
        const QImage cut = platform::renderWmf(
            withRecords(WmfWriter(1440, 1440).bytes(), penAndBrush(c.style, c.width, Qt::blue, Qt::red) + c.shape));
        ASSERT_EQ(cut.size(), QSize(96, 96)) << c.name;

        QImage whole(96, 96, QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::transparent);
        QPainter painter(&whole);
        painter.setRenderHint(QPainter::Antialiasing);
        // The reference pen mirrors the record: width in twips over 15, style 1 dashed, style 2
        // dotted, style 0x2000 mitred joins, round caps and round joins otherwise.
        QPen pen(Qt::blue, c.width / 15.0, c.style == 1 ? Qt::DashLine : c.style == 2 ? Qt::DotLine : Qt::SolidLine,
                 Qt::RoundCap, c.style == 0x2000 ? Qt::MiterJoin : Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::red);
        c.whole(painter);
        painter.end();
        // Edges that start elsewhere round a little differently.
        EXPECT_LE(largestDifference(cut, whole.convertToFormat(QImage::Format_ARGB32)), 4) << c.name;
    }
}

// GDI gives a new object the lowest free slot; 65,535 objects fill the table.
TEST(PicturesWmfPlayer, NewObjectsTakeTheLowestFreeSlotUpToAFullTable)
{
    // A null pen, style 5, in slot 0. Then 65534 black brushes fill slots 1 to 65534, which makes
    // 65535 objects.
    QByteArray full = record(0x02FA, {5, 0, 0, 0, 0}) + record(0x012D, {0}); // no pen, in slot 0
    const QByteArray black = record(0x02FC, {0, 0, 0, 0});
    for (int slot = 1; slot < 65535; ++slot)
        full += black;
    // Freeing 40000 and then 5 and creating two brushes shows the lowest-free rule: red lands in 5
    // and green in 40000, not in the order they were freed.
    const QByteArray reuse = record(0x01F0, {40000}) + record(0x01F0, {5})
        + record(0x02FC, {0, 0x00FF, 0, 0})  // red, into slot 5
        + record(0x02FC, {0, 0xFF00, 0, 0}); // green, into slot 40000
    // Red over the left half, and green over the right half from the slot at 40000.
    const QByteArray draw = record(0x012D, {5}) + record(0x041B, {1440, 720, 0, 0})
        + record(0x012D, {40000}) + record(0x041B, {1440, 1440, 0, 720});
    const QByteArray file = WmfWriter(1440, 1440).bytes();

    const QImage image = platform::renderWmf(withRecords(file, full + reuse + draw));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(at(image, 20, 48), rgb(Qt::red));
    EXPECT_EQ(at(image, 70, 48), rgb(Qt::green));
    // After the two reused slots the table is full again, so one more creation has no slot and the
    // file is refused.
    EXPECT_TRUE(platform::renderWmf(withRecords(file, full + reuse + black)).isNull());
}

// Qt's antialiased fill goes through every edge once for each band of rows
// it fills: a polygon of 128 edges across a picture 1024 pixels high takes
// it a second, and is refused before any pixel is drawn.
TEST(PicturesWmfPlayer, LongEdgesAreChargedAsQtSpendsThem)
{
    auto zigzag = [](int teeth) {
        // 1024 units at 96 per inch give a 1024-pixel picture. Every edge runs from the top row to
        // the bottom row.
        WmfWriter w(1024, 1024, 96);
        w.noPen();
        w.brush(Qt::red);
        std::vector<QPoint> points;
        for (int i = 0; i < teeth; ++i) {
            // Each tooth adds two points: one on the top edge and one halfway to the next. With 64
            // teeth, tooth 1 runs from x 16 at the top to x 24 at the bottom.
            points.push_back({i * 1024 / teeth, 0});
            points.push_back({(2 * i + 1) * 1024 / (2 * teeth), 1024});
        }
        w.polygon(points);
        return platform::renderWmf(w.bytes());
    };
    // 128 full-height edges cost more than the budget allows. One tooth, with two edges, costs
    // little.
    EXPECT_TRUE(zigzag(64).isNull());
    EXPECT_FALSE(zigzag(1).isNull());
}
