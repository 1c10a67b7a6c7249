#pragma once
// Exercise window 4, WISSELEN: swap neighbouring numbers and cycle the
// operations until the row reaches the target. Opened afresh for every
// puzzle; its series lives on the menu.
#include "frame/ExerciseWindow.h"

namespace exercises {

class FrmTallimore4 : public frame::ExerciseWindow {
public:
    static constexpr const char* naam = "frmTallimore4";
    FrmTallimore4();

protected:
    void Laden() override;
    void VolgendeOefn() override;
    void NieuweReeks() override;
    void LengteGekozen() override { NieuweReeks(); }

private:
    void cmdControle_Click();
    void cmdVolgende_Click();
};

} // namespace exercises
