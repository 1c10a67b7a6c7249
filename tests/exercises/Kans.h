#pragma once
// Chance for the model tests: the harness's scripted or seeded generator,
// installed as the program's own without starting the program. Every make
// is bounded: a maker that draws on without end fails instead of hanging.
#include "tests/support/Harness.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace exercises::test {

class BegrensdeKans final : public platform::RandomSource {
public:
    harness::ScriptedChance kans;
    long long trekkingen = 0;
    long long grens = 100000;

    double next() override
    {
        if (++trekkingen > grens)
            throw std::runtime_error("the maker drew without end");
        return kans.next();
    }
    void reseedFromClock() override { kans.reseedFromClock(); }
};

class MetKans : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto bron = std::make_unique<BegrensdeKans>();
        bron_ = bron.get();
        platform::services().setRandom(std::move(bron));
    }

    harness::ScriptedChance& kans() { return bron_->kans; }
    // Draws since the last reset.
    long long trekkingen() const { return bron_->trekkingen; }
    void nieuweTelling() { bron_->trekkingen = 0; }

    // Scripts exactly these fractions; check with allesGetrokken() afterwards.
    void script(const std::vector<double>& fracties)
    {
        for (double f : fracties)
            kans().script({f});
        verwacht_ = static_cast<long long>(fracties.size());
        nieuweTelling();
    }
    bool allesGetrokken() const { return trekkingen() == verwacht_; }

private:
    BegrensdeKans* bron_ = nullptr;
    long long verwacht_ = 0;
};

// The fraction whose whole part of n x fraction is k.
constexpr double deel(int k, int n) { return (k + 0.5) / n; }

} // namespace exercises::test
