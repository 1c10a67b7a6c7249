#pragma once
// The one native full-screen window that the program's full-screen windows
// are shown on, as pages. Opening, closing or rebuilding one of them maps
// nothing new: the screen never shows the desktop between two of them, and
// no new full-screen backing store is filled. Each page stays a window of
// its own to the program (its own controls, focus, default button, timers).
#include <QString>

class QWidget;

namespace platform {

class Window;

class Stage {
public:
    // The native window, created hidden on first use.
    static QWidget& host();
    // The page on top of the others, the native window on the screen with
    // the page's caption.
    static void show(Window& page);
    // Once the current event is done, the native window leaves the screen
    // if no page shows on it any more (closing one window before opening the
    // next must not flash the desktop).
    static void pageHidden();
    // The same at once: the program ends, and a native window on the screen
    // would be asked to close and refuse, as it refuses Alt+F4.
    static void leaveScreen();
    // Gone, or off the screen without a title while a page of its own
    // still stands on it (tests start each program afresh).
    static void reset();
};

} // namespace platform
