#pragma once
// Sound effects played from a wave image held in memory.
#include <QByteArray>

namespace platform {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays a whole RIFF/WAVE image and returns when it has ended. An empty
    // or broken image plays nothing.
    virtual void playWave(const QByteArray& wave) = 0;
};

} // namespace platform
