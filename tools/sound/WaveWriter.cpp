/*
 * Builds a whole mono 16-bit PCM WAVE file in memory: a 44-byte header of RIFF, fmt and data
 * chunks, then one little-endian word per sample, all appended in order to one byte vector by the
 * helpers below.
 */
#include "tools/sound/WaveWriter.h"

#include <algorithm>
#include <cmath>

namespace sound {
namespace {

void put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(uint8_t(v & 0xFF));
    out.push_back(uint8_t((v >> 8) & 0xFF));
}

void put32(std::vector<uint8_t>& out, uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

void putTag(std::vector<uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(tag[i]));
}

} // namespace

std::vector<uint8_t> waveImage(const std::vector<float>& samples, int sampleRate)
{
    constexpr uint32_t channels = 1, bits = 16, blockAlign = channels * bits / 8;
    // Each sample takes two bytes, so 1000 samples give 2000 data bytes and a RIFF size of 2036.
    const uint32_t dataBytes = uint32_t(samples.size()) * blockAlign;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size counts everything after this field: the 44 header bytes less the 8 of the tag
    // and this word.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, channels);
    put32(out, uint32_t(sampleRate));
    put32(out, uint32_t(sampleRate) * blockAlign);
    put16(out, blockAlign);
    put16(out, bits);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : samples) {
        // 0.5 becomes lround(16383.5) = 16384, and -1 becomes -32767, so -32768 never appears.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        // Going through int16_t keeps the two's-complement bits, so -1 is written as 0xFFFF.
        put16(out, uint32_t(int16_t(v)) & 0xFFFF);
    }
    return out;
}

} // namespace sound
