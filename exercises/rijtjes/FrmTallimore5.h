#pragma once
// Exercise window 5, RIJTJES: a row of five numbers with a constant step;
// the child types the missing fourth number and presses Enter.
#include "frame/ExerciseWindow.h"

namespace exercises {

class FrmTallimore5 : public frame::ExerciseWindow {
public:
    static constexpr const char* naam = "frmTallimore5";
    FrmTallimore5();

protected:
    void Laden() override;
    void VolgendeOefn() override;
    void NieuweReeks() override;
    void InstellenOpenen() override;
    void InstellenSluiten() override;
    void TijdOm() override;
    void InvoerBevriezen() override;
    void InvoerVrijgeven() override;

private:
    void cmdStarten_Click();
    void cmdOpnieuw_Click();
    void cmdVolgende_Click();
    void RijVerbergen();
    void RijTonen();
    void toonProcent();
    void fout();
};

} // namespace exercises
