#pragma once
// The verdict: the right or wrong picture, in most windows with its word,
// and the graded verdict of the windows that judge several answers at once.
#include "exercises/common/Graad.h"
#include "frame/Configuratie.h"
#include "exercises/common/Graad.h"

#include "platform/core/Window.h"

namespace frame {

using exercises::Graad;

class Verdict {
public:
    // Builds imgControle, the hidden picture stores and lblControle.
    Verdict(platform::Window& venster, const Configuratie& rij);
    // The pictures from the folder Beeld into their stores; at load.
    void laden();

    // "juist" with goed.gif or "fout" with fout.gif; the word takes its
    // colour unless woordKleurt is false.
    void toon(bool juist, bool woordKleurt = true);
    void toonGraad(Graad graad);
    // Clears picture and word (ControleWissen).
    void wis();
    void wisBeeld();
    void kleurWoord(QColor kleur);

private:
    platform::Label* woord() const;

    platform::Window& venster_;
    const Configuratie& rij_;
};

} // namespace frame
