#pragma once
// The frame that the nine exercise windows share, built from the window's
// row of Configuratie: eyes, toolbar, settings, series control, score panel
// with its count, verdict and time limit, each a part of its own. Each
// window's class adds its exercise and writes out its series flow as calls of
// the named steps here and of its parts.
#include "frame/Configuratie.h"
#include "frame/Ogen.h"
#include "frame/ScorePanel.h"
#include "frame/SeriesControl.h"
#include "frame/SettingsPanel.h"
#include "frame/Telling.h"
#include "frame/TimeLimit.h"
#include "frame/Toolbar.h"
#include "frame/Verdict.h"

#include "calculator/Opener.h"

#include "platform/core/Window.h"

#include <memory>

namespace frame {

class ExerciseWindow : public platform::Window, public calculator::Opener {
public:
    explicit ExerciseWindow(const Configuratie& rij);
    ~ExerciseWindow() override;

    // Eyes and pictures, then the window's own load-time steps.
    void load() final;
    void loadPictures() override;

    const Configuratie& rij() const { return c_; }
    const Ogen& ogen() const { return *ogen_; }

    // --- the parts -------------------------------------------------------------
    Toolbar& werkbalk() { return *werkbalk_; }
    SettingsPanel& instellingen() { return *instellingen_; }
    const SettingsPanel& instellingen() const { return *instellingen_; }
    SeriesControl& reeks() { return *reeks_; }
    const SeriesControl& reeks() const { return *reeks_; }
    ScorePanel& score() { return *score_; }
    const ScorePanel& score() const { return *score_; }
    Telling& telling() { return *telling_; }
    Verdict& oordeel() { return *oordeel_; }
    TimeLimit& tijd() { return *tijd_; }
    const TimeLimit& tijd() const { return *tijd_; }

    // --- shared procedures ---------------------------------------------------
    // Percentage right into lblNiveau.
    void BerekenResultaat() { telling_->toonProcent(); }
    // Applies the time-limit setting to the countdown and its labels.
    void TijdInstellen() { tijd_->instellen(); }
    // Shows or hides the calculator icon by the window's rule.
    void RekenapparaatTonen();
    // Zeroes the series count and the counts.
    void TellersWissen();

    // --- the calculator over this window ---------------------------------------
    void rekenapparaatOpent() override { tijd_->rekenapparaatOpent(); }
    void rekenapparaatSluit() override { tijd_->rekenapparaatSluit(); }
    void meldRekenapparaatGebruik() override;

protected:
    // --- what the window supplies --------------------------------------------
    virtual void Laden() = 0;          // its own load-time steps
    virtual void VolgendeOefn() = 0;   // make and show the next exercise
    virtual void NieuweReeks() = 0;    // start a new series
    virtual void InstellenOpenen() {}  // stops before the settings frames show
    virtual void InstellenSluiten() {} // "Sluiten", after the frames are hidden
    virtual void LengteGekozen() {}    // after a chosen series length is written
    virtual void TijdOm() {}           // the countdown reached 0
    virtual void InvoerBevriezen() {}  // the help pause freezes the answer input
    virtual void InvoerVrijgeven() {}  // "Verder" frees it
    virtual void TijdGekozen() {}      // the time-limit box was clicked
    virtual bool RekenapparaatZichtbaar() const { return false; }

    // --- the series steps ------------------------------------------------------
    // A new series: count and counts at 0, the percentage as a series begins,
    // and where the window has a time limit, the series running.
    void reeksBegint();
    // The end of a series: the series stops (and its countdown), the message,
    // then "Volgende" and "Controleer" give way to "Opnieuw"; or the buttons
    // first, where the window swaps them before the message.
    enum class Wissel { NaBericht, VoorBericht };
    void reeksEindigt(Wissel wissel = Wissel::NaBericht);
    // The wrong-answer message with the worked exercise.
    void foutBericht(const QString& uitkomst);

    // The calculator's mark ("=" was used): txtRekenapp "1".
    bool rekenapparaatGebruikt() const;
    void rekenapparaatVergeten();

    // --- primitives, for the window's own controls -------------------------------
    QString tekst(const QString& naam, int index = -1) const;
    void zet(const QString& naam, const QString& waarde, int index = -1);
    // Shows and enables, or hides and disables, a control.
    void knop(const QString& naam, bool zichtbaar, bool ingeschakeld, int index = -1);
    void aan(const QString& naam, int index = -1) { knop(naam, true, true, index); }
    void uit(const QString& naam, int index = -1) { knop(naam, false, false, index); }
    static void aan(QWidget& control) { frame::aan(control); }
    static void uit(QWidget& control) { frame::uit(control); }
    // A counter held as text: read strictly, add one, write back.
    void verhoog(const QString& naam);
    bool isEen(const QString& naam) const;
    void geefFocus(const QString& naam, int index = -1) { platform::setFocus(control<QWidget>(naam, index)); }

    // The window's big pictures.
    platform::Picture& tallimore() { return control<platform::Picture>("imgTallimore"); }

    // Windows 1 and 4: closes this window and opens it afresh, with no
    // moment between the two without a window on the screen.
    void herbouw();
    // The digits-only filter of windows 3 and 5 on their answer box.
    void alleenCijfers(const QString& antwoordBox);

    QString Niveau; // the level Niveau2 computes; empty until the exercise first sets it

private:
    void bouwAfbeeldingen();
    void imgHelp_Click();
    void imgInstellen_Click();
    void imgSluiten_Click();
    void lengte_Click(int n);
    void chkTijd_Click();
    void cmdInstellen_Click();

    const Configuratie& c_;
    std::unique_ptr<Ogen> ogen_;
    std::unique_ptr<ScorePanel> score_;
    std::unique_ptr<Telling> telling_;
    std::unique_ptr<Verdict> oordeel_;
    std::unique_ptr<TimeLimit> tijd_;
    std::unique_ptr<Toolbar> werkbalk_;
    std::unique_ptr<SeriesControl> reeks_;
    std::unique_ptr<SettingsPanel> instellingen_;
};

} // namespace frame
