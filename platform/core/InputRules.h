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
// A held key presses once, whether the window system marks its repeats or
// reports each as a plain release and press with one time stamp. It types
// again in the text box where it went down, and nowhere else: its repeats
// press no button, choose nothing in a message box, and a window or box
// that came up during the hold takes nothing from it.
//
// Installed once for the whole application; every window installs it.

namespace platform {

void installInputRules();

} // namespace platform
