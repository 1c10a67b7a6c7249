#pragma once
// The one count of right and wrong answers of a window's running series, and
// its percentage right. The counts show in the score panel; windows that are
// opened afresh for every exercise keep them on the menu in between.
#include "frame/ScorePanel.h"

namespace frame {

class Telling {
public:
    Telling(ScorePanel& paneel, const Configuratie& rij);

    // One more right or wrong answer, shown at once.
    void antwoord(bool juist);
    // Both counts back to 0, shown.
    void nul();

    long long juist() const;
    long long fout() const;
    // The whole part of 100 x right / answered; 0 before the first answer.
    int procent() const;
    // The percentage in the panel, in the window's style ("58 %" or "58%").
    void toonProcent();
    // The percentage as a new series shows it.
    void toonBeginProcent();

private:
    void toon(bool juist, const QString& tekst);

    ScorePanel& paneel_;
    const Configuratie& rij_;
    long long juist_ = 0;
    long long fout_ = 0;
};

} // namespace frame
