#pragma once
// The frames of animated GIF files, read and decoded once per run: a window
// that loads a file again gets the same frames, their pixels shared
// (implicitly shared images: no window can change them for the next). A file
// whose size or time changed is read again.
#include "animgif/FrameReader.h"

#include <QString>
#include <memory>
#include <vector>

namespace animgif {

// What reading one file gave: its frames up to the first fault, and that fault.
struct ReadFrames {
    bool isGif = false;
    std::vector<Frame> frames;
    int error = 0; // ErrorNo after the last frame; 0 when every frame was read
};

// The frames of the file at `path` (its real name), read now or earlier in
// this run within the default limits; null with `failed` set (an ErrorNo)
// when the file cannot be read at all.
std::shared_ptr<const ReadFrames> storedFrames(const QString& path, int& failed);

} // namespace animgif
