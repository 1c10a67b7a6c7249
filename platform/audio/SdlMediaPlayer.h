#pragma once
// Background music through SDL_mixer; MIDI is synthesised by FluidSynth with
// the General MIDI soundfont found on the system.
#include "platform/audio/MediaPlayer.h"

struct _Mix_Music;

namespace platform {

class SdlMediaPlayer : public MediaPlayer {
public:
    SdlMediaPlayer() = default;
    ~SdlMediaPlayer() override;
    SdlMediaPlayer(const SdlMediaPlayer&) = delete;
    SdlMediaPlayer& operator=(const SdlMediaPlayer&) = delete;

    void setFileName(const QString& path) override;
    QString fileName() const override;
    void play() override;
    void stop() override;
    int playState() const override;

private:
    QString m_fileName;
    _Mix_Music* m_music = nullptr;
    bool m_holdsDevice = false;
};

} // namespace platform
