#pragma once
// The start-up window: the program's name for three seconds, then the menu.
#include "platform/core/Window.h"

namespace shell {

class FrmIntro : public platform::Window {
public:
    static constexpr const char* naam = "frmIntro";
    FrmIntro();

private:
    void Timer1_Timer();
};

} // namespace shell
