/*
 * Gathers the seven tune specs into one vector, in the order gen_tunes renders them.
 */
#include "tools/midi/Tunes.h"

namespace midi {

std::vector<TuneSpec> allTunes()
{
    return {tuneKesh(),     tuneOdeToJoy(),   tuneDrowsyMaggie(), tuneFurElise(),
            tuneAugustin(), tuneRainDance(), tuneHarvestHome()};
}

} // namespace midi
