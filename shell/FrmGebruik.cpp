/*
 * Builds the window with the contact details and the usage agreement, shown in a locked multi-line
 * box. Its one button hands control back to the menu and closes this window. Every position and
 * size is given in the design units of setDesignSize.
 */
#include "shell/FrmGebruik.h"
#include "drawing/Kleuren.h"
#include "shell/Overeenkomst.h"
#include "shell/art/WindowArt.h"

using namespace platform;

namespace shell {
FrmGebruik::FrmGebruik() : Window(naam)
{
    setCaption("   MIRDAX - Uw partner in educatieve software");
    setDesignSize(11880, 8595);
    setBackColor(kleur::grijs);

    add<Picture>("imgMirdax").place(360, 240, 3240, 2220).stretch().setImage(art::logoMirdax());
    add<Label>("lblEmail").place(3840, 240, 1095, 375).backColor(kleur::grijs).arial(12, true).foreColor(kleur::blauw)
        .caption("E-mail : ");
    add<Label>("Label6").place(5760, 240, 3255, 375).backColor(kleur::grijs).arial(12, true).foreColor(kleur::blauw)
        .caption(emailAdres());
    add<Label>("lblWebsite").place(3840, 1680, 1455, 375).backColor(kleur::grijs).arial(12, true).foreColor(kleur::blauw)
        .caption("Website : ");
    add<Label>("Label5").place(5760, 1680, 3735, 375).backColor(kleur::grijs).arial(12, true).foreColor(kleur::blauw)
        .caption(webAdres());
    add<Label>("lblGebruik").place(360, 2760, 4455, 495).backColor(kleur::grijs).arial(14.25, true, true).foreColor(kleur::rood)
        .caption("GEBRUIKSOVEREENKOMST");
    add<MultiLineTextBox>("Text2").place(360, 3360, 11535, 3735).backColor(kleur::lichtgeel).locked()
        .value(overeenkomstTekst());
    add<Button>("cmdSluit").place(4680, 7440, 3375, 615).arial(9.75, true)
        .caption("Ik heb de overeenkomst gelezen en ga &akkoord").onClick = [this] { cmdSluit_Click(); };
}

void FrmGebruik::cmdSluit_Click()
{
    // FrmMenu::imgInfo_Click hid the menu before opening this window, so the menu is shown again
    // here. When find returns null because no menu exists, this window simply closes.
    if (auto* menu = Windows::find("frmMenu"))
        menu->showWindow();
    closeWindow();
}

} // namespace shell
