#include "animgif/GifSplitter.h"

namespace animgif {
namespace {

const QByteArray kCut("\x00\x21\xF9", 3);

// Fixed places inside a chunk, counted from its F9 at 0; they hold when the
// image descriptor follows the graphic control extension directly.
constexpr qsizetype kDelay = 3;  // low, high
constexpr qsizetype kLeft = 8;   // low, high
constexpr qsizetype kTop = 10;   // low, high

int word(const QByteArray& file, qsizetype at)
{
    return quint8(file[at]) | (quint8(file[at + 1]) << 8);
}

// Adds the chunk as the next frame; false when it is refused.
bool take(const QByteArray& file, qsizetype start, qsizetype length, const Limits& limits, Split& split)
{
    const bool first = split.frames.empty();
    if (int(split.frames.size()) >= limits.frames) {
        split.fault = kTooManyFrames;
        return false;
    }
    if (length < kDelay + 2 || (!first && length < kTop + 2)) {
        split.fault = kChunkTooShort;
        return false;
    }
    FrameChunk chunk;
    chunk.start = start;
    chunk.length = length;
    chunk.delayMs = word(file, start + kDelay) * 10;
    if (!first) {
        chunk.left = word(file, start + kLeft);
        chunk.top = word(file, start + kTop);
    }
    split.frames.push_back(chunk);
    return true;
}

} // namespace

Split splitAnimGif(const QByteArray& file, const Limits& limits)
{
    Split split;
    const qsizetype cut = file.indexOf(kCut);
    // Without a cut the header part is the first byte alone.
    split.headerLength = cut < 0 ? qMin<qsizetype>(1, file.size()) : cut + 2;
    split.isGif = split.headerLength >= 3 && file.startsWith("GIF");
    if (!split.isGif)
        return split;
    qsizetype behind = cut + 3; // just behind the F9
    for (;;) {
        const qsizetype next = file.indexOf(kCut, behind);
        if (next < 0)
            break;
        if (!take(file, behind - 1, next + 3 - behind, limits, split))
            return split;
        behind = next + 3;
    }
    // The file's last two bytes (the last image's terminator and the
    // trailer) belong to no frame.
    if (behind < file.size() - 1)
        take(file, behind - 1, file.size() - 1 - behind, limits, split);
    return split;
}

QByteArray frameFile(const QByteArray& file, const Split& split, const FrameChunk& chunk)
{
    QByteArray bytes;
    bytes.reserve(split.headerLength + chunk.length);
    bytes.append(file.constData(), split.headerLength);
    bytes.append(file.constData() + chunk.start, chunk.length);
    return bytes;
}

} // namespace animgif
