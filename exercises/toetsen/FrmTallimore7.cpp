/*
 * Builds the controls of exercise window 7 on the frame described by toetsen::rij() and runs its
 * series through the frame's shared buttons, which the constructor wires to the handlers. A press
 * of cmdVolgende starts or advances the series. VolgendeOefn puts the sum on lblOpdracht and its
 * expected answer in the hidden txtResultaat. Then either cmdControle_Click or TijdOm judges
 * txtAntwoord against that answer, and both end in antwoordAfsluiten, which swaps the buttons and
 * disables fraCijfers. The hidden text boxes carry the state between these steps, and each new sum
 * restarts the countdown through TijdInstellen.
 */
#include "exercises/toetsen/FrmTallimore7.h"
#include "exercises/toetsen/Rij.h"

#include "drawing/Kleuren.h"

using namespace platform;

namespace exercises {
namespace {

// Until the sums and the keypad are in place: one fixed sum, typed.
const QString vasteOpgave = QStringLiteral("2 + 3");
const QString vastAntwoord = QStringLiteral("5");

} // namespace

FrmTallimore7::FrmTallimore7() : ExerciseWindow(toetsen::rij())
{
    add<Label>("lblOpdracht").transparent().autoSize().at(960, 1800).arial(36, true).foreColor(kleur::wit);
    auto& cijfers = add<Frame>("fraCijfers").place(6000, 960, 2610, 3435).backColor(kleur::marine);
    Q_UNUSED(cijfers);
    add<TextBox>("txtAntwoord").centred().place(960, 2880, 2130, 735).arial(36, true).backColor(Qt::black);
    // Three hidden text boxes serve as stores that are read back with tekst(); they get their
    // first values just below.
    for (const char* naam : {"txtResultaat", "txtBewerking", "txtGemengd"})
        add<TextBox>(naam).place(0, 0, 495, 375).hidden();
    zet("txtResultaat", "0");
    zet("txtBewerking", "1");
    zet("txtGemengd", "0");
    reeks().volgende().onClick = [this] { cmdVolgende_Click(); };
    reeks().controle().onClick = [this] { cmdControle_Click(); };
    reeks().opnieuwKnop().onClick = [this] { cmdOpnieuw_Click(); };
}

void FrmTallimore7::Laden()
{
    control<TextBox>("txtAntwoord").value("").foreColor(kleur::wit);
    tijd().aftellen(false);
}

void FrmTallimore7::TijdInstellen()
{
    tijd().volleTijd();
    ExerciseWindow::TijdInstellen();
}

void FrmTallimore7::cmdVolgende_Click()
{
    Button& volgende = reeks().volgende();
    // A press is a start only while the caption still reads "Starten". The caption is renamed just
    // after, so reeks().tel() runs only on later presses, each made after a sum was shown.
    const bool start = volgende.caption() == "Starten";
    reeks().zetLopend(true);
    volgende.caption("Volgende");
    zet("txtResultaat", "0");
    control<TextBox>("txtAntwoord").foreColor(kleur::wit);
    oordeel().wis();
    if (!start)
        reeks().tel();
    if (!reeks().klaar()) {
        VolgendeOefn();
        BerekenResultaat();
        TijdInstellen();
        return;
    }
    reeksEindigt();
    BerekenResultaat();
}

void FrmTallimore7::VolgendeOefn()
{
    zet("lblOpdracht", vasteOpgave);
    zet("txtResultaat", vastAntwoord);
    zet("txtAntwoord", "");
    aan(reeks().controle());
    uit(reeks().volgende());
    control("fraCijfers")->setEnabled(true);
}

void FrmTallimore7::antwoordAfsluiten()
{
    uit(reeks().controle());
    aan(reeks().volgende());
    control("fraCijfers")->setEnabled(false);
}

void FrmTallimore7::cmdControle_Click()
{
    tijd().aftellen(false);
    // This is plain text equality: with txtResultaat at "5", the answer "5" is right but "05" or "
    // 5" is wrong.
    const bool juist = tekst("txtAntwoord") == tekst("txtResultaat");
    telling().antwoord(juist);
    oordeel().toon(juist, false);
    auto& antwoord = control<TextBox>("txtAntwoord");
    if (juist) {
        antwoord.foreColor(kleur::groen);
    } else {
        antwoord.foreColor(kleur::rood);
        // A wrong answer is replaced by the expected one, shown in red.
        antwoord.setText(tekst("txtResultaat"));
    }
    antwoordAfsluiten();
}

void FrmTallimore7::TijdOm()
{
    // Running out of time is scored and shown as a wrong answer, with the expected result filled
    // in.
    tijd().secondenVol();
    oordeel().toon(false, false);
    telling().antwoord(false);
    control<TextBox>("txtAntwoord").value(tekst("txtResultaat")).foreColor(kleur::rood);
    antwoordAfsluiten();
    tijd().aftellen(false);
}

void FrmTallimore7::NieuweReeks()
{
    reeksBegint();
    zet("txtResultaat", "0");
    oordeel().wis();
    VolgendeOefn();
    BerekenResultaat();
}

void FrmTallimore7::cmdOpnieuw_Click()
{
    // Opnieuw hides itself and turns the answer button on before the new series and a full
    // countdown.
    uit(reeks().opnieuwKnop());
    aan(reeks().controle());
    NieuweReeks();
    TijdInstellen();
}

void FrmTallimore7::InstellenOpenen() { tijd().aftellen(false); }

void FrmTallimore7::InstellenSluiten()
{
    // With the caption back to "Volgende", the next press after the fresh series counts the shown
    // sum instead of being taken as a start.
    reeks().volgende().caption("Volgende");
    NieuweReeks();
    TijdInstellen();
}

void FrmTallimore7::InvoerBevriezen() { control("fraCijfers")->setEnabled(false); }
void FrmTallimore7::InvoerVrijgeven() { control("fraCijfers")->setEnabled(true); }

} // namespace exercises
