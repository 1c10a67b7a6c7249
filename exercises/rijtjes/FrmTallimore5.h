#pragma once
// Exercise window 5, RIJTJES: a row of five numbers with a constant step;
// the child types the missing fourth number and presses Enter. An animated
// cat plays beside it for as long as the window is open.
#include "frame/ExerciseWindow.h"

namespace exercises {

class FrmTallimore5 : public frame::ExerciseWindow {
public:
    static constexpr const char* naam = "frmTallimore5";
    FrmTallimore5();

protected:
    void loadPictures() override;
    void Laden() override;
    void VolgendeOefn() override;
    void NieuweReeks() override;
    void InstellenOpenen() override;
    void InstellenSluiten() override;
    void TijdOm() override;
    void InvoerBevriezen() override;
    void InvoerVrijgeven() override;

private:
    void bouwRij();
    void bouwOpties();

    void Niveau2();
    void RijVerbergen();
    void RijTonen();
    void KaterLaden();

    void cmdStarten_Click();
    void cmdOpnieuw_Click();
    void cmdVolgende_Click();
    void tmrAnimGif_Timer();

    // Picture, word and count of a wrong answer; then the message with the whole row.
    void foutTonen();

    // The cat: the element on show and the last one loaded.
    int beeld_ = 0;
    int laatsteBeeld_ = 0;
};

} // namespace exercises
