#pragma once
// Exercise window 9, PIRAMIDE: a pyramid of ten blocks, each the sum of the
// two beneath it; four are given, the child fills in the other six through
// the answer frame within the time limit; checked, corrected and graded,
// with a peek at the top block.
#include "exercises/piramide/Piramide.h"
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
    platform::Button& blok(int n) const;
    void AntwoordVragen();
    void cmdGetal_Click(int n);
    void cmdAntwoord_Click();
    void antwoordKaderSluiten();
    void tmrInfo_Timer();
    void InfoTonen();
    void imgSpieken_Click();
    void tmrSpieken_Timer();
    void cmdControle_Click();
    void Controleren();
    void Beoordelen();
    void cmdVolgende_Click();
    void cmdOpnieuw_Click();
    void AntwoordenWissen();
    void AntwoordenAan();
    void AntwoordenUit();
    void NiveauVerlagen();

    // The pyramid on show: its layout and solutions, until the next.
    piramide::Piramide piramide_;
};

} // namespace exercises
