#pragma once
// Exercise window 8, PER VIJF: five sums of one operation at a time, typed
// into five boxes, judged together and graded.
#include "frame/ExerciseWindow.h"

namespace exercises {

class FrmTallimore8 : public frame::ExerciseWindow {
public:
    static constexpr const char* naam = "frmTallimore8";
    FrmTallimore8();

protected:
    void Laden() override;
    void VolgendeOefn() override;
    void NieuweReeks() override;
    void InstellenSluiten() override;
    void LengteGekozen() override { TellersWissen(); }
    bool RekenapparaatZichtbaar() const override { return true; }

private:
    void cmdControle_Click();
    void cmdVolgende_Click();
    void cmdOpnieuw_Click();
    void ControleWissen();
    void AntwoordenWissen();
    void antwoorden(bool ingeschakeld);
    void NiveauVerlagen();
};

} // namespace exercises
