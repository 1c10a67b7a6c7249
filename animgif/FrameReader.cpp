/*
 * Splits the file once at construction, then decodes its chunks in order through one decoder. Any
 * fault stops later calls.
 */
#include "animgif/FrameReader.h"

namespace animgif {

FrameReader::FrameReader(QByteArray file, const Limits& limits)
    : file_(std::move(file)), split_(splitAnimGif(file_, limits)), decoder_(limits)
{
}

bool FrameReader::next(Frame& frame)
{
    if (error_ != 0 || !split_.isGif)
        return false;
    // At the end the splitter's fault is taken over, so a clean end leaves error() at 0.
    if (next_ == split_.frames.size()) {
        error_ = split_.fault;
        return false;
    }
    const FrameChunk& chunk = split_.frames[next_];
    QImage picture = decoder_.decode(frameFile(file_, split_, chunk));
    if (picture.isNull()) {
        error_ = decoder_.error();
        return false;
    }
    ++next_;
    frame.picture = std::move(picture);
    frame.delayMs = chunk.delayMs;
    frame.offset = QPoint(chunk.left, chunk.top);
    return true;
}

} // namespace animgif
