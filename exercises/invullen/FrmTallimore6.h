#pragma once
// Exercise window 6, INVULLEN: a grid of five column numbers by four row
// numbers with one operation; the child fills the twenty cells, and the grid
// is checked cell by cell, corrected and graded.
#include "frame/ExerciseWindow.h"

namespace exercises {

class FrmTallimore6 : public frame::ExerciseWindow {
public:
    static constexpr const char* naam = "frmTallimore6";
    FrmTallimore6();

protected:
    void Laden() override;
    void VolgendeOefn() override;
    void NieuweReeks() override;
    void InstellenSluiten() override;
    bool RekenapparaatZichtbaar() const override;

private:
    void bouwRooster();
    void bouwOpties();
    void Niveau2();
    void bewerkingKiezen(int bewerking);
    void maximumKiezen(int maxGetal);
    void cmdControle_Click();
    void cmdVolgende_Click();
    void cmdOpnieuw_Click();
    void AntwoordenWissen();
    void AntwoordenAan();
    void AntwoordenUit();
    void Beoordelen();
    void NiveauVerlagen();
    int niveau() const;
    platform::TextBox& cel(int k) const;
};

} // namespace exercises
