// The program's one generator, and the scripted chance the tests use.
#include "tests/support/Harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <set>

// Twenty reseeds run back to back, well inside one second; the set drops repeats, so a size of 20
// shows that every first fraction differs.
TEST(Chance, ReseedsWithinOneSecondDiffer)
{
    platform::Services machine; // the desktop's own generator
    std::set<double> firsts;
    for (int i = 0; i < 20; ++i) {
        machine.random().reseedFromClock();
        const double f = machine.random().next();
        EXPECT_GE(f, 0.0);
        EXPECT_LT(f, 1.0);
        firsts.insert(f);
    }
    EXPECT_EQ(firsts.size(), 20u);
}

TEST(Chance, AScriptIsFollowedAndRunningOutFailsLoudly)
{
    harness::Program program;
    // Two values are queued; the Randomize between the draws is only counted as a reseed and
    // leaves the rest of the script in place.
    program.chance().script({0.25, 0.5});
    EXPECT_EQ(platform::Rnd(), 0.25);
    platform::Randomize();
    EXPECT_EQ(platform::Rnd(), 0.5);
    EXPECT_EQ(program.chance().reseeds(), 1);
    // A third draw finds the script empty and must report a non-fatal test failure with this
    // message.
    EXPECT_NONFATAL_FAILURE(platform::Rnd(), "more random numbers than the test scripted");
}

TEST(Chance, ASeedRepeatsItsFractions)
{
    harness::Program program;
    program.chance().seed(42);
    const double a = platform::Rnd(), b = platform::Rnd();
    // Seeding 42 again restarts the sequence, so the next two draws must equal a and b exactly.
    program.chance().seed(42);
    EXPECT_EQ(platform::Rnd(), a);
    EXPECT_EQ(platform::Rnd(), b);
}
