#pragma once
// Exercise window 3, FIGUURTJES: two numbers shown as rows of figures (or as
// digits), an operation, and a typed answer judged on "=" or Enter.
#include "frame/ExerciseWindow.h"

namespace exercises {

class FrmTallimore3 : public frame::ExerciseWindow {
public:
    static constexpr const char* naam = "frmTallimore3";
    FrmTallimore3();

    int Getal1 = 0;
    int Getal2 = 0;
    int Uitkomst = 0;
    int Antwoord = 0;

    // The level from the operation and the maximum, into lblNiveau2.
    void Niveau2();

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
    void imgSpieken_Click();
    void tmrSpieken_Timer();
    void AntwoordJuist();
    void AntwoordFout();
    void KlaarVoorVolgende();
    void ToonFiguurtjes();
    void ToonAlleBlokken();
    int bewerking() const;
};

} // namespace exercises
