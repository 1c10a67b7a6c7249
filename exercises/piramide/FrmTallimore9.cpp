#include "exercises/piramide/FrmTallimore9.h"

#include "calculator/Overdracht.h"
#include "shell/Kleuren.h"

#include "platform/numbers/Numbers.h"

using namespace platform;

namespace exercises {
namespace {

// Until the pyramids are in place: one fixed block to fill in.
const QString vastAntwoord = QStringLiteral("5");

} // namespace

FrmTallimore9::FrmTallimore9() : ExerciseWindow(9)
{
    for (int i = 1; i <= 10; ++i)
        add<Button>(QStringLiteral("cmdGetal%1").arg(i)).place(360 + 600 * ((i - 1) % 4), 600 + 720 * ((i - 1) / 4),
                                                                 555, 555)
            .arial(15.75, true).face(kleur::helgeel).caption("?");
    auto& antwoord = add<Frame>("fraAntwoord").place(2880, 2880, 1815, 1095).caption("");
    addTo<TextBox>(antwoord, "txtAntwoord").centred().place(120, 240, 1575, 615).arial(24, true);
    add<TextBox>("txtResultaat").place(0, 0, 495, 375).hidden();
    control<Button>("cmdVolgende").onClick = [this] { cmdVolgende_Click(); };
    control<Button>("cmdControle").onClick = [this] { Controleren(); };
    control<Button>("cmdOpnieuw").onClick = [this] { cmdOpnieuw_Click(); };
    control<Picture>("imgRekenen").onClick = [this] { calculator::Rekenapparaat2Openen(name()); };
}

void FrmTallimore9::Laden()
{
    zetAftellen(false);
    Seconden = 30;
    zet("lblTijd", "30");
    zet("cmdVolgende", "Starten");
    zet("lblControle", "");
    RekenapparaatTonen();
}

bool FrmTallimore9::RekenapparaatZichtbaar() const { return control<CheckBox>("chkTijd").isChecked(); }

void FrmTallimore9::TijdGekozen() { zet("lblNiveau2", isEen("txtTijd") ? "2" : "1"); }

void FrmTallimore9::LengteGekozen()
{
    TellersWissen();
    volleTijd();
}

void FrmTallimore9::AntwoordenWissen()
{
    for (int i = 1; i <= 10; ++i) {
        auto& blok = control<Button>(QStringLiteral("cmdGetal%1").arg(i));
        blok.face(kleur::helgeel);
        blok.caption("?");
        blok.setEnabled(true);
    }
}

void FrmTallimore9::AntwoordenAan()
{
    for (int i = 1; i <= 10; ++i)
        control(QStringLiteral("cmdGetal%1").arg(i))->setEnabled(i > 4);
}

void FrmTallimore9::AntwoordenUit()
{
    for (int i = 1; i <= 10; ++i)
        control(QStringLiteral("cmdGetal%1").arg(i))->setEnabled(false);
}

void FrmTallimore9::NiveauVerlagen()
{
    if (isEen("txtRekenapp") && leesGetal(tekst("lblNiveau2")) > 1) {
        zet("lblNiveau2", QString::number(int(leesGetal(tekst("lblNiveau2"))) - 1));
        zet("txtRekenapp", "0");
    }
}

void FrmTallimore9::VolgendeOefn()
{
    AntwoordenWissen();
    AntwoordenAan();
    zet("txtAntwoord", "");
}

void FrmTallimore9::Controleren()
{
    zetAftellen(false);
    zet("txtStart", "0");
    control("fraAntwoord")->setEnabled(false);
    const bool juist = tekst("txtAntwoord") == vastAntwoord;
    verhoog(juist ? "lblScoreJuist" : "lblScoreFout");
    zet("txtResultaat", juist ? "1" : "0");
    toonGraad(juist ? Graad::Uitstekend : Graad::Foei);
    AntwoordenUit();
    uit("cmdControle");
    aan("cmdVolgende");
}

void FrmTallimore9::cmdVolgende_Click()
{
    zet("txtResultaat", "0");
    control("fraAntwoord")->setEnabled(true);
    zet("cmdVolgende", "Volgende");
    volleTijd();
    verdictWissen();
    uit("cmdVolgende");
    NiveauVerlagen();
    verhoogAantalOefn();
    if (leesGetal(aantalOefn()) < leesGetal(maxAantalOefn()) + 1) {
        zet("txtStart", "1");
        aan("cmdControle");
        VolgendeOefn();
        if (isEen("txtTijd"))
            zetAftellen(true);
        BerekenResultaat();
        return;
    }
    eindeReeksBericht();
    aan("cmdOpnieuw");
    AntwoordenWissen();
    zetAftellen(false);
    BerekenResultaat();
}

void FrmTallimore9::TijdOm()
{
    Seconden = 30;
    Controleren();
}

void FrmTallimore9::NieuweReeks()
{
    zet("txtResultaat", "0");
    verdictWissen();
    zet("txtRekenapp", "0");
    zetAantalOefn("0");
    zet("lblScoreJuist", "0");
    zet("lblScoreFout", "0");
    BerekenResultaat();
    cmdVolgende_Click();
}

void FrmTallimore9::cmdOpnieuw_Click()
{
    uit("cmdOpnieuw");
    aan("cmdControle");
    NieuweReeks();
}

void FrmTallimore9::InstellenSluiten()
{
    NieuweReeks();
    RekenapparaatTonen();
    TijdInstellen();
}

} // namespace exercises
