#pragma once
// The score panel: right and wrong counts, percentage right, level and series
// length, each a caption label with its value beside it.
#include "frame/Configuratie.h"

#include "platform/core/Window.h"

namespace frame {

class ScorePanel {
public:
    ScorePanel(platform::Window& venster, const Configuratie& rij);

    void toonJuist(const QString& tekst);
    void toonFout(const QString& tekst);
    void toonProcent(const QString& tekst); // lblNiveau
    void toonLengte(const QString& tekst);  // lblScore2
    void toonNiveau(const QString& tekst);  // lblNiveau2
    QString niveau() const;                 // lblNiveau2 as shown

    // The close icon: the panel's texts into the window's row of the score board.
    void schrijfScoreRij() const;

private:
    platform::Label& waarde(const char* naam) const;

    platform::Window& venster_;
    const Configuratie& rij_;
};

} // namespace frame
