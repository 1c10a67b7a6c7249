// Cutting an animated GIF at 00 21 F9 and decoding each frame file in
// memory: the cuts, the fixed places of delay and offset, the bytes of the
// frame files, the frame's own rectangle, and the limits.
#include "animgif/FrameReader.h"
#include "tests/animgif/HandGif.h"

#include <gtest/gtest.h>

using namespace animgif;

namespace {

const QRgb kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 255, 0), kBlue = qRgb(0, 0, 255);

handgif::File threeFrames()
{
    handgif::File f;
    f.screen = QSize(30, 20);
    f.frames = {{0, QRect(0, 0, 30, 20), 10}, {1, QRect(20, 10, 4, 3), 25}, {2, QRect(3, 5, 6, 2), 4000}};
    return f;
}

bool solid(const QImage& image, QSize size, QRgb colour)
{
    if (image.size() != size)
        return false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != colour)
                return false;
    return true;
}

std::vector<Frame> readAll(const QByteArray& bytes, int& error, const Limits& limits = {})
{
    FrameReader reader(bytes, limits);
    std::vector<Frame> frames;
    Frame frame;
    while (reader.next(frame))
        frames.push_back(frame);
    error = reader.error();
    return frames;
}

} // namespace

TEST(GifSplitter, CutsAtEveryMarkerAndReadsTheFixedPlaces)
{
    const QByteArray bytes = handgif::make(threeFrames());
    const auto cuts = handgif::cuts(bytes);
    ASSERT_EQ(cuts.size(), 3u);
    const Split split = splitAnimGif(bytes);
    ASSERT_TRUE(split.isGif);
    EXPECT_EQ(split.fault, 0);
    EXPECT_EQ(split.headerLength, cuts[0] + 2);
    ASSERT_EQ(split.frames.size(), 3u);
    // Every chunk runs from its F9 to the 21 of the next cut; the last one
    // stops before the last image's terminator and the trailer.
    EXPECT_EQ(split.frames[0].start, cuts[0] + 2);
    EXPECT_EQ(split.frames[0].length, cuts[1] + 2 - (cuts[0] + 2));
    EXPECT_EQ(split.frames[1].start, cuts[1] + 2);
    EXPECT_EQ(split.frames[2].start, cuts[2] + 2);
    EXPECT_EQ(split.frames[2].start + split.frames[2].length, bytes.size() - 2);
    EXPECT_EQ(split.frames[0].delayMs, 100);
    EXPECT_EQ(split.frames[1].delayMs, 250);
    EXPECT_EQ(split.frames[2].delayMs, 40000);
    // The first frame's own offsets are never read.
    EXPECT_EQ(QPoint(split.frames[0].left, split.frames[0].top), QPoint(0, 0));
    EXPECT_EQ(QPoint(split.frames[1].left, split.frames[1].top), QPoint(20, 10));
    EXPECT_EQ(QPoint(split.frames[2].left, split.frames[2].top), QPoint(3, 5));

    const QByteArray header = bytes.left(cuts[0] + 2);
    EXPECT_TRUE(header.endsWith(QByteArray("\x00\x21", 2)));
    const QByteArray second = frameFile(bytes, split, split.frames[1]);
    EXPECT_EQ(second, header + bytes.mid(cuts[1] + 2, cuts[2] - cuts[1]));
    EXPECT_TRUE(second.endsWith(QByteArray("\x00\x21", 2)));
    EXPECT_EQ(frameFile(bytes, split, split.frames[2]), header + bytes.mid(cuts[2] + 2, bytes.size() - 4 - cuts[2]));
}

TEST(GifSplitter, WhatIsNoGif)
{
    handgif::File noControl = threeFrames();
    for (auto& f : noControl.frames)
        f.control = false;
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", QByteArray()},
        {"one byte", QByteArray("G")},
        {"no graphic control block", handgif::make(noControl)},
        {"text holding the marker", QByteArray("Hallo\x00\x21\xF9 daar, dit is geen plaatje", 32)},
        {"marker at the start", QByteArray("\x00\x21\xF9GIF89a", 9)},
        {"GIF right before the marker", QByteArray("GI\x00\x21\xF9\x04\x00\x0A\x00", 9)},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_FALSE(splitAnimGif(bytes).isGif) << what;
}

// A graphic control block that no zero byte precedes is no cut: the first
// frame stays in the header part, so every frame file shows it first.
TEST(GifSplitter, NoZeroBeforeTheFirstControlBlock)
{
    handgif::File file = threeFrames();
    file.zeroBeforeFirst = false;
    const QByteArray bytes = handgif::make(file);
    ASSERT_EQ(handgif::cuts(bytes).size(), 2u);
    int error = -1;
    const auto frames = readAll(bytes, error);
    EXPECT_EQ(error, 0);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].delayMs, 250);
    EXPECT_EQ(frames[1].delayMs, 40000);
    EXPECT_EQ(frames[1].offset, QPoint(3, 5));
    for (const Frame& f : frames)
        EXPECT_TRUE(solid(f.picture, QSize(30, 20), kRed));
}

