#pragma once
// The calculators' two sound effects, synthesised from noise and partials.
// Each comes out the same on every run.
#include <vector>

namespace sound {

constexpr int sampleRate = 22050;

// "Wissen": a soft whoosh of noise through a band that sweeps up and down.
std::vector<float> whoosh();
// "=": a cheerful cash register, a ka-ching of key clicks, a clunk, a bell
// and a few coins.
std::vector<float> cashRegister();

} // namespace sound
