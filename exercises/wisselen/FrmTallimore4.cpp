#include "exercises/wisselen/FrmTallimore4.h"

#include "shell/Kleuren.h"
#include "shell/SharedValues.h"

using namespace platform;
namespace gedeeld = shell::SharedValues;

namespace exercises {
namespace {

// Until the swapping puzzle is in place: one fixed sum, answered in a box.
const QString vasteOpgave = QStringLiteral("2 + 3");
const QString vastAntwoord = QStringLiteral("5");

} // namespace

FrmTallimore4::FrmTallimore4() : ExerciseWindow(4)
{
    add<Label>("lblOpdracht").transparent().autoSize().at(600, 1200).arial(24, true).caption(vasteOpgave);
    add<TextBox>("txtAntwoord").place(600, 1920, 1215, 495).arial(18, true);
    control<Button>("cmdControle").onClick = [this] { cmdControle_Click(); };
    control<Button>("cmdVolgende").onClick = [this] { cmdVolgende_Click(); };
    control<Button>("cmdOpnieuw").onClick = [this] { NieuweReeks(); };
}

void FrmTallimore4::Laden()
{
    uit("cmdVolgende");
    aan("cmdControle");
    control<Label>("lblControle").caption("").foreColor(kleur::donkergroen);
    zet("lblScoreJuist", gedeeld::tekst("txtScoreJuist"));
    zet("lblScoreFout", gedeeld::tekst("txtScoreFout"));
    zet("lblScore2", gedeeld::tekst("txtMaxAantalOefn"));
    BerekenResultaat();
    VolgendeOefn();
}

void FrmTallimore4::VolgendeOefn()
{
    zet("lblOpdracht", vasteOpgave);
    verhoogAantalOefn();
}

void FrmTallimore4::cmdControle_Click()
{
    const bool juist = tekst("txtAntwoord") == vastAntwoord;
    gedeeld::verhoog(juist ? "txtScoreJuist" : "txtScoreFout");
    zet("lblScoreJuist", gedeeld::tekst("txtScoreJuist"));
    zet("lblScoreFout", gedeeld::tekst("txtScoreFout"));
    toonOordeel(juist);
    uit("cmdControle");
    aan("cmdVolgende");
    BerekenResultaat();
}

void FrmTallimore4::cmdVolgende_Click()
{
    if (!reeksKlaar()) {
        herbouw();
        return;
    }
    eindeReeksBericht();
    uit("cmdVolgende");
    uit("cmdControle");
    aan("cmdOpnieuw");
}

void FrmTallimore4::NieuweReeks()
{
    control("fraInstellen")->setVisible(false);
    gedeeld::zet("txtAantalOefn", "0");
    gedeeld::zet("txtScoreJuist", "0");
    gedeeld::zet("txtScoreFout", "0");
    herbouw();
}

} // namespace exercises
