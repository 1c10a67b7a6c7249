#pragma once
// The seven tunes of the music menu, each written out in tunes/*.cpp.
#include "tools/midi/Arranger.h"

#include <vector>

namespace midi {

TuneSpec tuneKesh();          // wilucome.mid
TuneSpec tuneOdeToJoy();      // ballet.mid
TuneSpec tuneDrowsyMaggie();  // highreel.mid
TuneSpec tuneFurElise();      // furelise2.mid
TuneSpec tuneAugustin();      // duits.mid
TuneSpec tuneRainDance();     // singingrain.mid
TuneSpec tuneHarvestHome();   // pipeswed.mid

// In the order of the music menu.
std::vector<TuneSpec> allTunes();

} // namespace midi
