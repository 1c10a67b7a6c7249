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
    reeks().controle().onClick = [this] { cmdControle_Click(); };
    reeks().volgende().onClick = [this] { cmdVolgende_Click(); };
    reeks().opnieuwKnop().onClick = [this] { cmdOpnieuw_Click(); };
    werkbalk().rekenen().onClick = [this] { calculator::Rekenapparaat2Openen(name()); };
}

void FrmTallimore8::Laden()
{
    zet("txtBewerking", "1");
    for (int i = 0; i < 5; ++i)
        zet("lblBewerking", "+", i);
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
        telling().antwoord(juist);
    }
    zet("txtResultaat", QString::number(goed));
    using frame::Graad;
    oordeel().toonGraad(goed == 5 ? Graad::Uitstekend : goed >= 3 ? Graad::Goed : Graad::Foei);
    antwoorden(false);
    uit(reeks().controle());
    aan(reeks().volgende());
    BerekenResultaat();
}

void FrmTallimore8::ControleWissen()
{
    zet("txtResultaat", "0");
    oordeel().wis();
}

void FrmTallimore8::NiveauVerlagen()
{
    if (rekenapparaatGebruikt()) {
        const int lager = int(leesGetal(Niveau)) - 1;
        score().toonNiveau(QString::number(lager < 0 ? 0 : lager));
        rekenapparaatVergeten();
    }
}

void FrmTallimore8::cmdVolgende_Click()
{
    antwoorden(true);
    ControleWissen();
    NiveauVerlagen();
    reeks().tel();
    if (!reeks().klaar()) {
        aan(reeks().controle());
        uit(reeks().volgende());
        VolgendeOefn();
    } else {
        reeksEindigt();
    }
    geefFocus("txtAntwoord", 0);
}

void FrmTallimore8::NieuweReeks()
{
    rekenapparaatVergeten();
    reeksBegint();
    VolgendeOefn();
    BerekenResultaat();
}

void FrmTallimore8::cmdOpnieuw_Click()
{
    reeks().nulAantal();
    uit(reeks().opnieuwKnop());
    aan(reeks().controle());
    ControleWissen();
    NieuweReeks();
}

void FrmTallimore8::InstellenSluiten()
{
    ControleWissen();
    NieuweReeks();
    antwoorden(true);
    aan(reeks().controle());
    uit(reeks().volgende());
    geefFocus("txtAntwoord", 0);
}

} // namespace exercises
