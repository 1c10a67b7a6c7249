/*
 * Runs exercise window 9: a pyramid of ten blocks drawn by piramide::VolgendeOefn, each block's
 * solution kept in a hidden txtOplossing box. Clicking a block while the series runs opens the
 * answer frame, and its Sluiten button writes the typed number on the block remembered in
 * txtAntwoord2. Controleer, or the time running out, compares each block's caption with its
 * solution, corrects and colours the blocks, counts the right ones in txtResultaat and grades
 * them. Volgende counts the series on and draws the next pyramid or ends the series; NieuweReeks
 * starts a series through cmdVolgende_Click.
 */
#include "exercises/piramide/FrmTallimore9.h"
#include "exercises/piramide/Rij.h"

#include "calculator/Overdracht.h"
#include "drawing/Kleuren.h"
#include "shell/art/WindowArt.h"

#include "platform/core/Services.h"
#include "platform/numbers/Numbers.h"

#include <QStringList>

using namespace platform;

namespace exercises {
namespace {

using piramide::blokken;

// The blocks' places, cmdGetal1 to cmdGetal10: the bottom row of four, then
// three, two and the top.
constexpr frame::Plaats blokPlaatsen[blokken] = {
    {1080, 3600}, {1920, 3600}, {2760, 3600}, {3600, 3600}, {1560, 2760},
    {2400, 2760}, {3240, 2760}, {2040, 1920}, {2880, 1920}, {2400, 1080},
};

// Block n, 1 to 10, is cmdGetal<n>; its solution box is txtOplossing<n>.
QString blokNaam(int n) { return QStringLiteral("cmdGetal%1").arg(n); }
QString oplossingNaam(int n) { return QStringLiteral("txtOplossing%1").arg(n); }

// Joined with CRLF into one message by InfoTonen.
const QStringList infoRegels{
    "Het blokje BOVEN de twee blokjes ERONDER is de SOM van die twee blokjes.",
    "Bijvoorbeeld : bij      [ ? ]",
    "                          [ 8 ]  [ 9 ]           is 17 de som van 8 + 9",
    "Je tikt dus 17 in om het vraagteken op te lossen.",
    "Maar ook : als in plaats van de 9 een vraagteken staat : 17 min 8 geeft 9",
    "Je dient dus zowel op te tellen als af te trekken in de oefening.",
    "",
    "Tik altijd een antwoord van hoogstens 2 cijfers in !",
    "",
    "Veel succes !",
};

} // namespace

FrmTallimore9::FrmTallimore9() : ExerciseWindow(piramide::rij())
{
    add<Label>("Label1").transparent().place(360, 240, 6600, 735).arial(14.25, true)
        .foreColor(kleur::donkerblauw)
        .caption("Los op (optellen - aftrekken). Klik op de vraagtekens. Begin op de onderste rij.");

    // Places are taken from blokPlaatsen at n - 1, so block 1 is bottom left and block 10 the top.
    for (int n = 1; n <= blokken; ++n) {
        const frame::Plaats p = blokPlaatsen[n - 1];
        // Black in every state: the given blocks are disabled, and their
        // numbers are the ones the child must read.
        add<Button>(blokNaam(n)).place(p.x, p.y, 855, 855).arial(27.75, true).face(kleur::helgeel)
            .foreColor(Qt::black).caption("?").onClick = [this, n] { cmdGetal_Click(n); };
        // The hidden solution boxes are what Controleren checks the captions against.
        add<TextBox>(oplossingNaam(n)).place(0, 0, 495, 375).value("0").hidden();
    }

    // The peek at the top block, just right of it.
    add<Label>("lblSpieken").transparent().place(3360, 1200, 735, 735).arial(27.75, true)
        .foreColor(kleur::donkerblauw).caption("0").hidden();
    // Hides the peek again when it fires.
    addTimer("tmrSpieken", 300, false).onTimer = [this] { tmrSpieken_Timer(); };
    werkbalk().spieken().onClick = [this] { imgSpieken_Click(); };

    // The answer frame.
    auto& kader = add<Frame>("fraAntwoord").place(4680, 1200, 2415, 2055).backColor(kleur::grijs)
                      .foreColor(kleur::donkerblauw).arial(14.25).caption("tik je antwoord in");
    // Hidden and disabled until cmdVolgende_Click enables it and AntwoordVragen shows it.
    kader.setEnabled(false);
    kader.setVisible(false);
    addTo<TextBox>(kader, "txtAntwoord").centred().place(1200, 480, 855, 630).arial(27.75, true)
        .backColor(kleur::lichtgeel).foreColor(kleur::marine).maxLength(2);
    addTo<Button>(kader, "cmdAntwoord").place(480, 1320, 1455, 615).arial(18, true).caption("Sluiten").onClick =
        [this] { cmdAntwoord_Click(); };
    for (const char* naam : {"imgInfo1", "imgInfo2"})
        addTo<Picture>(kader, naam).place(360, 480, 630, 630).stretch().tip("BELANGRIJKE INFORMATIE").onClick =
            [this] { InfoTonen(); };
    // Two pictures on one spot; tmrInfo shows them in turn.
    control<Picture>("imgInfo1").setImage(art::icoonInfo1());
    control<Picture>("imgInfo2").setImage(art::icoonInfo2()).hidden();
    addTimer("tmrInfo", 500, true).onTimer = [this] { tmrInfo_Timer(); };

    for (const char* naam : {"txtAntwoord2", "txtResultaat"})
        add<TextBox>(naam).place(0, 0, 495, 375).value("0").hidden();

    reeks().volgende().onClick = [this] { cmdVolgende_Click(); };
    reeks().controle().onClick = [this] { cmdControle_Click(); };
    reeks().opnieuwKnop().onClick = [this] { cmdOpnieuw_Click(); };
    werkbalk().rekenen().onClick = [this] { calculator::Rekenapparaat2Openen(name()); };
}

Button& FrmTallimore9::blok(int n) const { return control<Button>(blokNaam(n)); }

void FrmTallimore9::Laden()
{
    // No countdown until a series starts.
    tijd().aftellen(false);
    oordeel().wis();
    RekenapparaatTonen();
}

// The calculator is offered only when the time option is checked.
bool FrmTallimore9::RekenapparaatZichtbaar() const { return instellingen().tijdKeuze().isChecked(); }

// The level is 2 with the time on, 1 without.
void FrmTallimore9::TijdGekozen() { score().toonNiveau(tijd().aan() ? "2" : "1"); }

void FrmTallimore9::LengteGekozen()
{
    TellersWissen();
    tijd().volleTijd();
}

// --- the pyramid --------------------------------------------------------------

void FrmTallimore9::VolgendeOefn()
{
    // An answer frame left open over the last pyramid would write into the
    // new one.
    antwoordKaderSluiten();
    AntwoordenWissen();
    // Replaces the pyramid, so from here isGegeven and the solutions refer to the new one.
    piramide_ = piramide::VolgendeOefn();
    // Given blocks show their number and are disabled; the rest stay "?" and enabled from
    // AntwoordenWissen.
    for (int n : piramide_.gegeven()) {
        const QString getal = tekstVan(static_cast<long long>(piramide_.oplossing(n)));
        zet(oplossingNaam(n), getal);
        blok(n).caption(getal);
        blok(n).setEnabled(false);
    }
    // Every block's solution is stored, open ones too, so Controleren and the peek have all ten.
    for (int n = 1; n <= blokken; ++n)
        if (!piramide_.isGegeven(n))
            zet(oplossingNaam(n), tekstVan(static_cast<long long>(piramide_.oplossing(n))));
}

void FrmTallimore9::AntwoordenWissen()
{
    for (int n = 1; n <= blokken; ++n) {
        blok(n).caption("?");
        blok(n).face(kleur::helgeel);
    }
    // Enables all ten, given ones too; VolgendeOefn disables the given ones afterwards.
    for (int n = 1; n <= blokken; ++n)
        blok(n).setEnabled(true);
}

void FrmTallimore9::AntwoordenAan()
{
    // Leaves given blocks disabled, unlike AntwoordenWissen.
    for (int n = 1; n <= blokken; ++n)
        if (!piramide_.isGegeven(n))
            blok(n).setEnabled(true);
}

void FrmTallimore9::AntwoordenUit()
{
    for (int n = 1; n <= blokken; ++n)
        blok(n).setEnabled(false);
}

// --- the peek -------------------------------------------------------------------

void FrmTallimore9::imgSpieken_Click()
{
    control<Label>("lblSpieken").setVisible(true);
    // Shows the solution of block 10, the top, until tmrSpieken fires.
    zet("lblSpieken", tekst(oplossingNaam(blokken)));
    timer("tmrSpieken")->setEnabled(true);
}

void FrmTallimore9::tmrSpieken_Timer()
{
    control<Label>("lblSpieken").setVisible(false);
    timer("tmrSpieken")->setEnabled(false);
}

// --- answering --------------------------------------------------------------------

void FrmTallimore9::cmdGetal_Click(int n)
{
    // The block number is stored even when AntwoordVragen returns without opening the frame.
    AntwoordVragen();
    zet("txtAntwoord2", QString::number(n));
}

void FrmTallimore9::AntwoordVragen()
{
    // Outside a running series nothing opens.
    if (!reeks().loopt())
        return;
    control("fraAntwoord")->setVisible(true);
    timer("tmrInfo")->setEnabled(true);
    zet("txtAntwoord", "");
    geefFocus("txtAntwoord");
}

void FrmTallimore9::cmdAntwoord_Click()
{
    // An empty answer counts as 0.
    if (tekst("txtAntwoord").isEmpty())
        zet("txtAntwoord", "0");
    // Only into an open block of the pyramid on show: never over a given one.
    const double n = leesGetalStrikt(tekst("txtAntwoord2")).value_or(0);
    // txtAntwoord2 "3" writes on block 3; a non-number reads as 0 and "3.5" is not whole, so both
    // write nothing.
    if (reeks().loopt() && n >= 1 && n <= blokken && n == int(n) && !piramide_.isGegeven(int(n)))
        blok(int(n)).caption(tekst("txtAntwoord"));
    antwoordKaderSluiten();
}

void FrmTallimore9::antwoordKaderSluiten()
{
    control("fraAntwoord")->setVisible(false);
    timer("tmrInfo")->setEnabled(false);
}

void FrmTallimore9::tmrInfo_Timer()
{
    Picture& info1 = control<Picture>("imgInfo1");
    // Swaps the two pictures each tick, so while the frame is open they take turns.
    const bool eersteZichtbaar = !info1.isHidden();
    info1.setVisible(!eersteZichtbaar);
    control<Picture>("imgInfo2").setVisible(eersteZichtbaar);
}

void FrmTallimore9::InfoTonen()
{
    msgBox(infoRegels.join("\r\n"), Buttons::OK, Icon::Information, "TIK JE ANTWOORD IN.");
}

// --- checking and grading -----------------------------------------------------------

void FrmTallimore9::cmdControle_Click()
{
    // The series stops running first, so block clicks no longer open the answer frame.
    reeks().zetLopend(false);
    uit(*control("fraAntwoord"));
    tijd().aftellen(false);
    uit(reeks().controle());
    aan(reeks().volgende());
    Controleren();
    // After checking, all ten blocks are enabled again, given ones too.
    for (int n = 1; n <= blokken; ++n)
        blok(n).setEnabled(true);
}

void FrmTallimore9::Controleren()
{
    // Starts at 10 and loses one per block whose caption differs from its solution: two wrong
    // blocks leave 8.
    zet("txtResultaat", QString::number(blokken));
    for (int n = 1; n <= blokken; ++n) {
        const QString oplossing = tekst(oplossingNaam(n));
        if (blok(n).caption() == oplossing) {
            blok(n).face(kleur::groen);
        } else {
            blok(n).face(kleur::rood);
            // A wrong block turns red and shows its solution.
            blok(n).caption(oplossing);
            zet("txtResultaat", tekstVan(leesGetalStrikt(tekst("txtResultaat")).value_or(0) - 1));
        }
    }
    Beoordelen();
}

void FrmTallimore9::Beoordelen()
{
    // The given blocks always equal their solutions: the wrong blocks are
    // open ones, and the right open blocks are R less the four given.
    const int r = int(leesGetalStrikt(tekst("txtResultaat")).value_or(0));
    // r = 8 gives fout 2, so two wrong answers and openAantal - 2 right ones are tallied; the max
    // keeps the right count from going below 0.
    const int fout = blokken - r;
    const int juistOpen = std::max(0, piramide::openAantal - fout);
    for (int k = 0; k < fout; ++k)
        telling().antwoord(false);
    for (int k = 0; k < juistOpen; ++k)
        telling().antwoord(true);
    // 10 right is Uitstekend, 9 ZeerGoed, 7 or 8 Goed, 5 or 6 Slecht, fewer Foei.
    oordeel().toonGraad(piramide::Beoordelen(r));
}

// --- the series -------------------------------------------------------------------------

void FrmTallimore9::NiveauVerlagen()
{
    // Lowered from the level shown, only when the calculator was used and the level is above 1:
    // "3" becomes "2", "1" stays.
    const double niveau = leesGetal(score().niveau());
    if (rekenapparaatGebruikt() && niveau > 1) {
        score().toonNiveau(QString::number(int(niveau) - 1));
        rekenapparaatVergeten();
    }
}

void FrmTallimore9::cmdVolgende_Click()
{
    // Clears the last count and grade and enables the answer frame before the series is counted
    // on.
    zet("txtResultaat", "0");
    control("fraAntwoord")->setEnabled(true);
    reeks().volgende().caption("Volgende");
    tijd().volleTijd();
    oordeel().wis();
    uit(reeks().volgende());
    NiveauVerlagen();
    reeks().tel();
    // While the series goes on, it runs again, Controleer is on, a new pyramid is drawn and the
    // countdown restarts if the time is on.
    if (!reeks().klaarNaLaatste()) {
        reeks().zetLopend(true);
        aan(reeks().controle());
        VolgendeOefn();
        tijd().aftellenAlsAan();
        BerekenResultaat();
        return;
    }
    // At the end no new pyramid is drawn; the blocks show "?" again and are all enabled.
    reeksEindigt();
    AntwoordenWissen();
    BerekenResultaat();
}

void FrmTallimore9::TijdOm()
{
    // The time is refilled, then the pyramid is checked as if Controleer was clicked.
    tijd().volleTijd();
    cmdControle_Click();
}

void FrmTallimore9::NieuweReeks()
{
    zet("txtResultaat", "0");
    oordeel().wis();
    rekenapparaatVergeten();
    reeksBegint();
    BerekenResultaat();
    // The first pyramid of a series is drawn and counted through cmdVolgende_Click.
    cmdVolgende_Click();
}

void FrmTallimore9::cmdOpnieuw_Click()
{
    // Opnieuw switches itself off and Controleer on before the new series.
    uit(reeks().opnieuwKnop());
    aan(reeks().controle());
    NieuweReeks();
}

void FrmTallimore9::InstellenSluiten()
{
    // After the settings close, a new series starts, then the calculator and the time follow the
    // new choices.
    NieuweReeks();
    RekenapparaatTonen();
    TijdInstellen();
}

} // namespace exercises
