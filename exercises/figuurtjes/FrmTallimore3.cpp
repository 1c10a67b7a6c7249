#include "exercises/figuurtjes/FrmTallimore3.h"

#include "shell/Kleuren.h"

#include "platform/numbers/Numbers.h"

using namespace platform;

namespace exercises {
namespace {

// Until the sums of the settings are in place: one fixed sum.
const int vastGetal1 = 2, vastGetal2 = 3;

} // namespace

FrmTallimore3::FrmTallimore3() : ExerciseWindow(3)
{
    add<Label>("lblVolgende").transparent().autoSize().at(1320, 4320).arial(15.75, true).foreColor(kleur::rood)
        .caption("klik op 'Starten'");
    add<Label>("lblGetal1").transparent().autoSize().at(960, 1200).arial(36, true).hidden();
    add<Label>("lblGetal2").transparent().autoSize().at(3600, 1200).arial(36, true).hidden();
    add<TextBox>("txtAntwoord").centred().place(3840, 3600, 1575, 615).arial(24, true).backColor(kleur::lichtgeel);
    for (const char* naam : {"txtOpdracht", "txtBewerking", "txtMaxGetal", "txtZichtbaar"})
        add<TextBox>(naam).place(0, 0, 495, 375).hidden();
    zet("txtZichtbaar", "0");
    alleenCijfers("txtAntwoord");
    control<Button>("cmdStarten").onClick = [this] { cmdStarten_Click(); };
    control<Button>("cmdOpnieuw").onClick = [this] { cmdOpnieuw_Click(); };
    control<Button>("cmdVolgende").onClick = [this] { cmdVolgende_Click(); };
}

void FrmTallimore3::Laden()
{
    zet("txtMaxAantalOefn", "10");
    zet("txtBewerking", "1");
    zet("txtMaxGetal", "10");
    zet("txtOpnieuw", "0");
    control<TextBox>("txtAntwoord").backColor(kleur::donkerblauw);
    zet("lblScore2", "10");
    Niveau = "1";
    zet("lblNiveau2", "1");
    zetAftellen(false);
    uit("cmdVolgende");
}

void FrmTallimore3::cmdStarten_Click()
{
    control("lblVolgende")->setVisible(false);
    control<TextBox>("txtAntwoord").value("").backColor(kleur::lichtgeel);
    uit("cmdStarten");
    aan("cmdVolgende");
    NieuweReeks();
}

void FrmTallimore3::NieuweReeks()
{
    zet("txtStart", "1");
    Juist = 0;
    zet("lblScoreJuist", "0");
    Fout = 0;
    zet("lblScoreFout", "0");
    zet("lblNiveau", "0 %");
    zet("lblTijd2", "seconden over");
    zetAantalOefn("0");
    control<TextBox>("txtAntwoord").backColor(kleur::lichtgeel);
    volleTijd();
    aan("cmdVolgende");
    TijdInstellen();
    VolgendeOefn();
}

void FrmTallimore3::cmdOpnieuw_Click()
{
    auto& antwoord = control<TextBox>("txtAntwoord").value("");
    antwoord.setEnabled(true);
    zet("txtOpnieuw", "0");
    uit("cmdOpnieuw");
    NieuweReeks();
}

void FrmTallimore3::InstellenOpenen()
{
    uit("cmdStarten");
    zetAftellen(false);
    uit("cmdVolgende");
}

void FrmTallimore3::InstellenSluiten()
{
    control("lblVolgende")->setVisible(false);
    QWidget* antwoord = control("txtAntwoord");
    antwoord->setEnabled(true);
    platform::setFocus(*antwoord);
    NieuweReeks();
}

void FrmTallimore3::VolgendeOefn()
{
    if (reeksKlaar()) {
        zet("txtOpnieuw", "1");
        zet("txtStart", "0");
        control<TextBox>("txtAntwoord").value("").backColor(kleur::donkerblauw);
        control<Picture>("imgControle").clear();
        uit("cmdVolgende");
        aan("cmdOpnieuw");
        control("lblGetal1")->setVisible(false);
        control("lblGetal2")->setVisible(false);
        eindeReeksBericht();
        return;
    }
    Uitkomst = vastGetal1 + vastGetal2;
    zet("txtOpdracht", QStringLiteral("%1 + %2").arg(vastGetal1).arg(vastGetal2));
    control<Label>("lblGetal1").caption(QString::number(vastGetal1)).setVisible(true);
    control<Label>("lblGetal2").caption(QString::number(vastGetal2)).setVisible(true);
    if (isEen("txtTijd"))
        zetAftellen(true);
}

void FrmTallimore3::cmdVolgende_Click()
{
    zetAftellen(false);
    if (tekst("txtOpnieuw") == "3") {
        // After a time-out: counted and judged already.
        zet("txtOpnieuw", "0");
    } else {
        verhoogAantalOefn();
        if (leesGetal(tekst("txtAntwoord")) == Uitkomst && !tekst("txtAntwoord").isEmpty())
            AntwoordJuist();
        else
            AntwoordFout();
    }
    KlaarVoorVolgende();
    VolgendeOefn();
}

void FrmTallimore3::AntwoordJuist()
{
    ++Juist;
    zet("lblScoreJuist", QString::number(Juist));
    control<Picture>("imgControle").setImage(control<Picture>("imgGoed").image());
}

void FrmTallimore3::AntwoordFout()
{
    ++Fout;
    zet("lblScoreFout", QString::number(Fout));
    control<Picture>("imgControle").setImage(control<Picture>("imgFout").image());
    foutBericht(tekst("txtOpdracht") + " = " + QString::number(Uitkomst));
    control<Picture>("imgControle").clear();
}

void FrmTallimore3::KlaarVoorVolgende()
{
    volleTijd();
    zet("txtAntwoord", "");
    geefFocus("txtAntwoord");
    BerekenResultaat();
}

void FrmTallimore3::TijdOm()
{
    zet("lblTijd", "0");
    zetAftellen(false);
    AntwoordFout();
    verhoogAantalOefn();
    zet("txtOpnieuw", "3");
    cmdVolgende_Click();
}

void FrmTallimore3::InvoerBevriezen()
{
    control("txtAntwoord")->setEnabled(false);
    control("cmdVolgende")->setEnabled(false);
}

void FrmTallimore3::InvoerVrijgeven()
{
    control("txtAntwoord")->setEnabled(true);
    control("cmdVolgende")->setEnabled(true);
    geefFocus("txtAntwoord");
}

} // namespace exercises
