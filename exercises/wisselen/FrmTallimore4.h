#pragma once
// Exercise window 4, WISSELEN: swap neighbouring numbers and cycle the
// operations until the row reaches the target. Opened afresh for every
// puzzle; its series lives on the menu.
#include "exercises/wisselen/Wisselen.h"
#include "frame/ExerciseWindow.h"

namespace exercises {

class FrmTallimore4 : public frame::ExerciseWindow {
public:
    static constexpr const char* naam = "frmTallimore4";
    FrmTallimore4();

    // Subtotals, final result and difference of the row as it stands.
    void Tussentotalen();
    // The red warnings for a subtraction below 0 and a division that is not whole.
    void BewerkingenControleren();

protected:
    void Laden() override;
    void VolgendeOefn() override;
    void NieuweReeks() override;
    void LengteGekozen() override { NieuweReeks(); }

private:
    void bouwOefening();
    void GetallenPlaatsen(const wisselen::Puzzel& puzzel);
    void cmdWissel_Click(int links);
    void cmdBewerking_Click(int plaats);
    void cmdControle_Click();
    void cmdVolgende_Click();

    std::array<int, 5> getallen() const;
    Bewerking bewerking(int plaats) const;

    wisselen::Tussenstand stand_;
};

} // namespace exercises
