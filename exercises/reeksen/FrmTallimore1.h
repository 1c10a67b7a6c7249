#pragma once
// Exercise window 1, REEKSEN: digits and operation signs in a chain whose
// left-to-right value is the target. Opened afresh for every exercise; its
// series lives on the menu.
#include "exercises/common/Breuk.h"
#include "frame/ExerciseWindow.h"

#include <optional>

namespace exercises {

class FrmTallimore1 : public frame::ExerciseWindow {
public:
    static constexpr const char* naam = "frmTallimore1";
    FrmTallimore1();

    // Works out the chain, shows its value and judges it: after every drop.
    void Controleren();

protected:
    void Laden() override;
    void VolgendeOefn() override;
    void NieuweReeks() override;
    void LengteGekozen() override { AantalOefnInstellen(); }
    bool RekenapparaatZichtbaar() const override;

private:
    void bouwOefening();
    void AantalOefnInstellen();
    void cmdVolgende_Click();
    // A button dropped on a digit box (cijfer) or an operation box.
    void lblVak_DragDrop(bool cijfer, int index, QWidget& bron);
    void ToonOplossing();
    void beoordeel(bool juist);

    int Geplaatst = 0;
    Breuk Waarde;
    int Gevuld = 0;
    bool oefeningGemaakt_ = false; // false in the end state of a series
    std::optional<bool> oordeel_;  // an exercise gets at most one verdict
};

} // namespace exercises
