#include "exercises/reeksen/FrmTallimore1.h"

#include "shell/Kleuren.h"
#include "shell/SharedValues.h"

#include "platform/core/Window.h"
#include "platform/numbers/Numbers.h"

using namespace platform;
namespace gedeeld = shell::SharedValues;

namespace exercises {
namespace {

// Until the chain exercise is in place: one fixed sum, answered in a box.
const QString vasteOpgave = QStringLiteral("2 + 3");
const QString vastAntwoord = QStringLiteral("5");

} // namespace

FrmTallimore1::FrmTallimore1() : ExerciseWindow(1)
{
    add<Label>("lblOpdracht").transparent().autoSize().at(600, 1200).arial(24, true).caption(vasteOpgave);
    add<Label>("lblResultaat").transparent().autoSize().at(600, 2400).arial(24, true);
    add<TextBox>("txtAntwoord").place(600, 1920, 1215, 495).arial(18, true).keyFilter([this](int& toets) {
        if (toets == 13) {
            toets = 0;
            Controleren();
        }
    });
    control<Button>("cmdVolgende").onClick = [this] { cmdVolgende_Click(); };
    control<Button>("cmdOpnieuw").onClick = [this] { NieuweReeks(); };
}

void FrmTallimore1::Laden()
{
    showWindow();
    zet("txtAantalOefn", gedeeld::tekst("txtAantalOefn"));
    RekenapparaatTonen();
    control<Label>("lblControle").caption("").foreColor(kleur::donkergroen);
    control<Label>("lblResultaat").foreColor(kleur::donkerblauw);
    zet("lblScoreJuist", gedeeld::tekst("txtScoreJuist"));
    zet("lblScoreFout", gedeeld::tekst("txtScoreFout"));
    zet("lblScore2", gedeeld::tekst("txtMaxAantalOefn"));
    Geplaatst = 0;
    if (!reeksKlaar()) {
        VolgendeOefn();
    } else {
        eindeReeksBericht();
        uit("cmdVolgende");
        aan("cmdOpnieuw");
    }
    BerekenResultaat();
}

bool FrmTallimore1::RekenapparaatZichtbaar() const
{
    return leesGetalStrikt(tekst("txtAantalOefn")).value_or(0) < 4;
}

void FrmTallimore1::VolgendeOefn()
{
    zet("lblOpdracht", vasteOpgave);
    verhoogAantalOefn();
}

void FrmTallimore1::Controleren()
{
    const bool juist = tekst("txtAntwoord") == vastAntwoord;
    gedeeld::verhoog(juist ? "txtScoreJuist" : "txtScoreFout");
    zet("lblScoreJuist", gedeeld::tekst("txtScoreJuist"));
    zet("lblScoreFout", gedeeld::tekst("txtScoreFout"));
    toonOordeel(juist);
    if (!juist)
        control<Label>("lblResultaat").foreColor(kleur::rood);
    control("txtAntwoord")->setEnabled(false);
    aan("cmdVolgende");
    BerekenResultaat();
}

void FrmTallimore1::cmdVolgende_Click()
{
    Windows::close("frmRekenapparaat");
    herbouw();
}

void FrmTallimore1::NieuweReeks()
{
    control("fraInstellen")->setVisible(false);
    gedeeld::zet("txtAantalOefn", "0");
    gedeeld::zet("txtScoreJuist", "0");
    gedeeld::zet("txtScoreFout", "0");
    Windows::close("frmRekenapparaat");
    herbouw();
}

void FrmTallimore1::AantalOefnInstellen() { NieuweReeks(); }

} // namespace exercises
