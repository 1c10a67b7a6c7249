#pragma once
// The program's start, shared by the executable and the tests.

namespace platform {
class Window;
}

namespace app {

// Makes every window known by its name.
void registerWindows();
// Gives the windows their icon and shows the start-up window; the rest
// follows from its timer.
void startProgram();
// Builds and draws each exercise window and calculator once, off the
// screen, soon after, while the start-up window shows.
void prepareWindows(platform::Window& startUp);

} // namespace app
