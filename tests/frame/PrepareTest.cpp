// An exercise window prepared ahead of its opening is built and drawn with
// its pictures, and leaves nothing behind: no box, no chance, no sound, no
// live window.
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

using harness::Program;

TEST(Voorbereiden, EveryExerciseWindowIsDrawnAheadWithoutAnyEffect)
{
    Program program;
    program.chance().script({}); // a single draw fails the test
    const size_t live = platform::Windows::all().size();
    for (int n = 1; n <= 9; ++n)
        platform::Windows::prepare(QStringLiteral("frmTallimore%1").arg(n));
    EXPECT_TRUE(program.boxes().shown().empty());
    EXPECT_TRUE(program.sounds().empty());
    EXPECT_EQ(platform::Windows::all().size(), live);
    EXPECT_FALSE(program.exists("frmTallimore1"));
}
