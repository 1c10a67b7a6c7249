/*
 * Builds and runs the RIJTJES window: five labels for the row, a hidden txtGetal4 with the missing
 * number, an answer box, direction and maximum options, and an animated cat. Starten shows the row
 * and begins a series. Each press of the small default Volgende button compares the typed text
 * with txtGetal4, counts it and draws the next row until the series ends. Hidden boxes
 * (txtMaxGetal, txtBewerking, txtUitkomst) carry the settings and the row's text between methods.
 * The cat is made of Picture elements of imgAnimGif, cycled by tmrAnimGif at intervals taken from
 * each frame's tag.
 */
#include "exercises/rijtjes/FrmTallimore5.h"
#include "exercises/rijtjes/Rij.h"

#include "exercises/rijtjes/Rijtjes.h"

#include "animgif/AnimGif.h"
#include "animgif/FrameStore.h"
#include "drawing/Kleuren.h"

#include "platform/core/Folders.h"
#include "platform/numbers/Numbers.h"
#include "platform/pictures/Pictures.h"

#include <QFileInfo>

using namespace platform;

namespace exercises {
namespace {

// The row, left to right; the fourth number hides in txtGetal4.
const char* const rijGetallen[] = {"lblGetal1", "lblGetal2", "lblGetal3", "txtGetal4", "lblGetal5"};
// The visible labels; lblGetal4 shows "?", so showing and hiding the row go by this list.
const char* const rijLabels[] = {"lblGetal1", "lblGetal2", "lblGetal3", "lblGetal4", "lblGetal5"};

const char* const kater = "imgAnimGif";

// Text that doesn't read strictly as a number gives 0.
int geheel(const QString& tekst) { return static_cast<int>(leesGetalStrikt(tekst).value_or(0)); }

} // namespace

FrmTallimore5::FrmTallimore5() : ExerciseWindow(rijtjes::rij())
{
    bouwRij();
    bouwOpties();

    add<Picture>(kater, 0).place(5400, 5280, 2295, 3060).stretch();
    add<TextBox>("txtAnimGif").place(0, 0, 495, 375).hidden();
    // The timer starts off; KaterLaden sets its interval and enables it.
    addTimer("tmrAnimGif", 0, false).onTimer = [this] { tmrAnimGif_Timer(); };

    reeks().starten().onClick = [this] { cmdStarten_Click(); };
    reeks().opnieuwKnop().onClick = [this] { cmdOpnieuw_Click(); };
    reeks().volgende().onClick = [this] { cmdVolgende_Click(); };
}

void FrmTallimore5::bouwRij()
{
    const struct { const char* naam; int y; const char* tekst; } regels[] = {
        {"Label3", 120, "Er ontbreekt een getal in het rijtje."},
        {"Label1", 600, "Tik dit getal in het GELE vakje."},
        {"Label2", 1080, "Gebruik daarna de Enter-toets."},
    };
    for (const auto& r : regels)
        add<Label>(r.naam).transparent().autoSize().at(360, r.y).arial(18, true).foreColor(kleur::donkerblauw)
            .caption(r.tekst);

    for (int i = 0; i < 5; ++i)
        add<Label>(rijLabels[i]).transparent().centred().place(360 + 1560 * i, 1560, 1155, 1125).arial(48, true)
            .foreColor(i == 3 ? kleur::rood : kleur::donkerblauw).caption("00");

    auto& antwoord = add<TextBox>("txtAntwoord").centred().place(3360, 2760, 1455, 1185).arial(48)
        .backColor(kleur::lichtgeel).foreColor(kleur::donkerblauw);
    // At most four characters, and digits only.
    antwoord.setMaxLength(4);
    alleenCijfers("txtAntwoord");

    // The hidden boxes start at "0" until Laden sets the first options.
    for (const char* naam : {"txtGetal4", "txtUitkomst", "txtMaxGetal", "txtBewerking"})
        add<TextBox>(naam).place(0, 0, 495, 375).value("0").hidden();
}

void FrmTallimore5::bouwOpties()
{
    const struct { const char* optie; const char* box; const char* waarde; } opties[] = {
        {"opt1", "txtMaxGetal", "20"}, {"opt2", "txtMaxGetal", "50"}, {"opt3", "txtMaxGetal", "99"},
        {"opt7", "txtBewerking", "1"}, {"opt8", "txtBewerking", "2"}, {"opt9", "txtBewerking", "3"},
    };
    for (const auto& o : opties) {
        // Copied into QStrings so each lambda keeps its own box and value. Each option writes its
        // value, then recomputes the level.
        const QString box = o.box, waarde = o.waarde;
        control<OptionButton>(o.optie).onClick = [this, box, waarde] {
            zet(box, waarde);
            Niveau2();
        };
    }
}

void FrmTallimore5::Laden()
{
    // Maximum 20 and "+" match the options marked in the frame row. The countdown is off and the
    // row stays hidden until Starten.
    zet("txtMaxGetal", "20");
    zet("txtBewerking", "1");
    tijd().aftellen(false);
    Niveau = "1";
    KaterLaden();
    RijVerbergen();
}

// --- the level and the row ------------------------------------------------------

void FrmTallimore5::Niveau2()
{
    const auto bewerking = leesGetalStrikt(tekst("txtBewerking"));
    const auto maxGetal = leesGetalStrikt(tekst("txtMaxGetal"));
    // If either setting doesn't read as a number, the level stays as it is.
    if (!bewerking || !maxGetal)
        return;
    const int vorig = geheel(Niveau);
    // For example, "-" (2) with maximum 50 takes column 1 of the 50 row, which is level 5.
    const int niveau = rijtjes::Niveau2(rijtjes::Richting(int(*bewerking)), int(*maxGetal), vorig);
    Niveau = QString::number(niveau);
    score().toonNiveau(Niveau);
}

void FrmTallimore5::RijVerbergen()
{
    control("txtAntwoord")->setVisible(false);
    for (const char* naam : rijLabels)
        control(naam)->setVisible(false);
}

void FrmTallimore5::RijTonen()
{
    control("txtAntwoord")->setVisible(true);
    for (const char* naam : rijLabels)
        control(naam)->setVisible(true);
}

void FrmTallimore5::VolgendeOefn()
{
    // Set first, so the "?" shows even when the series has ended.
    zet("lblGetal4", "?");
    // In a finished series Opnieuw is offered and the answer box is locked; the end state shows
    // and no row is drawn.
    if (reeks().klaar()) {
        reeks().zetOpnieuw(frame::SeriesControl::Opnieuw::Ja);
        control("txtAntwoord")->setEnabled(false);
        reeksEindigt();
        oordeel().wis();
        return;
    }
    reeks().tel();
    const auto richting = rijtjes::Richting(geheel(tekst("txtBewerking")));
    const rijtjes::Rij rij = rijtjes::VolgendeOefn(richting, geheel(tekst("txtMaxGetal")));
    // The fourth number goes into the hidden txtGetal4, not into its label.
    for (int i = 0; i < 5; ++i)
        zet(rijGetallen[i], tekstVan(static_cast<long long>(rij.getallen[i])));
    zet("txtUitkomst", rij.uitkomst);
}

// --- the series -------------------------------------------------------------------

void FrmTallimore5::cmdStarten_Click()
{
    // Marks the series as running and swaps Starten for Volgende, then shows the row and starts
    // the series with its first row. Finally the answer box is emptied and focused.
    reeks().zetLopend(true);
    control("txtAntwoord")->setEnabled(true);
    uit(reeks().starten());
    aan(reeks().volgende());
    RijTonen();
    NieuweReeks();
    zet("txtAntwoord", "");
    geefFocus("txtAntwoord");
}

void FrmTallimore5::NieuweReeks()
{
    // The series is reset and the clock restarted before the first row is drawn.
    reeksBegint();
    reeks().zetOpnieuw(frame::SeriesControl::Opnieuw::Nee);
    tijd().begin();
    TijdInstellen();
    VolgendeOefn();
}

void FrmTallimore5::cmdOpnieuw_Click()
{
    control("txtAntwoord")->setEnabled(true);
    reeks().zetOpnieuw(frame::SeriesControl::Opnieuw::Nee);
    uit(reeks().opnieuwKnop());
    aan(reeks().volgende());
    NieuweReeks();
    RijTonen();
    // The button that had the focus is gone: typing goes on in the answer box.
    geefFocus("txtAntwoord");
}

// While the settings are open, the countdown, typing and both series buttons are stopped.
void FrmTallimore5::InstellenOpenen()
{
    tijd().aftellen(false);
    control("txtAntwoord")->setEnabled(false);
    uit(reeks().opnieuwKnop());
    uit(reeks().volgende());
}

void FrmTallimore5::InstellenSluiten()
{
    // Opnieuw comes back only if a finished series had offered it; the row is hidden and Starten
    // waits.
    if (reeks().opnieuw() == frame::SeriesControl::Opnieuw::Ja)
        aan(reeks().opnieuwKnop());
    else
        uit(reeks().opnieuwKnop());
    RijVerbergen();
    aan(reeks().starten());
    reeks().zetLopend(false);
}

// --- answers ----------------------------------------------------------------------

void FrmTallimore5::foutTonen()
{
    // The message shows the whole row from txtUitkomst.
    foutBericht(tekst("txtUitkomst"));
    oordeel().wis();
}

void FrmTallimore5::cmdVolgende_Click()
{
    // No time-out while the answer is judged or its message is open.
    tijd().aftellen(false);
    // The typed text is compared with the stored text of the missing number.
    const bool juist = tekst("txtAntwoord") == tekst("txtGetal4");
    oordeel().toon(juist);
    telling().antwoord(juist);
    if (!juist)
        foutTonen();
    // The time is refilled before the next row, so the countdown restarts from full; it resumes
    // only while the series still runs.
    tijd().volleTijd();
    BerekenResultaat();
    zet("txtAntwoord", "");
    geefFocus("txtAntwoord");
    VolgendeOefn();
    if (reeks().loopt())
        tijd().aftellenAlsAan();
}

// A time-out counts and shows as a wrong answer with the row's message, then the next row is
// drawn.
void FrmTallimore5::TijdOm()
{
    tijd().aftellen(false);
    tijd().secondenVol();
    telling().antwoord(false);
    BerekenResultaat();
    oordeel().toon(false);
    foutTonen();
    zet("txtAntwoord", "");
    VolgendeOefn();
    // No countdown behind a series that ended.
    if (reeks().loopt() && tijd().aan()) {
        tijd().toonSeconden();
        tijd().aftellen(true);
    }
}

// InvoerVrijgeven undoes both of these steps and gives the focus back to the answer box.
void FrmTallimore5::InvoerBevriezen()
{
    control("txtAntwoord")->setEnabled(false);
    uit(reeks().volgende());
}

void FrmTallimore5::InvoerVrijgeven()
{
    control("txtAntwoord")->setEnabled(true);
    aan(reeks().volgende());
    geefFocus("txtAntwoord");
}

// --- the cat ----------------------------------------------------------------------

void FrmTallimore5::loadPictures()
{
    ExerciseWindow::loadPictures();
    // The cat's frames read and decoded for the load to come; a fault is
    // the load's to report.
    const QString real = findFileIgnoringCase(programFile("Beeld2", "kater.gif"));
    int failed = 0;
    // Only an existing file is decoded.
    if (!real.isEmpty() && QFileInfo(real).isFile())
        animgif::storedFrames(real, failed);
}

void FrmTallimore5::KaterLaden()
{
    // beeld_ is reset both before and after the load, so the timer always starts from element 0.
    beeld_ = 0;
    zet("txtAnimGif", programFile("Beeld2", "kater.gif"));
    Timer& tmr = *timer("tmrAnimGif");
    tmr.setEnabled(false);
    // Only a successful load starts the timer; laatsteBeeld_ then comes from
    // animgif::LaatsteBeeld.
    if (animgif::LaadAnimGif(tekst("txtAnimGif"), *this, kater)) {
        beeld_ = 0;
        laatsteBeeld_ = animgif::LaatsteBeeld;
        // A delay of 0 leaves the timer still: the cat stays on that frame.
        tmr.setInterval(geheel(tag(control<Picture>(kater, 0))));
        tmr.setEnabled(true);
    }
    // All frames at once until the first round is over; after a failed load,
    // those that were loaded.
    for (int i = 1; i < elementCount(kater); ++i)
        control(kater, i)->setVisible(true);
}

// Each tick hides the current frame and shows the next. After the last frame, elements 1 to
// laatsteBeeld_ are hidden and element 0 shows again; with laatsteBeeld_ 3 the order is 0, 1, 2,
// 3, 0. The next interval comes from the new frame's tag.
void FrmTallimore5::tmrAnimGif_Timer()
{
    if (beeld_ < laatsteBeeld_) {
        control(kater, beeld_)->setVisible(false);
        ++beeld_;
    } else {
        beeld_ = 0;
        for (int i = 1; i <= laatsteBeeld_; ++i)
            control(kater, i)->setVisible(false);
    }
    Picture& nu = control<Picture>(kater, beeld_);
    nu.setVisible(true);
    timer("tmrAnimGif")->setInterval(geheel(tag(nu)));
}

} // namespace exercises
