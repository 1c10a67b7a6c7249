/*
 * Encodes an Animation into the bytes of an animated GIF kept in memory. encodeAnimation first
 * checks every frame. quantiseTogether then stacks all frames into one tall image and quantises it
 * once, so every frame indexes one global colour table. paletteRotation shifts each index, both in
 * that table and in every pixel written. giflib writes through appendBytes into a QByteArray, in
 * this order: the screen descriptor, an optional loop extension, then for each frame a graphics
 * control extension followed by its rows, read from the stack.
 */
#include "tools/art/GifAnimation.h"
#include "tools/art/GifWriter.h"

#include <QPainter>
#include <algorithm>

#include <gif_lib.h>

namespace artgen {
namespace {

// giflib's output callback: it appends each chunk to the QByteArray given to EGifOpen and reports
// the whole length as written.
int appendBytes(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// All frames quantised at once, stacked, so that they share one palette.
Indexed quantiseTogether(const std::vector<AnimationFrame>& frames)
{
    // The stack is as wide as the widest frame and as tall as all frames together; each frame's
    // rows begin where the previous frame's rows end.
    int width = 0, height = 0;
    for (const AnimationFrame& f : frames) {
        width = std::max(width, f.image.width());
        height += f.image.height();
    }
    QImage stack(width, height, QImage::Format_ARGB32);
    QPainter p(&stack);
    // In Source mode drawImage replaces the fill wherever the frame lies, transparent pixels
    // included. The fill survives only to the right of frames narrower than the stack.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    int y = 0;
    for (const AnimationFrame& f : frames) {
        const QImage image = f.image.convertToFormat(QImage::Format_ARGB32);
        // Padding repeats a colour of the frame itself: no colour of its own.
        p.fillRect(0, y, width, image.height(), QColor::fromRgba(image.pixel(0, 0)));
        p.drawImage(0, y, image);
        y += image.height();
    }
    p.end();
    return quantise(stack);
}

} // namespace

QByteArray encodeAnimation(const Animation& a)
{
    // These inputs are rejected before any work: no frames, an empty screen, a null image, or a
    // delay that does not fit 16 bits.
    if (a.frames.empty() || a.screen.isEmpty())
        return {};
    for (const AnimationFrame& f : a.frames)
        if (f.image.isNull() || f.delayCs < 0 || f.delayCs > 0xFFFF)
            return {};
    Indexed all = quantiseTogether(a.frames);

    // The smallest power of two, at least 2, that holds the palette: 5 colours give 8.
    int mapSize = 2;
    while (mapSize < int(all.palette.size()))
        mapSize *= 2;
    // Handles negative rotations: -3 with mapSize 8 gives 5, so palette entry 0 lands at index 5
    // and entry 4 wraps round to 1. Slots that no colour reaches stay black.
    const int rotation = ((a.paletteRotation % mapSize) + mapSize) % mapSize;
    auto rotated = [&](int index) { return (index + rotation) % mapSize; };
    std::vector<GifColorType> colours(size_t(mapSize), GifColorType{0, 0, 0});
    for (size_t i = 0; i < all.palette.size(); ++i)
        colours[size_t(rotated(int(i)))] = GifColorType{(GifByteType)qRed(all.palette[i]),
                                                       (GifByteType)qGreen(all.palette[i]),
                                                       (GifByteType)qBlue(all.palette[i])};
    ColorMapObject* map = GifMakeMapObject(mapSize, colours.data());
    if (map == nullptr)
        return {};

    QByteArray out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, appendBytes, &error);
    if (gif == nullptr) {
        GifFreeMapObject(map);
        return {};
    }
    EGifSetGifVersion(gif, true);
    // The transparent index is rotated like every pixel; it also serves as the background colour.
    const int transparent = all.transparentIndex < 0 ? -1 : rotated(all.transparentIndex);
    bool ok = EGifPutScreenDesc(gif, a.screen.width(), a.screen.height(), 8,
                                transparent < 0 ? 0 : transparent, map) == GIF_OK;
    // Writes the NETSCAPE2.0 application extension with sub-block 1 and a 16-bit count of 0, which
    // readers treat as looping for ever.
    if (ok && a.loops) {
        const GifByteType loop[3] = {1, 0, 0};
        ok = EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
             && EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK
             && EGifPutExtensionBlock(gif, 3, loop) == GIF_OK
             && EGifPutExtensionTrailer(gif) == GIF_OK;
    }
    size_t row = 0; // first row of the frame in the stacked pixels
    for (const AnimationFrame& f : a.frames) {
        if (!ok)
            break;
        GraphicsControlBlock control{};
        // Frames are never disposed, so each one is drawn over whatever earlier frames left.
        control.DisposalMode = DISPOSE_DO_NOT;
        control.UserInputFlag = false;
        control.DelayTime = f.delayCs;
        control.TransparentColor = transparent < 0 ? NO_TRANSPARENT_COLOR : transparent;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_OK
             && EGifPutImageDesc(gif, f.offset.x(), f.offset.y(), f.image.width(), f.image.height(),
                                 false, nullptr) == GIF_OK;
        std::vector<GifPixelType> line(size_t(f.image.width()));
        for (int y = 0; ok && y < f.image.height(); ++y) {
            // Rows are read from the stack at row + y, with the stack's full width as the stride,
            // but only this frame's width is copied.
            const unsigned char* from = all.pixels.data() + (row + size_t(y)) * size_t(all.width);
            std::transform(from, from + f.image.width(), line.begin(),
                           [&](unsigned char index) { return GifPixelType(rotated(index)); });
            ok = EGifPutLine(gif, line.data(), f.image.width()) == GIF_OK;
        }
        row += size_t(f.image.height());
    }
    // The file is closed even after a failure, which frees the handle; any failure returns an
    // empty array.
    ok = (EGifCloseFile(gif, &error) == GIF_OK) && ok;
    GifFreeMapObject(map);
    return ok ? out : QByteArray();
}

} // namespace artgen
