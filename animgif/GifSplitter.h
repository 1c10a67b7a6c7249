#pragma once
// Cuts an animated GIF file into frames by a byte search, without walking its
// block structure: every 00 21 F9 (a block terminator, then the start of a
// graphic control extension) is a cut. The header part runs up to and with
// the 00 21 of the first cut; a frame chunk from the F9 of one cut up to and
// with the 00 21 of the next, the last one up to the file's third-last byte.
// A frame file, the header part followed by one chunk, is a GIF of one image.
#include "animgif/Limits.h"

#include <QByteArray>
#include <vector>

namespace animgif {

struct FrameChunk {
    qsizetype start = 0;  // of its F9 in the file
    qsizetype length = 0;
    int delayMs = 0;      // the chunk's delay time (hundredths) x 10
    int left = 0, top = 0; // pixels, from the fixed places behind the cut; 0 for the first frame
};

struct Split {
    bool isGif = false;      // the header part begins with "GIF"
    qsizetype headerLength = 0;
    std::vector<FrameChunk> frames; // in file order, up to the first fault
    int fault = 0;           // ErrorNo of the frame after the last one listed; 0 when none
};

Split splitAnimGif(const QByteArray& file, const Limits& limits = {});

// The header part followed by the chunk: the bytes of one frame file.
QByteArray frameFile(const QByteArray& file, const Split& split, const FrameChunk& chunk);

} // namespace animgif
