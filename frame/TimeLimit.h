#pragma once
// The time limit per exercise: the countdown tmrTijd with its three labels,
// its on/off setting (txtTijd), and the help pause that holds it until
// "Verder". Every step that switches the countdown goes through aftellen(),
// so that "Verder" knows whether a step came between.
#include "frame/Configuratie.h"

#include "platform/core/Window.h"

#include <functional>

namespace frame {

class TimeLimit {
public:
    // Builds the labels, txtTijd and tmrTijd in windows with a time limit;
    // in the others every step here does nothing.
    TimeLimit(platform::Window& venster, const Configuratie& rij);

    bool bestaat() const { return rij_.heeftTijd(); }
    // The setting: txtTijd "1".
    bool aan() const;
    void zetAan(bool aan);

    // A step switches the countdown on or off.
    void aftellen(bool aan);
    // Switches it on when the time limit is on; otherwise leaves it.
    void aftellenAlsAan();
    bool loopt() const;
    // TijdInstellen: the countdown and its labels as the setting says.
    void instellen();

    int seconden() const { return seconden_; }
    // The seconds back to the full time, shown in lblTijd.
    void volleTijd();
    // The seconds back to the full time; lblTijd keeps what it shows.
    void secondenVol();
    // lblTijd shows the seconds left.
    void toonSeconden();
    // The labels show the full time, "seconden over"; the seconds stay.
    void toonVolleTijd();
    // A new series: the full time and "seconden over".
    void begin();

    // The help icon: the countdown holds; while a series runs "Verder"
    // shows and the input freezes.
    void hulpGevraagd();
    // "Verder": the input is free again and the countdown goes on, if it ran
    // when the pause began and no step has switched it since.
    void verder();
    bool pauzeert() const;

    // The calculator over the window: a countdown of an exercise under way
    // holds, and the one it stopped goes on when it closes, from the seconds
    // left; under the help pause "Verder" goes on with it.
    void rekenapparaatOpent();
    void rekenapparaatSluit();

    std::function<bool()> reeksLoopt; // txtStart "1"
    std::function<void()> tijdOm;
    std::function<void()> bevriezen;
    std::function<void()> vrijgeven;
    // Whether the open settings hold the series still: then "Verder" frees
    // no answer and restarts no countdown until "Sluiten".
    std::function<bool()> stilGehouden;

private:
    void tik();
    platform::Timer& timer() const;
    platform::Button& verderKnop() const;

    platform::Window& venster_;
    const Configuratie& rij_;
    int seconden_ = 0;
    bool pauzeLiep_ = false;
    int pauzeStap_ = 0;
    int stappen_ = 0;
    bool rekenapparaatLiep_ = false;
    int rekenapparaatStap_ = 0;
};

} // namespace frame
