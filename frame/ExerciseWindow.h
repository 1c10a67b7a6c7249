#pragma once
// The frame that the nine exercise windows share: eyes, toolbar, settings,
// series buttons, score panel, verdict and time limit, built from the
// window's row of Configuratie. Each window's class adds its exercise and
// writes out the steps of its own series flow from the primitives here.
#include "frame/Configuratie.h"
#include "frame/Ogen.h"

#include "platform/core/Window.h"

#include <memory>

namespace frame {

class ExerciseWindow : public platform::Window {
public:
    explicit ExerciseWindow(int nummer);
    ~ExerciseWindow() override;

    // Eyes and pictures, then the window's own load-time steps.
    void load() final;

    const Configuratie& instellingen() const { return c_; }
    const Ogen& ogen() const { return *ogen_; }

    // --- shared procedures ---------------------------------------------------
    // Percentage right from the two score labels into lblNiveau.
    void BerekenResultaat();
    // Applies the time-limit setting to the countdown and its labels.
    void TijdInstellen();
    // Shows or hides the calculator icon by the window's rule.
    void RekenapparaatTonen();
    // Zeroes the series count and the score labels.
    void TellersWissen();

    int Seconden = 0;
    int Juist = 0;
    int Fout = 0;
    float Procent = 0;
    QString Niveau; // empty until the exercise first sets it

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

    // --- primitives ------------------------------------------------------------
    QString tekst(const QString& naam, int index = -1) const;
    void zet(const QString& naam, const QString& waarde, int index = -1);
    // Shows and enables, or hides and disables, a control.
    void knop(const QString& naam, bool zichtbaar, bool ingeschakeld, int index = -1);
    void aan(const QString& naam, int index = -1) { knop(naam, true, true, index); }
    void uit(const QString& naam, int index = -1) { knop(naam, false, false, index); }
    // A counter held as text: read strictly, add one, write back.
    void verhoog(const QString& naam);
    bool isEen(const QString& naam) const;
    void geefFocus(const QString& naam, int index = -1) { platform::setFocus(control<QWidget>(naam, index)); }

    // The series count and length: on the menu for windows 1 and 4.
    QString aantalOefn() const;
    QString maxAantalOefn() const;
    void zetAantalOefn(const QString& waarde);
    void verhoogAantalOefn();
    bool reeksKlaar() const; // the count equals the length

    // A step switches the countdown on or off (the help pause sees it).
    void zetAftellen(bool aan);
    bool aftellenLoopt() const;
    // The seconds left back to the full time; lblTijd shows them.
    void volleTijd();

    void eindeReeksBericht();
    // The wrong-answer message with the worked exercise.
    void foutBericht(const QString& uitkomst);
    // Right or wrong picture and word ("juist" / "fout").
    void toonOordeel(bool juist, bool woordKleurt = true);
    void verdictWissen();
    // The graded verdict of windows 6, 8 and 9.
    enum class Graad { Uitstekend, ZeerGoed, Goed, Slecht, Foei };
    void toonGraad(Graad graad);
    QString procentTekst() const;
    // The percentage right of these counts into Procent and lblNiveau, in the
    // window's style ("58 %" or "58%").
    void toonProcent(long long juist, long long fout);

    // Windows 1 and 4: closes this window and opens it afresh, with no
    // moment between the two without a window on the screen.
    void herbouw();
    // The digits-only filter of windows 3 and 5 on their answer box.
    void alleenCijfers(const QString& antwoordBox);

private:
    void bouwAfbeeldingen();
    void bouwWerkbalk();
    void bouwInstellingen();
    void bouwSerieknoppen();
    void bouwScorePaneel();
    void bouwVerdict();
    void bouwTijd();
    void legWerkbalk(bool metRekenen);

    void imgHelp_Click();
    void imgInstellen_Click();
    void imgSluiten_Click();
    void lengte_Click(int n);
    void chkTijd_Click();
    void cmdInstellen_Click();
    void cmdPauze_Click();
    void tmrTijd_Timer();

    const Configuratie& c_;
    std::unique_ptr<Ogen> ogen_;
    // The help pause: whether the countdown ran when it began, and which
    // switch of the countdown was the last one then.
    bool pauzeLiep_ = false;
    int pauzeStap_ = 0;
    int aftelStappen_ = 0;
};

} // namespace frame
