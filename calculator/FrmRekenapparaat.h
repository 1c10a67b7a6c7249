#pragma once
// The two calculator windows: frmRekenapparaat, opened by exercise window 1,
// and frmRekenapparaat2, opened by exercise windows 6, 8 and 9. One design;
// they differ in their left panel, in how many digits a number may have and
// in whether "=" marks the opener as helped.
#include "calculator/Berekening.h"
#include "platform/core/Window.h"

#include <QByteArray>

namespace calculator {

inline constexpr const char* frmRekenapparaat = "frmRekenapparaat";
inline constexpr const char* frmRekenapparaat2 = "frmRekenapparaat2";

struct Uitvoering {
    const char* naam;
    int breedte, hoogte; // design size, twips
    Berekening::Getallen getallen;
    void (*linkerPaneel)(platform::Window&);
    bool meldtGebruik; // "=" marks the opener
};

class FrmRekenapparaat : public platform::Window {
public:
    explicit FrmRekenapparaat(const Uitvoering& uitvoering);

    void load() override;
    // Its pictures, and its sounds into memory: prepared ahead, the first
    // opening reads and draws nothing.
    void loadPictures() override;
    void unload() override;

private:
    void cmdCijfer_Click(int d);
    void cmdOperator_Click(int k);
    void cmdUitkomst_Click();
    void cmdWissen_Click();
    void cmdSluiten_Click();
    // Brings the display, the operation label and the keys up to date.
    void toonBerekening();

    const Uitvoering& uitvoering_;
    Berekening berekening_;
    QByteArray GeluidWissen;
    QByteArray GeluidUitkomst;
};

// Makes both calculator windows known by name.
void registerWindows();

} // namespace calculator
