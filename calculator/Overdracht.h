#pragma once
// The hand-over between the exercise windows and their calculator. The
// exercise windows are reached only by their names and their controls'.
#include "platform/core/Window.h"

namespace calculator {

// Exercise window 1's calculator icon: opens frmRekenapparaat with the four
// digits (the captions of lblKeuze(4) to lblKeuze(7)) and the number to find
// (lblOpdracht), and hides window 1.
void RekenapparaatOpenen();

// The calculator icon of exercise window 6, 8 or 9, named by its window:
// window 9's countdown stops while a pyramid is open; frmRekenapparaat2
// opens with the opener's code in txtKeuze and an empty left panel; the
// opener hides.
void Rekenapparaat2Openen(const QString& opener);

// "=" of frmRekenapparaat2: "1" into the opener's txtRekenapp.
void MeldGebruik(const platform::Window& rekenapparaat2);

// "Sluiten" of either calculator: shows its opener again, window 9 with its
// countdown going on where the opening stopped it, and closes the calculator.
void Sluiten(platform::Window& rekenapparaat);

} // namespace calculator
