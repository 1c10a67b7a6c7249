#pragma once
// Sound effects through SDL_mixer, played from the wave image in memory. The
// device is opened for the sound if the music does not have it open already.
#include "platform/audio/Sound.h"

#include <QtGlobal>
#include <optional>

namespace platform {

class SdlSoundPlayer : public SoundPlayer {
public:
    SdlSoundPlayer() = default;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    // Blocks until the sound has ended, at most a little over its own length
    // and never more than ten seconds.
    void playWave(const QByteArray& wave) override;

    // The image read and decoded as playWave reads it, without playing it:
    // how long playWave would wait for it in ms, or nothing when it would
    // play nothing (or there is no device).
    static std::optional<quint32> waitFor(const QByteArray& wave);
};

} // namespace platform
