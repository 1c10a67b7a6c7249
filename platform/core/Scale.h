#pragma once
// The design fills the screen: one scale factor for the whole program,
// applied as the screens' device-pixel ratio. Windows, controls, twips and
// the mouse keep their logical pixels; only what reaches the screen grows.
#include <QSize>

namespace platform {

// The largest extent that a window's design reaches, in twips: the
// exercise windows' children reach 12735 twips to the right, the girls,
// the calculators' trees and the toolbars 8295 down.
inline constexpr QSize kDesignExtentTwips{12735, 8295};

// Room kept for a maximised window's caption, in screen pixels.
inline constexpr int kCaptionPixels = 40;

// The factor that lets `extentTwips` fill a screen of `screenPixels`
// (its available part, caption kept free), rounded down to a twentieth and
// never below 1.
double fillingScale(QSize screenPixels, QSize extentTwips = kDesignExtentTwips);

// Applies fillingScale for the primary screen to the whole program, unless
// QT_SCALE_FACTOR already chose a factor; call it before the first window.
// Returns the factor in force.
double applyFillingScale();

// Sets the program-wide factor itself (tests; 1 takes it off again).
void setProgramScale(double factor);
double programScale();

} // namespace platform
