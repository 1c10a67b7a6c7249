/*
 * Builds the frame that every exercise window shares from its Configuratie row, then wires the
 * parts to each other and to the window's virtual steps. The constructor creates the parts, hooks
 * the toolbar, settings and time-limit callbacks to private handlers or overrides, and adds hidden
 * text boxes that hold the series state as text. load sets up the eyes and pictures, raises the
 * controls the row names, and then hands over to Laden. Each handler does the frame's share first
 * and then calls its hook.
 */
#include "frame/ExerciseWindow.h"

#include "shell/FrmMenu.h"
#include "drawing/Kleuren.h"
#include "shell/Muziek.h"

#include "platform/core/Folders.h"
#include "platform/core/Services.h"
#include "platform/numbers/Numbers.h"

using namespace platform;

namespace frame {

// c_ binds to the row itself, not a copy, so the Configuratie passed in must outlive the window.
ExerciseWindow::ExerciseWindow(const Configuratie& rij) : Window(rij.naam), c_(rij)
{
    setCaption(c_.caption);
    setBackColor(kleur::perzik);
    setFontOf(*this, 12, false);

    bouwAfbeeldingen();
    ogen_ = std::make_unique<Ogen>(*this, c_.ogen, c_.pupillenBoven);
    score_ = std::make_unique<ScorePanel>(*this, c_);
    oordeel_ = std::make_unique<Verdict>(*this, c_);
    tijd_ = std::make_unique<TimeLimit>(*this, c_);
    werkbalk_ = std::make_unique<Toolbar>(*this, c_);
    reeks_ = std::make_unique<SeriesControl>(*this, c_);
    instellingen_ = std::make_unique<SettingsPanel>(*this, c_);

    werkbalk_->help().onClick = [this] { imgHelp_Click(); };
    werkbalk_->muziek().onClick = [] { shell::Muziek::MuziekAanUit(); };
    werkbalk_->instellen().onClick = [this] { imgInstellen_Click(); };
    werkbalk_->sluiten().onClick = [this] { imgSluiten_Click(); };
    instellingen_->lengteGekozen = [this](int n) { lengte_Click(n); };
    instellingen_->tijdGeklikt = [this] { chkTijd_Click(); };
    instellingen_->sluiten = [this] { cmdInstellen_Click(); };
    // These lambdas only run later, once the object is complete, so the calls inside reach the
    // window's overrides rather than the base versions.
    tijd_->reeksLoopt = [this] { return reeks_->loopt(); };
    tijd_->tijdOm = [this] { TijdOm(); };
    tijd_->bevriezen = [this] { InvoerBevriezen(); };
    tijd_->vrijgeven = [this] { InvoerVrijgeven(); };
    // The countdown is held only where the row asks for it and the settings frames are open at
    // that moment.
    tijd_->stilGehouden = [this] { return c_.instellingenHouden && instellingen_->open(); };
    // "Verder" is wired only where the row has a time limit; otherwise its click is not connected
    // here.
    if (tijd_->bestaat())
        reeks_->pauze().onClick = [this] { tijd_->verder(); };

    // The series state, hidden.
    for (const char* naam : {"txtAantalOefn", "txtMaxAantalOefn", "txtStart", "txtOpnieuw", "txtRekenapp"})
        add<TextBox>(naam).place(0, 0, 495, 375).hidden();
    zet("txtAantalOefn", "0");
    // "10" matches the "10" that the score panel's lblScore2 starts with.
    zet("txtMaxAantalOefn", "10");
    zet("txtStart", "0");
    zet("txtOpnieuw", "0");
    zet("txtRekenapp", "0");

    // Windows 1 and 4 show the menu's counts and length.
    telling_ = std::make_unique<Telling>(*score_, c_);
    // For the shared-series windows this replaces the panel's starting "10" with the length the
    // series control already holds.
    if (c_.deeltReeks())
        score_->toonLengte(reeks_->lengte());
}

ExerciseWindow::~ExerciseWindow() = default;

void ExerciseWindow::load()
{
    // Reads the pupil and lid geometry, which must happen before the pictures load.
    ogen_->instellen();
    loadPictures();
    // Frame controls that lie over the window's own.
    for (const char* naam : c_.knoppenBoven)
        control(naam)->raise();
    // Raised after the buttons, so the settings frames cover them.
    if (c_.instellingenBoven)
        instellingen_->bovenop();
    // Last, so the window's own steps find the whole frame in place.
    Laden();
}

void ExerciseWindow::loadPictures()
{
    oordeel_->laden();
    control<Picture>("imgTallimore").load(programFile("Beeld", c_.tallimore.bestand));
    // Same condition as in bouwAfbeeldingen, which creates imgTallimore2 only then.
    if (c_.tallimore2)
        control<Picture>("imgTallimore2").load(programFile("Beeld", c_.tallimore2->bestand));
}

void ExerciseWindow::bouwAfbeeldingen()
{
    const Rechthoek& p = c_.tallimore.plaats;
    add<Picture>("imgTallimore").place(p.x, p.y, p.breedte, p.hoogte).stretch();
    if (c_.tallimore2) {
        const Rechthoek& q = c_.tallimore2->plaats;
        add<Picture>("imgTallimore2").place(q.x, q.y, q.breedte, q.hoogte).stretch();
    }
}

// --- the series steps -------------------------------------------------------------

void ExerciseWindow::reeksBegint()
{
    // Only windows with a time limit track a running series; reeksEindigt clears this under the
    // same test.
    if (tijd_->bestaat())
        reeks_->zetLopend(true);
    reeks_->nulAantal();
    telling_->nul();
    telling_->toonBeginProcent();
}

void ExerciseWindow::reeksEindigt(Wissel wissel)
{
    if (tijd_->bestaat()) {
        reeks_->zetLopend(false);
        tijd_->aftellen(false);
    }
    // VoorBericht swaps the buttons before the message box and NaBericht after it; only one of the
    // two calls runs.
    if (wissel == Wissel::VoorBericht)
        reeks_->eindKnoppen();
    msgBox("Alle oefeningen werden gemaakt ! Klik op 'Opnieuw' voor een reeks nieuwe oefeningen.", Buttons::OK,
           Icon::None, "EINDE VAN DE REEKS OEFENINGEN.");
    if (wissel == Wissel::NaBericht)
        reeks_->eindKnoppen();
}

void ExerciseWindow::foutBericht(const QString& uitkomst)
{
    msgBox("Het juiste antwoord is : " + uitkomst, Buttons::OK, Icon::Exclamation, "Oeps ! Een fout !");
}

void ExerciseWindow::TellersWissen()
{
    reeks_->nulAantal();
    telling_->nul();
}

// The box is read strictly, so only text that reads as 1 counts.
bool ExerciseWindow::rekenapparaatGebruikt() const { return isEen("txtRekenapp"); }
void ExerciseWindow::rekenapparaatVergeten() { zet("txtRekenapp", "0"); }
void ExerciseWindow::meldRekenapparaatGebruik() { zet("txtRekenapp", "1"); }

void ExerciseWindow::RekenapparaatTonen() { werkbalk_->leg(RekenapparaatZichtbaar()); }

// --- primitives -----------------------------------------------------------------

QString ExerciseWindow::tekst(const QString& naam, int index) const
{
    return textOf(control<QWidget>(naam, index));
}

void ExerciseWindow::zet(const QString& naam, const QString& waarde, int index)
{
    setTextOf(control<QWidget>(naam, index), waarde);
}

void ExerciseWindow::knop(const QString& naam, bool zichtbaar, bool ingeschakeld, int index)
{
    QWidget* c = &control<QWidget>(naam, index);
    c->setEnabled(ingeschakeld);
    c->setVisible(zichtbaar);
}

void ExerciseWindow::verhoog(const QString& naam)
{
    // Text that does not read strictly as a number, empty included, counts as 0: "" becomes "1"
    // and "4" becomes "5".
    zet(naam, tekstVan(leesGetalStrikt(tekst(naam)).value_or(0) + 1));
}

bool ExerciseWindow::isEen(const QString& naam) const { return leesGetalStrikt(tekst(naam)) == 1.0; }

void ExerciseWindow::herbouw() { reopenWindow(); }

void ExerciseWindow::alleenCijfers(const QString& antwoordBox)
{
    // Digits, backspace (8) and Enter (13) pass unchanged. Any other key is set to 0, then the
    // message is shown.
    control<TextBox>(antwoordBox).keyFilter([this](int& toets) {
        // Enter reaches the default button before this filter sees it.
        if ((toets >= '0' && toets <= '9') || toets == 8 || toets == 13)
            return;
        toets = 0;
        msgBox("Je mag enkel cijfers invullen !", Buttons::OK, Icon::None, "Fout - berichtje.");
    });
}

// --- handlers -------------------------------------------------------------------

void ExerciseWindow::imgHelp_Click()
{
    // The time limit learns of the help before the help page opens.
    tijd_->hulpGevraagd();
    services().help().showHelp(programFile("Data", "Tallimore.html"));
}

void ExerciseWindow::imgInstellen_Click()
{
    // The hook runs before the frames show; cmdInstellen_Click reverses this order, hiding the
    // frames first and then calling InstellenSluiten.
    InstellenOpenen();
    instellingen_->toon();
}

void ExerciseWindow::cmdInstellen_Click()
{
    instellingen_->verberg();
    InstellenSluiten();
}

void ExerciseWindow::lengte_Click(int n)
{
    // The length goes to both the series control and the score label before the window's hook sees
    // it.
    const QString lengte = QString::number(n);
    reeks_->zetLengte(lengte);
    score_->toonLengte(lengte);
    LengteGekozen();
}

void ExerciseWindow::chkTijd_Click()
{
    tijd_->zetAan(instellingen_->tijdKeuze().isChecked());
    TijdGekozen();
}

void ExerciseWindow::imgSluiten_Click()
{
    // The score row is written while the labels still exist, then the window closes and the menu
    // returns.
    score_->schrijfScoreRij();
    closeWindow();
    shell::FrmMenu::toon();
}

} // namespace frame
