#pragma once
// The cat's animated GIF as exercise 5 reads it: every frame a graphic
// control block behind a zero byte, followed directly by its image, and the
// bytes 00 21 F9 nowhere else in the file.
#include "tools/art/GifAnimation.h"

#include <QByteArray>

namespace artgen {

// True when `bytes` has exactly `frames` cuts 00 21 F9, each followed by a
// whole graphic control block and then an image descriptor.
bool cutsOnlyAtFrames(const QByteArray& bytes, int frames);

// The cat's file; empty when no palette order gives clean cuts.
QByteArray encodeCat();

} // namespace artgen
