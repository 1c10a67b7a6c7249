#pragma once
// The usage agreement, opened from the menu's "Over MIRDAX" icon.
#include "platform/core/Window.h"

namespace shell {

class FrmGebruik : public platform::Window {
public:
    static constexpr const char* naam = "frmGebruik";
    FrmGebruik();

private:
    void cmdSluit_Click();
};

} // namespace shell
