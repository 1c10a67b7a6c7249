#include "exercises/rijtjes/FrmTallimore5.h"

#include "shell/Kleuren.h"

using namespace platform;

namespace exercises {
namespace {

// Until the rows of the settings are in place: one fixed row.
const QString vasteRij = QStringLiteral("2   4   6   ?   10");
const QString vasteUitkomst = QStringLiteral("2   4   6   8   10");
const QString vastAntwoord = QStringLiteral("8");

} // namespace

FrmTallimore5::FrmTallimore5() : ExerciseWindow(5)
{
    add<Label>("lblRij").transparent().centred().place(360, 3120, 2895, 735).arial(24, true)
        .foreColor(kleur::wit);
    add<TextBox>("txtAntwoord").centred().place(2640, 3480, 1215, 615).arial(24, true)
        .backColor(kleur::lichtgeel);
    add<TextBox>("txtUitkomst").place(0, 0, 495, 375).hidden();
    for (const char* naam : {"txtBewerking", "txtMaxGetal"})
        add<TextBox>(naam).place(0, 0, 495, 375).hidden();
    // "Verder" lies partly over the answer box: it must take the click.
    control("cmdPauze")->raise();
    alleenCijfers("txtAntwoord");
    control<Button>("cmdStarten").onClick = [this] { cmdStarten_Click(); };
    control<Button>("cmdOpnieuw").onClick = [this] { cmdOpnieuw_Click(); };
    control<Button>("cmdVolgende").onClick = [this] { cmdVolgende_Click(); };
}

void FrmTallimore5::Laden()
{
    zet("txtMaxGetal", "20");
    zet("txtBewerking", "1");
    zet("txtMaxAantalOefn", "10");
    zet("lblScore2", "10");
    zetAftellen(false);
    zet("lblControle", "");
    Niveau = "1";
    zet("lblNiveau2", "1");
    RijVerbergen();
}

void FrmTallimore5::RijVerbergen()
{
    control("lblRij")->setVisible(false);
    control("txtAntwoord")->setVisible(false);
}

void FrmTallimore5::RijTonen()
{
    control("lblRij")->setVisible(true);
    control("txtAntwoord")->setVisible(true);
}

void FrmTallimore5::toonProcent()
{
    Procent = float(100 * Juist / (Juist + Fout));
    zet("lblNiveau", procentTekst());
}

void FrmTallimore5::cmdStarten_Click()
{
    zet("txtStart", "1");
    control("txtAntwoord")->setEnabled(true);
    uit("cmdStarten");
    aan("cmdVolgende");
    RijTonen();
    NieuweReeks();
    zet("txtAntwoord", "");
    geefFocus("txtAntwoord");
}

void FrmTallimore5::NieuweReeks()
{
    zet("txtStart", "1");
    zetAantalOefn("0");
    zet("txtOpnieuw", "0");
    volleTijd();
    Procent = 0;
    Juist = 0;
    zet("lblJuist", "0");
    Fout = 0;
    zet("lblFout", "0");
    zet("lblNiveau", "0 %");
    zet("lblTijd2", "seconden over");
    TijdInstellen();
    VolgendeOefn();
}

void FrmTallimore5::cmdOpnieuw_Click()
{
    control("txtAntwoord")->setEnabled(true);
    zet("txtOpnieuw", "0");
    uit("cmdOpnieuw");
    aan("cmdVolgende");
    NieuweReeks();
    RijTonen();
}

void FrmTallimore5::InstellenOpenen()
{
    zetAftellen(false);
    control("txtAntwoord")->setEnabled(false);
    uit("cmdOpnieuw");
    uit("cmdVolgende");
}

void FrmTallimore5::InstellenSluiten()
{
    if (tekst("txtOpnieuw") == "1")
        aan("cmdOpnieuw");
    else
        uit("cmdOpnieuw");
    RijVerbergen();
    aan("cmdStarten");
    zet("txtStart", "0");
}

void FrmTallimore5::VolgendeOefn()
{
    if (reeksKlaar()) {
        zet("txtOpnieuw", "1");
        zet("txtStart", "0");
        zetAftellen(false);
        control("txtAntwoord")->setEnabled(false);
        eindeReeksBericht();
        uit("cmdVolgende");
        aan("cmdOpnieuw");
        verdictWissen();
        return;
    }
    verhoogAantalOefn();
    zet("lblRij", vasteRij);
    zet("txtUitkomst", vasteUitkomst);
}

void FrmTallimore5::fout()
{
    ++Fout;
    toonProcent();
    zet("lblFout", QString::number(Fout));
    toonOordeel(false);
    foutBericht(tekst("txtUitkomst"));
    verdictWissen();
}

void FrmTallimore5::cmdVolgende_Click()
{
    zetAftellen(false);
    if (tekst("txtAntwoord") == vastAntwoord) {
        ++Juist;
        toonProcent();
        zet("lblJuist", QString::number(Juist));
        toonOordeel(true);
    } else {
        fout();
    }
    zet("txtAntwoord", "");
    VolgendeOefn();
    if (tekst("txtStart") == "1" && isEen("txtTijd")) {
        volleTijd();
        zetAftellen(true);
    }
}

void FrmTallimore5::TijdOm()
{
    zetAftellen(false);
    Seconden = 5;
    fout();
    zet("txtAntwoord", "");
    VolgendeOefn();
    // No countdown behind a row that is hidden or a series that ended.
    if (tekst("txtStart") == "1") {
        zet("lblTijd", "5");
        zetAftellen(true);
    }
}

void FrmTallimore5::InvoerBevriezen()
{
    control("txtAntwoord")->setEnabled(false);
    uit("cmdVolgende");
}

void FrmTallimore5::InvoerVrijgeven()
{
    control("txtAntwoord")->setEnabled(true);
    aan("cmdVolgende");
    geefFocus("txtAntwoord");
}

} // namespace exercises
