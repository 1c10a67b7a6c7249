#include "exercises/toetsen/FrmTallimore7.h"

#include "shell/Kleuren.h"

using namespace platform;

namespace exercises {
namespace {

// Until the sums and the keypad are in place: one fixed sum, typed.
const QString vasteOpgave = QStringLiteral("2 + 3");
const QString vastAntwoord = QStringLiteral("5");

} // namespace

FrmTallimore7::FrmTallimore7() : ExerciseWindow(7)
{
    add<Label>("lblOpdracht").transparent().autoSize().at(960, 1800).arial(36, true).foreColor(kleur::wit);
    auto& cijfers = add<Frame>("fraCijfers").place(6000, 960, 2610, 3435).backColor(kleur::marine);
    Q_UNUSED(cijfers);
    add<TextBox>("txtAntwoord").centred().place(960, 2880, 2130, 735).arial(36, true).backColor(Qt::black);
    for (const char* naam : {"txtResultaat", "txtBewerking", "txtGemengd"})
        add<TextBox>(naam).place(0, 0, 495, 375).hidden();
    zet("txtResultaat", "0");
    zet("txtBewerking", "1");
    zet("txtGemengd", "0");
    control<Button>("cmdVolgende").onClick = [this] { cmdVolgende_Click(); };
    control<Button>("cmdControle").onClick = [this] { cmdControle_Click(); };
    control<Button>("cmdOpnieuw").onClick = [this] { cmdOpnieuw_Click(); };
}

void FrmTallimore7::Laden()
{
    control<TextBox>("txtAntwoord").value("").foreColor(kleur::wit);
    zet("cmdVolgende", "Starten");
    Seconden = 5;
    zetAftellen(false);
    zet("lblControle", "");
}

void FrmTallimore7::TijdInstellen()
{
    volleTijd();
    ExerciseWindow::TijdInstellen();
}

void FrmTallimore7::cmdVolgende_Click()
{
    const bool start = tekst("cmdVolgende") == "Starten";
    zet("txtStart", "1");
    zet("cmdVolgende", "Volgende");
    zet("txtResultaat", "0");
    control<TextBox>("txtAntwoord").foreColor(kleur::wit);
    verdictWissen();
    if (!start)
        verhoogAantalOefn();
    if (!reeksKlaar()) {
        VolgendeOefn();
        BerekenResultaat();
        TijdInstellen();
        return;
    }
    eindeReeksBericht();
    uit("cmdVolgende");
    aan("cmdOpnieuw");
    zet("txtStart", "0");
    BerekenResultaat();
}

void FrmTallimore7::VolgendeOefn()
{
    zet("lblOpdracht", vasteOpgave);
    zet("txtResultaat", vastAntwoord);
    zet("txtAntwoord", "");
    aan("cmdControle");
    uit("cmdVolgende");
    control("fraCijfers")->setEnabled(true);
}

void FrmTallimore7::antwoordAfsluiten()
{
    uit("cmdControle");
    aan("cmdVolgende");
    control("fraCijfers")->setEnabled(false);
}

void FrmTallimore7::cmdControle_Click()
{
    zetAftellen(false);
    const bool juist = tekst("txtAntwoord") == tekst("txtResultaat");
    verhoog(juist ? "lblScoreJuist" : "lblScoreFout");
    toonOordeel(juist, false);
    auto& antwoord = control<TextBox>("txtAntwoord");
    if (juist) {
        antwoord.foreColor(kleur::groen);
    } else {
        antwoord.foreColor(kleur::rood);
        antwoord.setText(tekst("txtResultaat"));
    }
    antwoordAfsluiten();
}

void FrmTallimore7::TijdOm()
{
    Seconden = 5;
    toonOordeel(false, false);
    verhoog("lblScoreFout");
    control<TextBox>("txtAntwoord").value(tekst("txtResultaat")).foreColor(kleur::rood);
    antwoordAfsluiten();
    zetAftellen(false);
}

void FrmTallimore7::NieuweReeks()
{
    zet("txtStart", "1");
    zet("txtResultaat", "0");
    verdictWissen();
    zetAantalOefn("0");
    zet("lblScoreJuist", "0");
    zet("lblScoreFout", "0");
    VolgendeOefn();
    BerekenResultaat();
}

void FrmTallimore7::cmdOpnieuw_Click()
{
    uit("cmdOpnieuw");
    aan("cmdControle");
    NieuweReeks();
    TijdInstellen();
}

void FrmTallimore7::InstellenOpenen() { zetAftellen(false); }

void FrmTallimore7::InstellenSluiten()
{
    zet("cmdVolgende", "Volgende");
    NieuweReeks();
    TijdInstellen();
}

void FrmTallimore7::InvoerBevriezen() { control("fraCijfers")->setEnabled(false); }
void FrmTallimore7::InvoerVrijgeven() { control("fraCijfers")->setEnabled(true); }

} // namespace exercises
