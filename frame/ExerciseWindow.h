#pragma once
// The frame that the nine exercise windows share. For now it carries the
// window's caption, its music icon and its close icon, which brings the menu back.
#include "platform/core/Window.h"

namespace frame {

struct Configuratie {
    const char* naam;    // "frmTallimore1" .. "frmTallimore9"
    const char* caption;
    int toolbarTop;      // twips
    int sluitenLeft;     // twips
};

class ExerciseWindow : public platform::Window {
public:
    explicit ExerciseWindow(const Configuratie& configuratie);

private:
    void imgSluiten_Click();
};

// Makes frmTallimore1 .. frmTallimore9 known by name.
void registerExerciseWindows();

} // namespace frame
