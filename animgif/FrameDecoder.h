#pragma once
// Turns one frame file into the frame's picture. The picture loader paints a
// GIF's first image onto its whole logical screen, at the image's offset;
// the reader moves the element by that offset itself, so the picture is cut
// to the image's own rectangle.
#include "animgif/Limits.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <optional>

namespace animgif {

// The logical screen and the first image's rectangle, read from the blocks.
struct GifLayout {
    QSize screen;
    QRect image;
};
std::optional<GifLayout> gifLayout(const QByteArray& bytes);

class FrameDecoder {
public:
    explicit FrameDecoder(const Limits& limits) : limits_(limits) {}

    // The picture, or a null image with error() set.
    QImage decode(const QByteArray& frameFile);
    int error() const { return error_; }

private:
    QImage refuse(int error);

    Limits limits_;
    qint64 pixels_ = 0;
    qint64 bytes_ = 0;
    int error_ = 0;
};

} // namespace animgif
