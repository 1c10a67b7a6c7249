#pragma once
// The end window: thanks the child by name and ends the program 3500 ms
// after it is shown.
#include "platform/core/Window.h"

namespace shell {

class FrmEinde : public platform::Window {
public:
    static constexpr const char* naam = "frmEinde";
    FrmEinde();

    void load() override;
    // The child's name under "Bedankt,".
    void zetNaam(const QString& kindNaam);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Timer1_Timer();

    platform::Picture* imgEinde2 = nullptr;
    platform::Picture* imgEinde = nullptr;
    platform::Label* lblNaam = nullptr;
    platform::Timer* Timer1 = nullptr;
    bool getoond = false;
};

} // namespace shell
