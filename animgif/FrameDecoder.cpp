/*
 * Turns one frame file into a picture. gifLayout reads the screen size from the header, skips any
 * global colour table and extension blocks, and returns the first image descriptor's rectangle.
 * decode checks that layout and charges the frame's canvas and bytes to totals kept across calls,
 * so one decoder's limits cover every frame of a file. It then loads the picture and cuts it to
 * the image rectangle.
 */
#include "animgif/FrameDecoder.h"

#include "platform/pictures/Pictures.h"

namespace animgif {
namespace {

// Little-endian 16-bit value; the caller keeps at + 1 inside the array.
int word(const QByteArray& b, qsizetype at) { return quint8(b[at]) | (quint8(b[at + 1]) << 8); }

} // namespace

std::optional<GifLayout> gifLayout(const QByteArray& b)
{
    constexpr qsizetype kScreenEnd = 13; // header and logical screen descriptor
    if (b.size() < kScreenEnd || !b.startsWith("GIF8"))
        return std::nullopt;
    GifLayout layout;
    layout.screen = QSize(word(b, 6), word(b, 8));
    const quint8 flags = quint8(b[10]);
    // Bit 7 set means a global colour table of 3 * 2^(n+1) bytes; flags 0xF7 give 768 bytes, so
    // blocks start at 781.
    qsizetype at = kScreenEnd + ((flags & 0x80) ? 3 * (qsizetype(2) << (flags & 7)) : 0);
    while (at < b.size()) {
        const quint8 introducer = quint8(b[at]);
        if (introducer == 0x2C) {
            // The descriptor needs 10 bytes: the introducer, four words and a flags byte.
            if (at + 10 > b.size())
                return std::nullopt;
            layout.image = QRect(word(b, at + 1), word(b, at + 3), word(b, at + 5), word(b, at + 7));
            return layout;
        }
        if (introducer != 0x21 || at + 2 > b.size())
            return std::nullopt;
        at += 2; // introducer and label, then sub-blocks up to an empty one
        for (;;) {
            if (at >= b.size())
                return std::nullopt;
            const quint8 length = quint8(b[at++]);
            if (length == 0)
                break;
            at += length;
        }
    }
    return std::nullopt;
}

QImage FrameDecoder::refuse(int error)
{
    error_ = error;
    return {};
}

QImage FrameDecoder::decode(const QByteArray& frameFile)
{
    error_ = 0;
    const std::optional<GifLayout> layout = gifLayout(frameFile);
    if (!layout || layout->image.isEmpty())
        return refuse(kNoPicture);
    const QRect frame = layout->image;
    // A screen of width or height 0 grows to hold the image.
    const qint64 width = layout->screen.width() > 0 ? layout->screen.width() : frame.left() + qint64(frame.width());
    const qint64 height = layout->screen.height() > 0 ? layout->screen.height() : frame.top() + qint64(frame.height());
    const qint64 canvas = width * height;
    // The totals are charged before loading, so a frame that later fails to load still counts
    // against them.
    if (canvas > limits_.canvasPixels || pixels_ + canvas > limits_.totalPixels
        || bytes_ + frameFile.size() > limits_.totalFrameBytes)
        return refuse(kPictureTooLarge);
    pixels_ += canvas;
    bytes_ += frameFile.size();

    const QImage painted = platform::loadPictureData(frameFile);
    if (painted.isNull())
        return refuse(kNoPicture);
    // A picture of the image's own size, not the screen's, is taken as it is.
    if (painted.size() != QSize(int(width), int(height)))
        return painted.size() == frame.size() ? painted : refuse(kNoPicture);
    // Parts beyond the screen were never painted.
    const QRect shown = frame & painted.rect();
    if (shown.isEmpty())
        return refuse(kNoPicture);
    return painted.copy(shown);
}

} // namespace animgif
