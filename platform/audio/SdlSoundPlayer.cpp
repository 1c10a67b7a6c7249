#include "platform/audio/SdlSoundPlayer.h"

#include "platform/audio/AudioDevice.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

quint32 readLe32(const QByteArray& b, qsizetype at)
{
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8 | quint32(uchar(b[at + 2])) << 16
           | quint32(uchar(b[at + 3])) << 24;
}

void writeLe32(QByteArray& b, qsizetype at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xff);
}

// The longest a sound is waited for, and so the most of it that is heard.
constexpr Uint32 kLongestWaitMs = 10'000;

bool isRiffWave(const QByteArray& image)
{
    return image.startsWith("RIFF") && image.mid(8, 4) == "WAVE";
}

// A cut or damaged file may claim chunks far longer than it is, and SDL sets
// aside what a chunk claims: a few bytes could ask for gigabytes. Every claim
// is cut to what the image holds.
QByteArray withHonestSizes(const QByteArray& wave)
{
    QByteArray w = wave;
    const auto room = [&](qsizetype from) { return quint32(std::max<qsizetype>(0, w.size() - from)); };
    writeLe32(w, 4, std::min(readLe32(w, 4), room(8)));
    for (qsizetype at = 12; at + 8 <= w.size();) {
        const quint32 size = std::min(readLe32(w, at + 4), room(at + 8));
        writeLe32(w, at + 4, size);
        at += 8 + qsizetype(size) + qsizetype(size & 1);
    }
    return w;
}

// Samples read at the wave's own rate, cut to what is heard and converted for
// the open device, as a chunk that owns them; nullptr when they will not
// convert. Cut before converting: a wave that claims a rate of a few hertz
// would otherwise be stretched to gigabytes at the device's.
Mix_Chunk* converted(const SDL_AudioSpec& spec, const Uint8* samples, Uint32 length)
{
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels))
        return nullptr;
    const Uint32 frame = std::max<Uint32>(1, SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels);
    const Uint64 heard = Uint64(spec.freq) * frame * kLongestWaitMs / 1000;
    length = Uint32(std::min<Uint64>(length, heard) / frame * frame);
    SDL_AudioCVT cvt;
    if (length == 0
        || SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, format, Uint8(channels), frequency) < 0
        || Uint64(length) * Uint64(std::max(1, cvt.len_mult)) > Uint64(std::numeric_limits<int>::max()))
        return nullptr;
    cvt.len = int(length);
    cvt.buf = static_cast<Uint8*>(SDL_malloc(size_t(length) * size_t(std::max(1, cvt.len_mult))));
    if (!cvt.buf)
        return nullptr;
    SDL_memcpy(cvt.buf, samples, length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(cvt.buf, Uint32(cvt.needed ? cvt.len_cvt : cvt.len));
    if (!chunk) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    chunk->allocated = 1; // Mix_FreeChunk frees the samples with the chunk
    return chunk;
}

// The wave image decoded for the open device, or nullptr: smaller than a
// RIFF header with one chunk there is nothing to play, and larger than SDL
// takes a size for, nothing either rather than a part of it. Only a RIFF wave
// is a sound: SDL_mixer would also take AIFF, VOC and more, each trusting its
// own length fields.
Mix_Chunk* decode(const QByteArray& image)
{
    if (image.size() < 44 || image.size() > std::numeric_limits<int>::max() || !isRiffWave(image))
        return nullptr;
    const QByteArray wave = withHonestSizes(image);
    SDL_RWops* memory = SDL_RWFromConstMem(wave.constData(), int(wave.size()));
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!memory || !SDL_LoadWAV_RW(memory, 1, &spec, &samples, &length))
        return nullptr;
    Mix_Chunk* chunk = converted(spec, samples, length);
    SDL_FreeWAV(samples);
    return chunk;
}

// How long to wait for a decoded sound: a little over its own length, never
// more than ten seconds.
Uint32 waitMs(const Mix_Chunk& chunk)
{
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Uint32 limitMs = kLongestWaitMs;
    if (Mix_QuerySpec(&frequency, &format, &channels) && frequency > 0 && channels > 0) {
        const Uint32 bytesPerSecond = Uint32(frequency) * Uint32(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
        const Uint64 lengthMs = Uint64(chunk.alen) * 1000 / std::max<Uint32>(1, bytesPerSecond);
        limitMs = Uint32(std::min<Uint64>(limitMs, lengthMs + 1000));
    }
    return limitMs;
}

} // namespace

void SdlSoundPlayer::playWave(const QByteArray& wave)
{
    if (wave.size() < 44)
        return;
    // Held only while the sound plays: a silent device would go on waking up.
    if (!AudioDevice::acquire())
        return;
    Mix_Chunk* chunk = decode(wave);
    if (!chunk) {
        AudioDevice::release();
        return;
    }
    const Uint32 limitMs = waitMs(*chunk);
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

std::optional<quint32> SdlSoundPlayer::waitFor(const QByteArray& wave)
{
    if (!AudioDevice::acquire())
        return std::nullopt;
    Mix_Chunk* chunk = decode(wave);
    std::optional<quint32> ms;
    if (chunk) {
        ms = waitMs(*chunk);
        Mix_FreeChunk(chunk);
    }
    AudioDevice::release();
    return ms;
}

} // namespace platform
