/*
 * Shows whether an answer was right or wrong. Pictures are loaded once into hidden store pictures,
 * and on each verdict one of them is copied into the visible imgControle. An optional label
 * carries the matching word. Windows whose row has graden get three extra stores for the graded
 * verdicts of toonGraad.
 */
#include "frame/Verdict.h"

#include "drawing/Kleuren.h"

#include "platform/core/Folders.h"

using namespace platform;

namespace frame {

Verdict::Verdict(Window& venster, const Configuratie& c) : venster_(venster), rij_(c)
{
    const Rechthoek& p = c.controleBeeld;
    venster.add<Picture>("imgControle").place(p.x, p.y, p.breedte, p.hoogte).stretch();
    // These stores stay hidden; they exist only to hold loaded images for copying.
    QStringList stores{"imgGoed", "imgFout"};
    if (c.graden)
        stores << "imgGoed2" << "imgGoed3" << "imgFout2";
    for (const QString& naam : stores)
        venster.add<Picture>(naam).place(0, 0, 480, 480).stretch().hidden();
    // With a width above 0, the word is centred in a fixed box; otherwise the label sizes itself
    // to its text.
    if (c.controleWoord) {
        auto& woord = venster.add<Label>("lblControle").transparent().arial(20.25, true).foreColor(kleur::donkergroen);
        if (c.controleWoordBreedte > 0)
            woord.centred().place(c.controleWoord->x, c.controleWoord->y, c.controleWoordBreedte, 480);
        else
            woord.autoSize().at(c.controleWoord->x, c.controleWoord->y);
    }
}

void Verdict::laden()
{
    auto laad = [this](const char* naam, const QString& bestand) {
        venster_.control<Picture>(naam).load(programFile("Beeld", bestand));
    };
    // The row chooses whether the file names start with a capital letter.
    laad("imgGoed", rij_.hoofdletterBeelden ? "Goed.gif" : "goed.gif");
    laad("imgFout", rij_.hoofdletterBeelden ? "Fout.gif" : "fout.gif");
    if (rij_.graden) {
        laad("imgGoed2", "goed2.gif");
        laad("imgFout2", "fout2.gif");
        laad("imgGoed3", "goed3.gif");
    }
}

Label* Verdict::woord() const { return dynamic_cast<Label*>(venster_.control("lblControle")); }

void Verdict::toon(bool juist, bool woordKleurt)
{
    // The image is copied from its store, so laden() must run before the first verdict.
    venster_.control<Picture>("imgControle").setImage(venster_.control<Picture>(juist ? "imgGoed" : "imgFout").image());
    if (Label* w = woord()) {
        w->caption(juist ? "juist" : "fout");
        if (woordKleurt)
            w->foreColor(juist ? kleur::donkergroen : kleur::rood);
    }
}

void Verdict::toonGraad(Graad graad)
{
    static const struct { const char* woord; const char* beeld; } graden[] = {
        {"uitstekend", "imgGoed"}, {"zeer goed", "imgGoed2"}, {"goed", "imgGoed3"},
        {"slecht", "imgFout"}, {"foei", "imgFout2"},
    };
    // Graad's integer value indexes the table directly: 0 gives "uitstekend" with imgGoed, and 4
    // gives "foei" with imgFout2.
    const auto& g = graden[int(graad)];
    venster_.control<Picture>("imgControle").setImage(venster_.control<Picture>(g.beeld).image());
    // Unlike toon, this reads lblControle without checking that it exists, so it needs a row with
    // controleWoord.
    venster_.control<Label>("lblControle").caption(g.woord);
}

// Only the picture is cleared; any word stays.
void Verdict::wisBeeld() { venster_.control<Picture>("imgControle").clear(); }

void Verdict::wis()
{
    wisBeeld();
    if (Label* w = woord())
        w->caption("");
}

void Verdict::kleurWoord(QColor kleur)
{
    if (Label* w = woord())
        w->foreColor(kleur);
}

} // namespace frame
