#pragma once
// Background music through SDL_mixer; MIDI is synthesised by FluidSynth with
// the General MIDI soundfont found on the system.
//
// The player never makes its caller wait: play() and stop() hand the work
// (opening the device, loading the tune, closing the device) to the audio
// worker and return at once. A tune counts as playing from its play() until
// it is stopped, has played to its end, or turns out to be unplayable. The
// device is open only while a tune sounds.
#include "platform/audio/MediaPlayer.h"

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

    // Reads the soundfont through once, off the interface thread, so that
    // the first tune's load finds it in memory and not on the disk.
    static void prepare();

    // `freed` runs on the audio worker whenever a tune's memory (a synth with
    // the whole soundfont) was freed and no tune took its place; nullptr for
    // nothing. The program hands that memory back to the system.
    static void whenTuneFreed(void (*freed)());

private:
    QString m_fileName;
};

} // namespace platform
