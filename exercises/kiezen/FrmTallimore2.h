#pragma once
// Exercise window 2, KIEZEN: a sum and five answer buttons; one second after
// an answer the next sum (or the end of the series) follows.
#include "frame/ExerciseWindow.h"

namespace exercises {

class FrmTallimore2 : public frame::ExerciseWindow {
public:
    static constexpr const char* naam = "frmTallimore2";
    FrmTallimore2();

    int JuistePlaats = 0;

protected:
    void Laden() override;
    void VolgendeOefn() override;
    void NieuweReeks() override;
    void InstellenOpenen() override;
    void InstellenSluiten() override;
    void TijdOm() override;

private:
    void cmdStarten_Click();
    void cmdOpnieuw_Click();
    void cmdKeuze_Click(int index);
    void tmrKleur_Timer();
    void keuzes(bool ingeschakeld);
    void toonProcent();
};

} // namespace exercises
