#pragma once
// The cartoon eyes of an exercise window: pupils that follow the mouse over
// the whole screen, lids that blink every 3.5 seconds.
#include "frame/Configuratie.h"

#include "platform/core/Window.h"

namespace frame {

class Ogen {
public:
    // Builds Picture1 with its lids, pupils, blink frames and two timers.
    Ogen(platform::Window& venster, Plaats plaats, bool pupillenBoven);

    // Pupil geometry and screen size; run at load, before the pictures.
    void instellen();
    void volgen();     // every 100 ms
    void knipperen();  // the blink
    // A tick of the pupils would change nothing: the pointer is where they
    // last followed it, and it moves only with an event the program receives.
    bool stil() const;

    float PupilX[2] = {0, 0};
    float PupilY = 0;
    float Bereik = 0;
    float SchermBreedte = 0;
    float SchermHoogte = 0;
    short OogBeeld = 0;
    short Richting = 0;

private:
    platform::Window& venster_;
    QWidget* pupil_[2] = {nullptr, nullptr}; // found once: the tick needs them ten times a second
    QPoint muis_;                            // where the pointer was at the last move
    bool gevolgd_ = false;
};

} // namespace frame
