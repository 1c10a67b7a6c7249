/*
 * Builds the start-up window: a frame holding the logo, the title and version labels, and two
 * lines of text. A timer, running from creation, opens the menu after 3000 ms and closes this
 * window. While the window shows, the menu's pictures are read ahead from FrmMenu::beelden(), in
 * the same order FrmMenu::load later asks for them.
 */
#include "shell/FrmIntro.h"
#include "shell/FrmMenu.h"
#include "drawing/Kleuren.h"
#include "shell/art/WindowArt.h"

#include "platform/pictures/ReadAhead.h"

using namespace platform;

namespace shell {
FrmIntro::FrmIntro() : Window(naam, Kind::StartUp)
{
    setDesignSize(7935, 5160);
    setBackColor(kleur::grijs);

    auto& frame = add<Frame>("FrameIntro").place(240, 120, 7440, 4770).backColor(kleur::grijs);
    addTo<Picture>(frame, "imgMidrax").place(120, 240, 3255, 2175).stretch().setImage(art::logoMirdax());
    addTo<Label>(frame, "Label1").transparent().centred().autoSize().at(4800, 240)
        .arial(32.25, true).foreColor(kleur::rood).caption("De");
    addTo<Label>(frame, "Label3").transparent().centred().autoSize().at(3495, 960)
        .arial(32.25, true).foreColor(kleur::rood).caption("Tallimore");
    addTo<Label>(frame, "lblVersion").transparent().centred().autoSize().at(4680, 2160)
        .arial(12, true).foreColor(kleur::blauw).caption("Versie 1.0");
    addTo<Label>(frame, "lblIntro3").centred().place(600, 3480, 5055, 615).backColor(kleur::grijs)
        .arial(9.75, true).foreColor(kleur::blauw)
        .caption("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO MIRDAX\" VOOR MEER UITLEG.");
    addTo<Label>(frame, "lblVorn").place(240, 4200, 7095, 495).backColor(kleur::grijs).arial(9.75, true).foreColor(kleur::rood)
        .caption("Met dank aan alle juffen, meesters en kinderen die meehielpen !");

    // Unlike the end window's timer, which is created off and only enabled when shown, this one
    // runs from creation, so the three seconds count from construction.
    addTimer("Timer1", 3000, true).onTimer = [this] { Timer1_Timer(); };
    // The menu comes next: its pictures are read while this window shows.
    readPicturesAhead(FrmMenu::beelden());
}

void FrmIntro::Timer1_Timer()
{
    // The menu opens before this window closes. Its load() then waits, through awaitPictureAhead,
    // for each picture whose read began here.
    Windows::open("frmMenu");
    closeWindow();
}

} // namespace shell
