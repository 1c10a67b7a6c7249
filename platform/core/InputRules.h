#pragma once
// What the mouse and the keyboard deliver, as a window system delivers a
// child's hand to a program that answers one event at a time.
//
// Clicks in quick succession on one spot (a double or triple click) are one
// gesture: every press after the first reaches only the control that took
// the first one, while that control has stayed on screen and enabled, and
// only when it takes every press (a button, not a picture). A press that
// would land on whatever the first click brought up there (the menu after an
// exercise window's door, the next series button) is dropped, with its
// release.
//
// A held key presses once and is released once, whether the window system
// marks its repeats or reports each as a plain release and press with one
// time stamp. It types again in the text box where it went down, and nowhere
// else: its repeats press no button, choose nothing in a message box, and a
// window or box that came up during the hold takes nothing from it. Whether
// a plain release belongs to a repeat shows only when the press after it
// comes: a release after the key was down longer than a keyboard waits to
// repeat is held back `releaseWaitMs` on the program's clock, or until
// another key or the mouse acts, and dropped when a press on its stamp came.
//
// Installed once for the whole application; every window installs it.

namespace platform {

inline constexpr int releaseWaitMs = 50;
// A key let go of sooner was not repeating yet: its release acts at once.
inline constexpr int shortestRepeatDelayMs = 100;

void installInputRules();

// No key held, no release held back, no click under way (tests start each
// program afresh).
void resetInputRules();

} // namespace platform
