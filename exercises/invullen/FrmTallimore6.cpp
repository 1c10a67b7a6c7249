#include "exercises/invullen/FrmTallimore6.h"

#include "calculator/Overdracht.h"
#include "shell/Kleuren.h"

#include "platform/numbers/Numbers.h"

using namespace platform;

namespace exercises {
namespace {

// Until the grids of the levels are in place: one fixed cell.
const QString vasteOpgave = QStringLiteral("2 + 3");
const QString vastAntwoord = QStringLiteral("5");

} // namespace

FrmTallimore6::FrmTallimore6() : ExerciseWindow(6)
{
    add<Label>("lblOpdracht").transparent().autoSize().at(600, 1200).arial(24, true).caption(vasteOpgave);
    add<TextBox>("txtUitkomst1").centred().place(600, 1920, 1215, 495).arial(18, true)
        .backColor(kleur::lichtgeel);
    for (const char* naam : {"txtResultaat", "txtBewerking", "txtMaxGetal"})
        add<TextBox>(naam).place(0, 0, 495, 375).hidden();
    control<Button>("cmdControle").onClick = [this] { cmdControle_Click(); };
    control<Button>("cmdVolgende").onClick = [this] { cmdVolgende_Click(); };
    control<Button>("cmdOpnieuw").onClick = [this] { cmdOpnieuw_Click(); };
    control<Picture>("imgRekenen").onClick = [this] { calculator::Rekenapparaat2Openen(name()); };
}

int FrmTallimore6::niveau() const { return int(leesGetal(Niveau)); }

bool FrmTallimore6::RekenapparaatZichtbaar() const { return !Niveau.isEmpty() && niveau() > 4; }

void FrmTallimore6::Laden()
{
    zet("txtRekenapp", "0");
    zet("txtResultaat", "0");
    control<Label>("lblControle").caption("").foreColor(kleur::donkergroen);
    zet("lblScoreJuist", "0");
    zet("lblScoreFout", "0");
    zet("lblScore2", tekst("txtMaxAantalOefn"));
    RekenapparaatTonen();
    VolgendeOefn();
    BerekenResultaat();
}

void FrmTallimore6::VolgendeOefn()
{
    zet("lblOpdracht", vasteOpgave);
    aan("cmdControle");
    uit("cmdVolgende");
}

void FrmTallimore6::AntwoordenWissen()
{
    control<TextBox>("txtUitkomst1").value("").backColor(kleur::lichtgeel);
}

void FrmTallimore6::AntwoordenAan() { control("txtUitkomst1")->setEnabled(true); }
void FrmTallimore6::AntwoordenUit() { control("txtUitkomst1")->setEnabled(false); }

void FrmTallimore6::cmdControle_Click()
{
    AntwoordenUit();
    const bool juist = tekst("txtUitkomst1") == vastAntwoord;
    verhoog(juist ? "lblScoreJuist" : "lblScoreFout");
    zet("txtResultaat", juist ? "1" : "0");
    Beoordelen();
    uit("cmdControle");
    aan("cmdVolgende");
    BerekenResultaat();
}

void FrmTallimore6::Beoordelen() { toonGraad(isEen("txtResultaat") ? Graad::Uitstekend : Graad::Foei); }

void FrmTallimore6::NiveauVerlagen()
{
    if (!Niveau.isEmpty() && niveau() > 4 && isEen("txtRekenapp")) {
        zet("lblNiveau2", QString::number(niveau() - 1));
        zet("txtRekenapp", "0");
    }
}

void FrmTallimore6::cmdVolgende_Click()
{
    zet("txtResultaat", "0");
    verdictWissen();
    NiveauVerlagen();
    verhoogAantalOefn();
    if (!reeksKlaar()) {
        AntwoordenWissen();
        VolgendeOefn();
    } else {
        eindeReeksBericht();
        uit("cmdVolgende");
        aan("cmdOpnieuw");
        AntwoordenWissen();
    }
    AntwoordenAan();
    geefFocus("txtUitkomst1");
    BerekenResultaat();
}

void FrmTallimore6::NieuweReeks()
{
    zet("txtResultaat", "0");
    verdictWissen();
    zet("txtRekenapp", "0");
    zetAantalOefn("0");
    zet("lblScoreJuist", "0");
    zet("lblScoreFout", "0");
    AntwoordenWissen();
    AntwoordenAan();
    VolgendeOefn();
    BerekenResultaat();
}

void FrmTallimore6::cmdOpnieuw_Click()
{
    uit("cmdOpnieuw");
    aan("cmdControle");
    NieuweReeks();
}

void FrmTallimore6::InstellenSluiten()
{
    NieuweReeks();
    RekenapparaatTonen();
}

} // namespace exercises
