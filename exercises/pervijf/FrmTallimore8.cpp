#include "exercises/pervijf/FrmTallimore8.h"

#include "calculator/Overdracht.h"
#include "shell/Kleuren.h"

#include "platform/numbers/Numbers.h"

using namespace platform;

namespace exercises {
namespace {

// Until the sets of sums are in place: five fixed sums.
const char* const vasteOpgaven[5] = {"1 + 1", "2 + 2", "3 + 3", "4 + 4", "5 + 5"};
const char* const vasteAntwoorden[5] = {"2", "4", "6", "8", "10"};

} // namespace

FrmTallimore8::FrmTallimore8() : ExerciseWindow(8)
{
    for (int i = 0; i < 5; ++i) {
        add<Label>("lblOpgave", i).transparent().autoSize().at(600, 600 + 840 * i).arial(24, true);
        add<Label>("lblBewerking", i).transparent().autoSize().at(2400, 600 + 840 * i).arial(24, true);
        add<TextBox>("txtAntwoord", i).centred().place(3000, 600 + 840 * i, 1215, 615).arial(24, true)
            .backColor(kleur::lichtgeel);
    }
    for (const char* naam : {"txtResultaat", "txtBewerking"})
        add<TextBox>(naam).place(0, 0, 495, 375).hidden();
    zet("txtResultaat", "0");
    control<Button>("cmdControle").onClick = [this] { cmdControle_Click(); };
    control<Button>("cmdVolgende").onClick = [this] { cmdVolgende_Click(); };
    control<Button>("cmdOpnieuw").onClick = [this] { cmdOpnieuw_Click(); };
    control<Picture>("imgRekenen").onClick = [this] { calculator::Rekenapparaat2Openen(name()); };
}

void FrmTallimore8::Laden()
{
    zet("txtBewerking", "1");
    for (int i = 0; i < 5; ++i)
        zet("lblBewerking", "+", i);
    zet("lblControle", "");
    VolgendeOefn();
}

void FrmTallimore8::VolgendeOefn()
{
    AntwoordenWissen();
    for (int i = 0; i < 5; ++i)
        zet("lblOpgave", vasteOpgaven[i], i);
}

void FrmTallimore8::AntwoordenWissen()
{
    for (int i = 0; i < 5; ++i)
        control<TextBox>("txtAntwoord", i).value("").backColor(kleur::lichtgeel);
}

void FrmTallimore8::antwoorden(bool ingeschakeld)
{
    for (int i = 0; i < 5; ++i)
        control("txtAntwoord", i)->setEnabled(ingeschakeld);
}

void FrmTallimore8::cmdControle_Click()
{
    int goed = 0;
    for (int i = 0; i < 5; ++i) {
        const bool juist = tekst("txtAntwoord", i) == vasteAntwoorden[i];
        goed += juist;
        verhoog(juist ? "lblScoreJuist" : "lblScoreFout");
    }
    zet("txtResultaat", QString::number(goed));
    toonGraad(goed == 5 ? Graad::Uitstekend : goed >= 3 ? Graad::Goed : Graad::Foei);
    antwoorden(false);
    uit("cmdControle");
    aan("cmdVolgende");
    BerekenResultaat();
}

void FrmTallimore8::ControleWissen()
{
    zet("txtResultaat", "0");
    verdictWissen();
}

void FrmTallimore8::NiveauVerlagen()
{
    if (isEen("txtRekenapp")) {
        const int lager = int(leesGetal(Niveau)) - 1;
        zet("lblNiveau2", QString::number(lager < 0 ? 0 : lager));
        zet("txtRekenapp", "0");
    }
}

void FrmTallimore8::cmdVolgende_Click()
{
    antwoorden(true);
    ControleWissen();
    NiveauVerlagen();
    verhoogAantalOefn();
    if (!reeksKlaar()) {
        aan("cmdControle");
        uit("cmdVolgende");
        VolgendeOefn();
    } else {
        eindeReeksBericht();
        uit("cmdVolgende");
        uit("cmdControle");
        aan("cmdOpnieuw");
    }
    geefFocus("txtAntwoord", 0);
}

void FrmTallimore8::NieuweReeks()
{
    zet("txtRekenapp", "0");
    zetAantalOefn("0");
    zet("lblScoreJuist", "0");
    zet("lblScoreFout", "0");
    VolgendeOefn();
    BerekenResultaat();
}

void FrmTallimore8::cmdOpnieuw_Click()
{
    zetAantalOefn("0");
    uit("cmdOpnieuw");
    aan("cmdControle");
    ControleWissen();
    NieuweReeks();
}

void FrmTallimore8::InstellenSluiten()
{
    ControleWissen();
    NieuweReeks();
    antwoorden(true);
    aan("cmdControle");
    uit("cmdVolgende");
    geefFocus("txtAntwoord", 0);
}

} // namespace exercises
