#pragma once
// The tips of the windows' controls, shown by the platform itself.
//
// A hand that rests on a spot sees the tip of what lies on top there once the
// style's wake-up delay has passed on the program's clock; the tip goes when
// the hand moves off, presses, scrolls or a window's focus changes, and after
// the style's time for a tip of its length. The tip belongs to the spot, its
// text and the rectangle it covers, not to one control: two pictures with one
// tip that take turns on one spot neither restart the wait nor hide a tip
// that shows. The window system would start the wait again at every change of
// the control under a still hand, and one that changes faster than the delay
// would never show its tip.
//
// Installed once for the whole application; every window installs it.
#include <QString>

namespace platform {

void installToolTips();

// The tip on the screen, empty when none shows.
QString shownToolTip();

// No tip shown and no wait running (tests start each program afresh).
void resetToolTips();

} // namespace platform
