#pragma once
// The exercise windows' own pictures, each at the pixel size it is shown at
// and transparent around its shape; drawn once per run and shared.
#include <QImage>

namespace art {

// The eyes: 97 x 49, the eyeballs on a transparent ground; the red back
// colour of their box shows round them.
QImage oogbollen();
// The lids over the eyeballs, 97 x 49: blink frame `beeld` 0 open, 1 half
// closed, 2 nearly closed, 3 closed. Their openings lie over the eyeballs.
QImage oogleden(int beeld);
// 25 x 25, a dark grey disc.
QImage pupil();

QImage icoonHelp();       // 42 x 42, purple book with a question mark
QImage icoonSpieken();    // 42 x 42, figure in a hat and dark glasses
QImage icoonRekenen();    // 42 x 42, calculator
QImage icoonInstellen();  // 42 x 42, hammer, screwdriver and spanner

} // namespace art
