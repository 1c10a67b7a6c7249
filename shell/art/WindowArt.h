#pragma once
// The small pictures that belong to the windows themselves; those that a
// window shows at every opening are drawn once per run and shared.
// Each comes back at the pixel size it is shown at, transparent around its
// shape.
#include <QImage>

namespace art {

QImage logoMirdax();          // 217 x 145, the maker's logo
QImage icoonInfo1();          // 42 x 42, "BELANGRIJKE INFORMATIE", first blink
QImage icoonInfo2();          // 42 x 42, the same icon lit up
QImage icoonOverMirdax();     // 42 x 42
QImage icoonMuziekKeuze();    // 42 x 42, choosing the background music
QImage icoonMuziek();         // 42 x 42, loudspeaker with a sound wave
QImage icoonAfsluitenMenu();  // 42 x 42, door with a red arrow going out
QImage icoonAfsluiten();      // 42 x 42, door with a green arrow going in
QImage achtergrondInfo();     // 252 x 141, backdrop behind the menu greeting

} // namespace art
