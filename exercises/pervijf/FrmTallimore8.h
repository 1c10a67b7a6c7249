#pragma once
// Exercise window 8, PER VIJF: five sums of one operation at a time, typed
// into five boxes, judged together and graded; the arrow keys move between
// the boxes.
#include "exercises/pervijf/PerVijf.h"
#include "frame/ExerciseWindow.h"

#include <array>
#include <optional>

namespace exercises {

class FrmTallimore8 : public frame::ExerciseWindow {
public:
    static constexpr const char* naam = "frmTallimore8";
    FrmTallimore8();

    // The right results of the set on show.
    std::array<int, 5> JuisteAntwoorden{};

protected:
    void Laden() override;
    void VolgendeOefn() override;
    void NieuweReeks() override;
    void InstellenSluiten() override;
    void LengteGekozen() override { TellersWissen(); }
    bool RekenapparaatZichtbaar() const override { return true; }

private:
    void bewerking_Click(Bewerking b);
    void Niveau2();
    void AntwoordenWissen();
    void cmdControle_Click();
    void cmdVolgende_Click();
    void cmdOpnieuw_Click();
    void ControleWissen();
    void NiveauVerlagen();
    void txtAntwoord_KeyDown(int i, int toets);
    void txtAntwoord_KeyUp(int i, int toets);
    void antwoordenAan(bool aan);
    // The operation of txtBewerking; none for another code.
    std::optional<Bewerking> bewerking() const;
    platform::TextBox& antwoord(int i) const { return control<platform::TextBox>("txtAntwoord", i); }
};

} // namespace exercises
