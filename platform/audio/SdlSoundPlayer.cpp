#include "platform/audio/SdlSoundPlayer.h"

#include "platform/audio/AudioDevice.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace platform {

void SdlSoundPlayer::playWave(const QByteArray& wave)
{
    // Smaller than a RIFF header with one chunk: nothing to play.
    if (wave.size() < 44)
        return;
    // Held only while the sound plays: a silent device would go on waking up.
    if (!AudioDevice::acquire())
        return;
    SDL_RWops* memory = SDL_RWFromConstMem(wave.constData(), int(wave.size()));
    Mix_Chunk* chunk = memory ? Mix_LoadWAV_RW(memory, 1) : nullptr;
    if (!chunk) {
        AudioDevice::release();
        return;
    }

    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Uint32 limitMs = 10'000;
    if (Mix_QuerySpec(&frequency, &format, &channels) && frequency > 0 && channels > 0) {
        const Uint32 bytesPerSecond = Uint32(frequency) * Uint32(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
        const Uint64 lengthMs = Uint64(chunk->alen) * 1000 / std::max<Uint32>(1, bytesPerSecond);
        limitMs = Uint32(std::min<Uint64>(limitMs, lengthMs + 1000));
    }

    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) {
        const Uint64 start = SDL_GetTicks64();
        while (Mix_Playing(channel) && SDL_GetTicks64() - start < limitMs)
            SDL_Delay(2);
        Mix_HaltChannel(channel);
    }
    Mix_FreeChunk(chunk);
    AudioDevice::release();
}

} // namespace platform
