#include "shell/FrmEinde.h"
#include "drawing/Kleuren.h"

#include "platform/core/Folders.h"

#include <QShowEvent>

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
    add<Label>("Label1").transparent().place(3960, 6360, 4815, 1455).arial(15.75, true).foreColor(kleur::donkerblauw)
        .caption("Vond je het de moeite waard ?" + QString(18, u' ') + "Fijn zo !" + QString(16, u' ')
                 + "Bedankt voor je moeite en ..." + QString(10, u' ') + "tot een volgende keer !");

    // The countdown belongs to the showing, not to the creation: the window
    // may wait hidden behind the score board.
    Timer1 = &addTimer("Timer1", 3500, false);
    Timer1->onTimer = [this] { Timer1_Timer(); };
}

void FrmEinde::load()
{
    imgEinde->load(programFile("Beeld", "hond.gif"));
    imgEinde2->load(programFile("Beeld", "boom.wmf"));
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
