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
    reeks().volgende().onClick = [this] { cmdVolgende_Click(); };
    reeks().controle().onClick = [this] { Controleren(); };
    reeks().opnieuwKnop().onClick = [this] { cmdOpnieuw_Click(); };
    werkbalk().rekenen().onClick = [this] { calculator::Rekenapparaat2Openen(name()); };
}

void FrmTallimore9::Laden()
{
    tijd().aftellen(false);
    RekenapparaatTonen();
}

bool FrmTallimore9::RekenapparaatZichtbaar() const { return instellingen().tijdKeuze().isChecked(); }

void FrmTallimore9::TijdGekozen() { score().toonNiveau(tijd().aan() ? "2" : "1"); }

void FrmTallimore9::LengteGekozen()
{
    TellersWissen();
    tijd().volleTijd();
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
    const double niveau = leesGetal(score().niveau());
    if (rekenapparaatGebruikt() && niveau > 1) {
        score().toonNiveau(QString::number(int(niveau) - 1));
        rekenapparaatVergeten();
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
    tijd().aftellen(false);
    reeks().zetLopend(false);
    control("fraAntwoord")->setEnabled(false);
    const bool juist = tekst("txtAntwoord") == vastAntwoord;
    telling().antwoord(juist);
    zet("txtResultaat", juist ? "1" : "0");
    oordeel().toonGraad(juist ? frame::Graad::Uitstekend : frame::Graad::Foei);
    AntwoordenUit();
    uit(reeks().controle());
    aan(reeks().volgende());
}

void FrmTallimore9::cmdVolgende_Click()
{
    zet("txtResultaat", "0");
    control("fraAntwoord")->setEnabled(true);
    reeks().volgende().caption("Volgende");
    tijd().volleTijd();
    oordeel().wis();
    uit(reeks().volgende());
    NiveauVerlagen();
    reeks().tel();
    if (!reeks().klaarNaLaatste()) {
        reeks().zetLopend(true);
        aan(reeks().controle());
        VolgendeOefn();
        tijd().aftellenAlsAan();
        BerekenResultaat();
        return;
    }
    reeksEindigt();
    AntwoordenWissen();
    BerekenResultaat();
}

void FrmTallimore9::TijdOm()
{
    tijd().secondenVol();
    Controleren();
}

void FrmTallimore9::NieuweReeks()
{
    zet("txtResultaat", "0");
    oordeel().wis();
    rekenapparaatVergeten();
    reeksBegint();
    BerekenResultaat();
    cmdVolgende_Click();
}

void FrmTallimore9::cmdOpnieuw_Click()
{
    uit(reeks().opnieuwKnop());
    aan(reeks().controle());
    NieuweReeks();
}

void FrmTallimore9::InstellenSluiten()
{
    NieuweReeks();
    RekenapparaatTonen();
    TijdInstellen();
}

} // namespace exercises
