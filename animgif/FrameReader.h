#pragma once
// Reads an animated GIF's frames one by one from the file's bytes: the cuts
// of the splitter, each frame file decoded in memory.
#include "animgif/FrameDecoder.h"
#include "animgif/GifSplitter.h"

#include <QPoint>

namespace animgif {

struct Frame {
    QImage picture;
    int delayMs = 0;
    QPoint offset; // pixels; never used for the first frame
};

class FrameReader {
public:
    explicit FrameReader(QByteArray file, const Limits& limits = {});

    bool isGif() const { return split_.isGif; }
    // The next frame; false at the end, or at a fault (error() is then set).
    bool next(Frame& frame);
    int error() const { return error_; }

private:
    QByteArray file_;
    Split split_;
    FrameDecoder decoder_;
    size_t next_ = 0;
    int error_ = 0;
};

} // namespace animgif
