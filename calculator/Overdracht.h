#pragma once
// The hand-over between the exercise windows and their calculator. The
// exercise windows are found by their names; window 1's digits and target
// are read from its controls, and the openers of the second calculator are
// spoken to as an Opener (calculator/Opener.h).
#include "platform/core/Window.h"

namespace calculator {

// Exercise window 1's calculator icon: opens frmRekenapparaat with the four
// digits (the captions of lblKeuze(4) to lblKeuze(7)) and the number to find
// (lblOpdracht), and hides window 1.
void RekenapparaatOpenen();

// The calculator icon of exercise window 6, 8 or 9, named by its window:
// the opener hears that the calculator opens (window 9's countdown waits
// while a pyramid is open); frmRekenapparaat2 opens with the opener's code
// in txtKeuze and an empty left panel; the opener hides.
void Rekenapparaat2Openen(const QString& opener);

// "=" of frmRekenapparaat2: the opener is told that the calculator was used.
void MeldGebruik(const platform::Window& rekenapparaat2);

// "Sluiten" of either calculator: shows its opener again and tells it (window
// 9's countdown goes on where the opening stopped it), and closes the
// calculator.
void Sluiten(platform::Window& rekenapparaat);

} // namespace calculator
