#pragma once
// A RIFF/WAVE image of 16-bit PCM mono samples.
#include <cstdint>
#include <vector>

namespace sound {

// Samples in [-1, 1]; beyond that they are clipped.
std::vector<uint8_t> waveImage(const std::vector<float>& samples, int sampleRate);

} // namespace sound
