// The cat of exercise 5 as the build writes it into Beeld2: cut where the
// reader cuts, every frame a whole, opaque picture with a delay.
#include "animgif/FrameReader.h"
#include "tests/animgif/HandGif.h"

#include <QFile>
#include <gtest/gtest.h>
#include <set>

using namespace animgif;

TEST(Kater, EveryFrameIsWholeOpaqueAndTimed)
{
    QFile file(QStringLiteral(TALLIMORE_PROGRAM_DIR "/Beeld2/kater.gif"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("GIF89a"));
    ASSERT_TRUE(bytes.endsWith(QByteArray("\x00;", 2)));
    const auto layout = gifLayout(bytes);
    ASSERT_TRUE(layout.has_value());
    const QSize screen(153, 204);
    EXPECT_EQ(layout->screen, screen);

    const Split split = splitAnimGif(bytes);
    ASSERT_TRUE(split.isGif);
    EXPECT_EQ(split.fault, 0);
    ASSERT_GE(split.frames.size(), 6u);
    // Every 00 21 F9 begins a frame: none hides in a palette or in pixels.
    EXPECT_EQ(handgif::cuts(bytes).size(), split.frames.size());

    FrameReader reader(bytes);
    std::set<QByteArray> different;
    for (const FrameChunk& chunk : split.frames) {
        SCOPED_TRACE(chunk.start);
        const QByteArray c = bytes.mid(chunk.start, 16);
        // F9 04 packed delay delay transparent 00, then the image descriptor
        // at 0, 0, as large as the screen.
        EXPECT_EQ(c[1], 4);
        EXPECT_EQ(c[2] & 1, 0) << "no transparent colour";
        EXPECT_EQ(c[6], 0);
        EXPECT_EQ(quint8(c[7]), 0x2C);
        EXPECT_EQ(c.mid(8, 8), QByteArray("\x00\x00\x00\x00\x99\x00\xCC\x00", 8));
        EXPECT_GT(chunk.delayMs, 0);

        Frame frame;
        ASSERT_TRUE(reader.next(frame));
        EXPECT_EQ(frame.offset, QPoint(0, 0));
        EXPECT_EQ(frame.delayMs, chunk.delayMs);
        ASSERT_EQ(frame.picture.size(), screen);
        const QImage image = frame.picture.convertToFormat(QImage::Format_ARGB32);
        bool opaque = true;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque = opaque && qAlpha(image.pixel(x, y)) == 255;
        EXPECT_TRUE(opaque);
        different.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    Frame none;
    EXPECT_FALSE(reader.next(none));
    EXPECT_EQ(reader.error(), 0);
    // The tail moves and the eyes blink: no frame is a copy of the one before.
    EXPECT_GE(different.size(), 6u);
}
