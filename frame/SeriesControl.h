#pragma once
// The series: its buttons on their spot, the count of exercises made against
// the chosen length, and the flags txtStart (a series is running; window 9:
// a pyramid is open) and txtOpnieuw (a series has ended). Windows 1 and 4
// keep count and length on the menu, since they are opened afresh for every
// exercise.
#include "frame/Configuratie.h"

#include "platform/core/Window.h"

namespace frame {

class SeriesControl {
public:
    // Builds the series buttons, top first where they share a spot, and the
    // hidden series boxes.
    SeriesControl(platform::Window& venster, const Configuratie& rij);

    // The count and the length, as decimal text.
    QString aantal() const;
    QString lengte() const;
    void tel();
    void nulAantal();
    void zetLengte(const QString& lengte);
    // The menu's count into the window's own txtAantalOefn, where window 1's
    // calculator icon reads it; eigenAantal() reads it back.
    void kopieerAantal();
    QString eigenAantal() const { return vak("txtAantalOefn"); }
    // The count equals the length.
    bool klaar() const;
    // The count equals the length plus one: window 9 counts the pyramid that
    // "Starten" opens.
    bool klaarNaLaatste() const;

    bool loopt() const;
    void zetLopend(bool loopt);

    // txtOpnieuw: "1" after the end of a series; window 3 marks a time-out
    // with "3" until the next sum.
    enum class Opnieuw { Nee, Ja, TijdOm };
    Opnieuw opnieuw() const;
    void zetOpnieuw(Opnieuw stand);

    // The buttons; only those in the window's row exist.
    platform::Button& starten() const { return knop("cmdStarten"); }
    platform::Button& volgende() const { return knop("cmdVolgende"); }
    platform::Button& controle() const { return knop("cmdControle"); }
    platform::Button& opnieuwKnop() const { return knop("cmdOpnieuw"); }
    platform::Button& pauze() const { return knop("cmdPauze"); }

    // The swap at the end of a series: "Volgende" and "Controleer" off,
    // "Opnieuw" on.
    void eindKnoppen();

private:
    platform::Button& knop(const char* naam) const { return venster_.control<platform::Button>(naam); }
    platform::Button* zoek(const char* naam) const;
    QString vak(const char* naam) const;
    void zetVak(const char* naam, const QString& tekst);

    platform::Window& venster_;
    const Configuratie& rij_;
};

// Shows and enables, or hides and disables, a control.
void aan(QWidget& control);
void uit(QWidget& control);

} // namespace frame