TEST(FrameReader, EachFrameIsCutToItsOwnRectangle)
{
    int error = -1;
    const auto frames = readAll(handgif::make(threeFrames()), error);
    EXPECT_EQ(error, 0);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_TRUE(solid(frames[0].picture, QSize(30, 20), kRed));
    EXPECT_TRUE(solid(frames[1].picture, QSize(4, 3), kGreen));
    EXPECT_TRUE(solid(frames[2].picture, QSize(6, 2), kBlue));
}

// A frame reaching past the logical screen keeps the part on the screen;
// a screen of size 0 grows to hold its image.
TEST(FrameReader, FramesBeyondTheScreen)
{
    handgif::File f;
    f.screen = QSize(10, 8);
    f.frames = {{0, QRect(2, 2, 4, 4), 10}, {1, QRect(8, 6, 4, 3), 10}, {2, QRect(12, 9, 2, 2), 10}};
    int error = -1;
    auto frames = readAll(handgif::make(f), error);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_TRUE(solid(frames[1].picture, QSize(2, 2), kGreen));
    EXPECT_EQ(error, kNoPicture); // nothing of the third frame is on the screen

    f.screen = QSize(0, 0);
    f.frames = {{2, QRect(3, 1, 5, 2), 10}};
    frames = readAll(handgif::make(f), error);
    EXPECT_EQ(error, 0);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_TRUE(solid(frames[0].picture, QSize(5, 2), kBlue));
}

TEST(FrameReader, LimitsRefuseWhatIsTooMuch)
{
    struct Case {
        const char* what;
        handgif::File file;
        Limits limits;
        size_t frames;
        int error;
    };
    handgif::File huge;
    huge.screen = QSize(65535, 65535);
    huge.frames = {{0, QRect(0, 0, 2, 2), 10}};
    handgif::File wideOnly = huge;
    wideOnly.screen = QSize(0, 0);
    wideOnly.frames = {{0, QRect(65000, 65000, 2, 2), 10}};
    handgif::File many = threeFrames();
    many.frames.push_back({0, QRect(0, 0, 1, 1), 10});
    Limits threeFramesOnly;
    threeFramesOnly.frames = 3;
    Limits twoScreens;
    twoScreens.totalPixels = 2 * 30 * 20;
    const Case cases[] = {
        {"huge logical screen", huge, {}, 0, kPictureTooLarge},
        {"screen 0 grown huge", wideOnly, {}, 0, kPictureTooLarge},
        {"more frames than allowed", many, threeFramesOnly, 3, kTooManyFrames},
        {"more pixels than allowed", threeFrames(), twoScreens, 2, kPictureTooLarge},
    };
    for (const Case& c : cases) {
        int error = -1;
        EXPECT_EQ(readAll(handgif::make(c.file), error, c.limits).size(), c.frames) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

// Endless cuts: the splitter stops at the frame limit, however many follow.
TEST(GifSplitter, AFileOfMarkersEndsAtTheLimit)
{
    QByteArray bytes = handgif::make(threeFrames()).left(13 + 12);
    const QByteArray chunk("\x00\x21\xF9\x04\x00\x0A\x00\x00\x00\x2C\x01\x00\x02\x00", 14);
    for (int i = 0; i < 100000; ++i)
        bytes.append(chunk);
    const Split split = splitAnimGif(bytes);
    EXPECT_EQ(split.frames.size(), size_t(Limits().frames));
    EXPECT_EQ(split.fault, kTooManyFrames);
    EXPECT_EQ(split.frames[1].left, 1);
    EXPECT_EQ(split.frames[1].top, 2);
}

// Cut short anywhere: whole frames before the cut are read, then the short
// chunk or the broken picture is reported; the reader never reads past the end.
TEST(FrameReader, TruncatedFiles)
{
    const QByteArray whole = handgif::make(threeFrames());
    const auto cuts = handgif::cuts(whole);
    struct Case {
        const char* what;
        qsizetype length;
        bool isGif;
        size_t frames;
        int error;
    };
    const Case cases[] = {
        {"inside the screen descriptor", 10, false, 0, 0},
        {"inside the first control block", cuts[0] + 6, true, 0, kChunkTooShort},
        {"inside the second control block", cuts[1] + 9, true, 1, kChunkTooShort},
        {"right behind the third image descriptor", cuts[2] + 20, true, 2, kNoPicture},
        {"trailer missing", whole.size() - 1, true, 3, 0},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = whole.left(c.length);
        EXPECT_EQ(splitAnimGif(bytes).isGif, c.isGif) << c.what;
        int error = -1;
        EXPECT_EQ(readAll(bytes, error).size(), c.frames) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
    // Every other length: no crash, and never more frames than the file has.
    for (qsizetype length = 0; length <= whole.size(); ++length) {
        int error = -1;
        EXPECT_LE(readAll(whole.left(length), error).size(), 3u) << length;
    }
}

// 00 21 F9 inside a colour table cuts there too; the broken frame file is
// refused, not read past its end.
TEST(FrameReader, StrayMarkerInTheColourTable)
{
    QByteArray bytes = handgif::make(threeFrames());
    // Green becomes 00 21 F9: the cut lies inside the table.
    bytes[16] = 0x00;
    bytes[17] = 0x21;
    bytes[18] = char(0xF9);
    const Split split = splitAnimGif(bytes);
    ASSERT_TRUE(split.isGif);
    EXPECT_EQ(split.headerLength, 18);
    int error = -1;
    readAll(bytes, error);
    EXPECT_NE(error, 0);
}
