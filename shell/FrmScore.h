#pragma once
// The score board: the results of the last series of each exercise window,
// shown on the way out.
#include "platform/core/Window.h"

namespace shell {

class FrmScore : public platform::Window {
public:
    static constexpr const char* naam = "frmScore";
    FrmScore();

    void load() override;

private:
    void cmdSluiten_Click();

    platform::Picture* imgMenu2 = nullptr;
};

} // namespace shell
