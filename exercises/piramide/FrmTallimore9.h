#pragma once
// Exercise window 9, PIRAMIDE: a pyramid of ten blocks, each the sum of the
// two beneath it; the child fills in six; graded, with a time limit.
#include "frame/ExerciseWindow.h"

namespace exercises {

class FrmTallimore9 : public frame::ExerciseWindow {
public:
    static constexpr const char* naam = "frmTallimore9";
    FrmTallimore9();

protected:
    void Laden() override;
    void VolgendeOefn() override;
    void NieuweReeks() override;
    void InstellenSluiten() override;
    void LengteGekozen() override;
    void TijdGekozen() override;
    void TijdOm() override;
    void InvoerBevriezen() override { AntwoordenUit(); }
    void InvoerVrijgeven() override { AntwoordenAan(); }
    bool RekenapparaatZichtbaar() const override;

private:
    void cmdVolgende_Click();
    void cmdOpnieuw_Click();
    void Controleren();
    void AntwoordenWissen();
    void AntwoordenAan();
    void AntwoordenUit();
    void NiveauVerlagen();
};

} // namespace exercises
