#pragma once
// Exercise window 7, TOETSEN: one sum at a time on a black display, answered
// on an on-screen keypad, with a time limit.
#include "frame/ExerciseWindow.h"

namespace exercises {

class FrmTallimore7 : public frame::ExerciseWindow {
public:
    static constexpr const char* naam = "frmTallimore7";
    FrmTallimore7();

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
    void bouwDisplay();
    void bouwToetsen();
    void bouwOpties();
    void Niveau2();
    void Uitrekenen();
    // Every start of the countdown here begins at the full time.
    void TijdInstellen();
    void cmdCijfer_Click(int index);
    void cmdVolgende_Click();
    void cmdControle_Click();
    void cmdOpnieuw_Click();
    void toetsenAan(bool aan);
    void antwoordAfsluiten();
    platform::TextBox& antwoord() const;
};

} // namespace exercises
