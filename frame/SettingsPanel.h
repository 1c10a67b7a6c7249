#pragma once
// The settings: the series-length frame with opt10 to opt100, the exercise's
// own frames from the window's row, the time-limit box chkTijd, and
// "Sluiten" (cmdInstellen) in the last frame where the window has one.
#include "frame/Configuratie.h"

#include "platform/core/Window.h"

#include <functional>
#include <vector>

namespace frame {

class SettingsPanel {
public:
    SettingsPanel(platform::Window& venster, const Configuratie& rij);

    void toon();
    void verberg();
    // The frames over every control the window added after them.
    void bovenop();

    // The time-limit box; only in windows with a time limit.
    platform::CheckBox& tijdKeuze() const;

    std::function<void(int)> lengteGekozen; // 10, 20, 50 or 100
    std::function<void()> tijdGeklikt;
    std::function<void()> sluiten;

private:
    std::vector<QWidget*> kaders() const; // top to bottom

    platform::Window& venster_;
    const Configuratie& rij_;
};

} // namespace frame
