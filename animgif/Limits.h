#pragma once
// What one animated GIF file may ask of the reader. Far above our own cat;
// a file beyond them is refused with an error, never half swallowed.
#include <QtGlobal>

namespace animgif {

struct Limits {
    qint64 fileBytes = 8ll * 1024 * 1024;
    int frames = 500;
    // One frame as the loader paints it: the whole logical screen.
    qint64 canvasPixels = 4ll * 1024 * 1024;
    // All frames of one file together: pixels painted and bytes decoded.
    qint64 totalPixels = 16ll * 1024 * 1024;
    qint64 totalFrameBytes = 64ll * 1024 * 1024;
};

// The numbers that "Error No. " shows, one for each kind of failure.
enum ErrorNo : int {
    kFileUnreadable = 1,
    kFileTooLarge = 2,
    kChunkTooShort = 3,
    kTooManyFrames = 4,
    kPictureTooLarge = 5,
    kNoPicture = 6,
    kNoElement = 7,
};

} // namespace animgif
