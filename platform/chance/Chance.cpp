#include "platform/chance/Chance.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace platform {
namespace {

// The program's one generator. Reseeding mixes a high-resolution clock into
// the current state, so two reseeds within one second still differ.
class SeededRandom final : public RandomSource {
public:
    SeededRandom() { reseedFromClock(); }
    double next() override { return double(engine_() >> 11) * 0x1.0p-53; }
    void reseedFromClock() override
    {
        const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        std::seed_seq seq{std::uint64_t(ticks), engine_(), std::uint64_t(ticks >> 32)};
        engine_.seed(seq);
    }

private:
    std::mt19937_64 engine_;
};

std::unique_ptr<RandomSource>& bron()
{
    static std::unique_ptr<RandomSource> source = std::make_unique<SeededRandom>();
    return source;
}

} // namespace

RandomSource& chanceSource() { return *bron(); }
void setChanceSource(std::unique_ptr<RandomSource> source) { bron() = std::move(source); }

double Rnd() { return chanceSource().next(); }
void Randomize() { chanceSource().reseedFromClock(); }

} // namespace platform
