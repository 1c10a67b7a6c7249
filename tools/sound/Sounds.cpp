#include "tools/sound/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace sound {
namespace {

constexpr double pi = std::numbers::pi;

// A fixed-seed generator, so that the files are the same on every build.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    double next() // in [-1, 1)
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return double(state_) / 2147483648.0 - 1.0;
    }
    double between(double lo, double hi) { return lo + (next() + 1.0) / 2.0 * (hi - lo); }

private:
    uint32_t state_;
};

// Chamberlin state-variable filter.
class BandFilter {
public:
    // Returns the band-pass output; low() has the low-pass one.
    double step(double in, double centreHz, double damping)
    {
        const double f = 2.0 * std::sin(pi * std::min(centreHz, sampleRate / 6.0) / sampleRate);
        low_ += f * band_;
        const double high = in - low_ - damping * band_;
        band_ += f * high;
        return band_;
    }
    double low() const { return low_; }

private:
    double low_ = 0, band_ = 0;
};

std::vector<float> silence(double seconds) { return std::vector<float>(size_t(seconds * sampleRate), 0.0f); }

void normalise(std::vector<float>& s, float peak)
{
    float most = 0;
    for (float v : s)
        most = std::max(most, std::abs(v));
    if (most > 0)
        for (float& v : s)
            v *= peak / most;
}

// Short fades at both ends: no click at the start or the end.
void fadeEnds(std::vector<float>& s, double inSeconds, double outSeconds)
{
    const size_t in = std::min(s.size(), size_t(inSeconds * sampleRate));
    const size_t out = std::min(s.size(), size_t(outSeconds * sampleRate));
    for (size_t i = 0; i < in; ++i)
        s[i] *= float(i) / float(in);
    for (size_t i = 0; i < out; ++i)
        s[s.size() - 1 - i] *= float(i) / float(out);
}

// A decaying sine from `start` on.
void ring(std::vector<float>& s, double start, double hz, double amplitude, double decaySeconds, double attackSeconds)
{
    const size_t first = size_t(start * sampleRate);
    for (size_t i = first; i < s.size(); ++i) {
        const double t = double(i - first) / sampleRate;
        const double envelope = std::min(1.0, t / attackSeconds) * std::exp(-t / decaySeconds);
        if (envelope < 1e-4 && t > attackSeconds)
            break;
        s[i] += float(amplitude * envelope * std::sin(2.0 * pi * hz * t));
    }
}

// A sharp tick: bright noise that dies within a few milliseconds.
void tick(std::vector<float>& s, Noise& noise, double start, double amplitude)
{
    const size_t first = size_t(start * sampleRate);
    double previous = 0;
    for (size_t i = first; i < s.size() && i < first + size_t(0.012 * sampleRate); ++i) {
        const double t = double(i - first) / sampleRate;
        const double n = noise.next();
        s[i] += float(amplitude * (n - previous) * 0.5 * std::exp(-t / 0.0018));
        previous = n;
    }
}

} // namespace

std::vector<float> whoosh()
{
    std::vector<float> s = silence(0.55);
    Noise noise(0x5EED1234u);
    BandFilter filter;
    double smooth = 0;
    const double length = double(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const double x = double(i) / length;
        // Rises quickly, falls off slowly; the band follows the loudness.
        const double shape = std::pow(std::sin(pi * std::pow(x, 0.7)), 2.0);
        const double centre = 180.0 * std::pow(1800.0 / 180.0, shape);
        const double band = filter.step(noise.next(), centre, 0.45);
        // A gentle low-pass on top keeps the hiss out.
        smooth += 0.35 * (band + 0.3 * filter.low() - smooth);
        s[i] = float(shape * smooth);
    }
    normalise(s, 0.55f);
    fadeEnds(s, 0.005, 0.02);
    return s;
}

std::vector<float> cashRegister()
{
    std::vector<float> s = silence(0.85);
    Noise noise(0xCA5417u);

    // Ka: two key clicks and the clunk of the drawer's catch.
    tick(s, noise, 0.000, 0.8);
    tick(s, noise, 0.045, 0.7);
    ring(s, 0.085, 170.0, 0.5, 0.025, 0.002);
    tick(s, noise, 0.085, 0.5);

    // Ching: a bright bell on C7 with a major third and its overtones.
    constexpr double bell = 0.11;
    const struct { double hz, amplitude, decay; } partials[] = {
        {2093.0, 1.00, 0.19}, {2099.0, 0.30, 0.17}, // a slow beat makes it shimmer
        {2637.0, 0.60, 0.16}, {3136.0, 0.30, 0.12},
        {4207.0, 0.30, 0.07}, {5274.0, 0.15, 0.05},
    };
    for (const auto& p : partials)
        ring(s, bell, p.hz, p.amplitude * 0.5, p.decay, 0.002);

    // Coins settling in the drawer: small pings that thin out.
    double at = 0.26;
    for (int coin = 0; coin < 7; ++coin) {
        ring(s, at, noise.between(3400.0, 6200.0), 0.12 * std::pow(0.8, coin), 0.012, 0.0005);
        at += noise.between(0.03, 0.07);
    }

    normalise(s, 0.85f);
    fadeEnds(s, 0.001, 0.08);
    return s;
}

} // namespace sound
