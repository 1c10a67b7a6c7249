/*
 * Runs exercise window 6 with one fixed sum for every question: the typed answer is compared with
 * its text, counted as right or wrong, and graded. txtResultaat carries the verdict as "1" or "0"
 * from cmdControle_Click to Beoordelen and is reset before each new question. Controleer and
 * Volgende take turns: checking freezes the answer and enables Volgende, which counts the question
 * and then shows the next one or ends the series. Above level 4 the calculator is shown, and using
 * it lowers the shown level by one.
 */
#include "exercises/invullen/FrmTallimore6.h"
#include "exercises/invullen/Rij.h"

#include "calculator/Overdracht.h"
#include "drawing/Kleuren.h"

#include "platform/numbers/Numbers.h"

using namespace platform;

namespace exercises {
namespace {

// Until the grids of the levels are in place: one fixed cell.
const QString vasteOpgave = QStringLiteral("2 + 3");
const QString vastAntwoord = QStringLiteral("5");

} // namespace

FrmTallimore6::FrmTallimore6() : ExerciseWindow(invullen::rij())
{
    add<Label>("lblOpdracht").transparent().autoSize().at(600, 1200).arial(24, true).caption(vasteOpgave);
    add<TextBox>("txtUitkomst1").centred().place(600, 1920, 1215, 495).arial(18, true)
        .backColor(kleur::lichtgeel);
    for (const char* naam : {"txtResultaat", "txtBewerking", "txtMaxGetal"})
        add<TextBox>(naam).place(0, 0, 495, 375).hidden();
    reeks().controle().onClick = [this] { cmdControle_Click(); };
    reeks().volgende().onClick = [this] { cmdVolgende_Click(); };
    reeks().opnieuwKnop().onClick = [this] { cmdOpnieuw_Click(); };
    werkbalk().rekenen().onClick = [this] { calculator::Rekenapparaat2Openen(name()); };
}

int FrmTallimore6::niveau() const { return int(leesGetal(Niveau)); }

// An empty level hides the calculator without being parsed; a level of 5 or more shows it.
bool FrmTallimore6::RekenapparaatZichtbaar() const { return !Niveau.isEmpty() && niveau() > 4; }

void FrmTallimore6::Laden()
{
    zet("txtResultaat", "0");
    RekenapparaatTonen();
    VolgendeOefn();
    BerekenResultaat();
}

void FrmTallimore6::VolgendeOefn()
{
    zet("lblOpdracht", vasteOpgave);
    aan(reeks().controle());
    uit(reeks().volgende());
}

void FrmTallimore6::AntwoordenWissen()
{
    control<TextBox>("txtUitkomst1").value("").backColor(kleur::lichtgeel);
}

void FrmTallimore6::AntwoordenAan() { control("txtUitkomst1")->setEnabled(true); }
void FrmTallimore6::AntwoordenUit() { control("txtUitkomst1")->setEnabled(false); }

void FrmTallimore6::cmdControle_Click()
{
    // The answer is frozen before it is judged, so it can't change between the verdict and
    // Volgende.
    AntwoordenUit();
    const bool juist = tekst("txtUitkomst1") == vastAntwoord;
    telling().antwoord(juist);
    // Written before Beoordelen, which reads this box to choose between Uitstekend and Foei.
    zet("txtResultaat", juist ? "1" : "0");
    Beoordelen();
    uit(reeks().controle());
    aan(reeks().volgende());
    BerekenResultaat();
}

void FrmTallimore6::Beoordelen() { oordeel().toonGraad(isEen("txtResultaat") ? frame::Graad::Uitstekend : frame::Graad::Foei); }

void FrmTallimore6::NiveauVerlagen()
{
    // For example, at level 6 with the calculator used, the window shows 5. Forgetting the use
    // afterwards keeps the next question from lowering the level again unless the calculator is
    // used once more.
    if (!Niveau.isEmpty() && niveau() > 4 && rekenapparaatGebruikt()) {
        score().toonNiveau(QString::number(niveau() - 1));
        rekenapparaatVergeten();
    }
}

void FrmTallimore6::cmdVolgende_Click()
{
    zet("txtResultaat", "0");
    oordeel().wis();
    NiveauVerlagen();
    reeks().tel();
    if (!reeks().klaar()) {
        AntwoordenWissen();
        VolgendeOefn();
    } else {
        reeksEindigt();
        AntwoordenWissen();
    }
    AntwoordenAan();
    geefFocus("txtUitkomst1");
    BerekenResultaat();
}

void FrmTallimore6::NieuweReeks()
{
    zet("txtResultaat", "0");
    oordeel().wis();
    rekenapparaatVergeten();
    reeksBegint();
    AntwoordenWissen();
    AntwoordenAan();
    VolgendeOefn();
    BerekenResultaat();
}

void FrmTallimore6::cmdOpnieuw_Click()
{
    uit(reeks().opnieuwKnop());
    aan(reeks().controle());
    NieuweReeks();
}

void FrmTallimore6::InstellenSluiten()
{
    NieuweReeks();
    RekenapparaatTonen();
}

} // namespace exercises
