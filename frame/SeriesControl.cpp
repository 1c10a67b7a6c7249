/*
 * Keeps the exercise series in one place: the series buttons, the running count against the chosen
 * length, and the hidden flag boxes txtStart and txtOpnieuw. When the configuration row shares its
 * series (deeltReeks), count and length are read and written on the menu through SharedValues;
 * otherwise they live in the window's own hidden text boxes. Each getter and setter makes this
 * same choice, so callers never need to know which store is in use. klaar() and klaarNaLaatste()
 * compare count and length as returned by aantal() and lengte().
 */
#include "frame/SeriesControl.h"

#include "shell/SharedValues.h"

#include "platform/numbers/Numbers.h"

using namespace platform;

namespace frame {
namespace {

namespace gedeeld = shell::SharedValues;

} // namespace

void aan(QWidget& control)
{
    control.setEnabled(true);
    control.setVisible(true);
}

void uit(QWidget& control)
{
    control.setEnabled(false);
    control.setVisible(false);
}

SeriesControl::SeriesControl(Window& venster, const Configuratie& c) : venster_(venster), rij_(c)
{
    // Listed top first: add them bottom first, so that the first lies on top.
    for (auto it = c.knoppen.rbegin(); it != c.knoppen.rend(); ++it) {
        const SerieKnop& k = *it;
        // Each button is placed, styled and given its caption before the optional colour,
        // visibility, enabled state and default flag from its row entry are applied.
        auto& knop = venster.add<Button>(k.naam).place(k.plaats.x, k.plaats.y, k.plaats.breedte, k.plaats.hoogte)
            .arial(k.punten, k.vet).caption(k.caption);
        if (k.kleur)
            knop.face(*k.kleur);
        knop.setVisible(k.zichtbaar);
        knop.setEnabled(k.ingeschakeld);
        // Because buttons are added in reverse, the earliest listed button marked standaard is set
        // last, so it wins if several are marked.
        if (k.standaard)
            venster.setDefaultButton(&knop);
    }
}

// A null result means the window has no such button, which lets eindKnoppen pass over windows that
// lack one.
Button* SeriesControl::zoek(const char* naam) const { return dynamic_cast<Button*>(venster_.control(naam)); }

QString SeriesControl::vak(const char* naam) const { return venster_.control<TextBox>(naam).text(); }
void SeriesControl::zetVak(const char* naam, const QString& tekst) { venster_.control<TextBox>(naam).setText(tekst); }

QString SeriesControl::aantal() const
{
    return rij_.deeltReeks() ? gedeeld::tekst("txtAantalOefn") : vak("txtAantalOefn");
}

QString SeriesControl::lengte() const
{
    return rij_.deeltReeks() ? gedeeld::tekst("txtMaxAantalOefn") : vak("txtMaxAantalOefn");
}

void SeriesControl::tel()
{
    if (rij_.deeltReeks())
        gedeeld::verhoog("txtAantalOefn");
    else
        zetVak("txtAantalOefn", tekstVan(leesGetalStrikt(vak("txtAantalOefn")).value_or(0) + 1));
}

void SeriesControl::nulAantal()
{
    if (rij_.deeltReeks())
        gedeeld::zet("txtAantalOefn", "0");
    else
        zetVak("txtAantalOefn", "0");
}

void SeriesControl::zetLengte(const QString& lengte)
{
    if (rij_.deeltReeks())
        gedeeld::zet("txtMaxAantalOefn", lengte);
    else
        zetVak("txtMaxAantalOefn", lengte);
}

void SeriesControl::kopieerAantal() { zetVak("txtAantalOefn", gedeeld::tekst("txtAantalOefn")); }

// The two texts are compared as they stand, not as numbers.
bool SeriesControl::klaar() const { return aantal() == lengte(); }

// For example, a count of "11" with a length of "10" gives true.
bool SeriesControl::klaarNaLaatste() const { return leesGetal(aantal()) == leesGetal(lengte()) + 1; }

bool SeriesControl::loopt() const { return vak("txtStart") == "1"; }
void SeriesControl::zetLopend(bool loopt) { zetVak("txtStart", loopt ? "1" : "0"); }

SeriesControl::Opnieuw SeriesControl::opnieuw() const
{
    const double stand = leesGetalStrikt(vak("txtOpnieuw")).value_or(0);
    // Only 3 and 1 are recognised; any other value, or unreadable text, reads as Nee.
    return stand == 3 ? Opnieuw::TijdOm : stand == 1 ? Opnieuw::Ja : Opnieuw::Nee;
}

void SeriesControl::zetOpnieuw(Opnieuw stand)
{
    zetVak("txtOpnieuw", stand == Opnieuw::TijdOm ? "3" : stand == Opnieuw::Ja ? "1" : "0");
}

void SeriesControl::eindKnoppen()
{
    for (const char* naam : {"cmdVolgende", "cmdControle"})
        if (Button* knop = zoek(naam))
            uit(*knop);
    // Volgende and Controle are searched for by name and skipped when missing; cmdOpnieuw is
    // fetched directly.
    aan(opnieuwKnop());
}

} // namespace frame
