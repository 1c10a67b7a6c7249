#pragma once
// Exercise window 1, REEKSEN: digits and operation signs in a chain whose
// left-to-right value is the target. Opened afresh for every exercise; its
// series lives on the menu.
#include "frame/ExerciseWindow.h"

namespace exercises {

class FrmTallimore1 : public frame::ExerciseWindow {
public:
    static constexpr const char* naam = "frmTallimore1";
    FrmTallimore1();

    // The check of the chain.
    void Controleren();

protected:
    void Laden() override;
    void VolgendeOefn() override;
    void NieuweReeks() override;
    void LengteGekozen() override { AantalOefnInstellen(); }
    bool RekenapparaatZichtbaar() const override;

private:
    void AantalOefnInstellen();
    void cmdVolgende_Click();

    int Geplaatst = 0;
};

} // namespace exercises
