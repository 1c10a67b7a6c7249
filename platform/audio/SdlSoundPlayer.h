#pragma once
// Sound effects through SDL_mixer, played from the wave image in memory.
#include "platform/audio/Sound.h"

namespace platform {

class SdlSoundPlayer : public SoundPlayer {
public:
    SdlSoundPlayer() = default;
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    // Blocks until the sound has ended, at most a little over its own length
    // and never more than ten seconds.
    void playWave(const QByteArray& wave) override;

private:
    bool m_holdsDevice = false;
};

} // namespace platform
