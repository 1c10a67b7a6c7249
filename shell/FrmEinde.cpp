#include "shell/FrmEinde.h"
#include "shell/FrmMenu.h"
#include "drawing/Kleuren.h"

#include "platform/core/Folders.h"

#include <QShowEvent>
#include <algorithm>

using namespace platform;

namespace shell {
FrmEinde::FrmEinde() : Window(naam)
{
    setCaption("   DE TALLIMORE");
    setDesignSize(10395, 8700);
    setBackColor(kleur::perzik);

    imgEinde2 = &add<Picture>("imgEinde2").place(1200, 0, 7095, 6255).stretch();
    imgEinde = &add<Picture>("imgEinde").place(1920, 4440, 1935, 2535).stretch();
    add<Label>("Label2").transparent().place(6360, 5160, 1455, 495).arial(15.75, true).foreColor(kleur::donkerblauw)
        .caption("Bedankt,");
    lblNaam = &add<Label>("lblNaam").transparent().centred().autoSize().at(6240, 5640).arial(20.25, true)
        .foreColor(kleur::rood).caption("vriendje");
    auto& tekst = add<Label>("Label1").transparent().place(3960, 6360, 4815, 1455).arial(15.75, true)
        .foreColor(kleur::donkerblauw)
        .caption("Vond je het de moeite waard ?" + QString(18, u' ') + "Fijn zo !" + QString(16, u' ')
                 + "Bedankt voor je moeite en ..." + QString(10, u' ') + "tot een volgende keer !");
    // Its last line whole, descenders and all: the label grows down as far
    // as its wrapped text needs.
    tekst.resize(tekst.width(), std::max(tekst.height(), tekst.heightForWidth(tekst.width())));

    // The countdown belongs to the showing, not to the creation: the window
    // may wait hidden behind the score board.
    Timer1 = &addTimer("Timer1", 3500, false);
    Timer1->onTimer = [this] { Timer1_Timer(); };
}

void FrmEinde::load()
{
    imgEinde->load(programFile("Beeld", "hond.gif"));
    // The tree of the menu, its fruits ripe on it: the child is done.
    imgEinde2->setImage(FrmMenu::boomMetVruchten((QSizeF(imgEinde2->size()) * imgEinde2->devicePixelRatioF()).toSize(),
                                                 imgEinde2->devicePixelRatioF()));
}

void FrmEinde::zetNaam(const QString& kindNaam) { lblNaam->caption(kindNaam); }

void FrmEinde::showEvent(QShowEvent* e)
{
    Window::showEvent(e);
    if (!getoond && !isClosing()) {
        getoond = true;
        Timer1->setEnabled(true);
    }
}

void FrmEinde::Timer1_Timer() { Windows::endProgram(); }

} // namespace shell
