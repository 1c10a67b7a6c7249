#pragma once
// The program's chance: one generator for the whole process, which the
// exercise models draw from without any window around them. Tests install a
// scripted source.
#include <memory>

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0; // a fraction in [0, 1)
    virtual void reseedFromClock() = 0;
};

// The process's source; a generator seeded from the clock until another is set.
RandomSource& chanceSource();
// Takes over the source; the old one is dropped.
void setChanceSource(std::unique_ptr<RandomSource> source);

// The next fraction in [0, 1), and reseeding from the clock.
double Rnd();
void Randomize();

} // namespace platform
