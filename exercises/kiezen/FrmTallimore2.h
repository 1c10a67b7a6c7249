#pragma once
// Exercise window 2, KIEZEN: a sum by level and five coloured answer buttons;
// one second after an answer the next sum (or the end of the series) follows.
#include "frame/ExerciseWindow.h"

namespace exercises {

class FrmTallimore2 : public frame::ExerciseWindow {
public:
    static constexpr const char* naam = "frmTallimore2";
    FrmTallimore2();

    int JuistePlaats = 0;

    // The level from the three settings, into lblNiveau2.
    void Niveau2();
    // Width and alignment of the question and the side picture by level.
    void OpmaakNiveau();
    // The five buttons' colours for a new question.
    void KleurKnoppen();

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
    void opt8_Click();
    void opt7_Click();
    void keuzes(bool ingeschakeld);
    int niveau() const;
};

} // namespace exercises
