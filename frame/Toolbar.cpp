/*
 * Builds the row's toolbar icons from a fixed table of tooltips and drawing functions, together
 * with the grey shape behind them. leg() places the visible icons left to right and sizes the
 * shape to fit them. It can hide the calculator icon and close up the gap it leaves.
 */
#include "frame/Toolbar.h"

#include "frame/art/FrameArt.h"
#include "shell/art/WindowArt.h"
#include "drawing/Kleuren.h"

#include <map>

using namespace platform;

namespace frame {
namespace {

// Each icon's tooltip, and the function that draws its image.
struct IcoonSoort {
    const char* tip;
    QImage (*beeld)();
};

const std::map<QString, IcoonSoort>& iconen()
{
    // Built on first use; every window shares this one map.
    static const std::map<QString, IcoonSoort> soorten{
        {"imgHelp", {"HELP : Uitleg", art::icoonHelp}},
        {"imgMuziek", {"MUZIEK : aan / uit", art::icoonMuziek}},
        {"imgSpieken", {"SPIEKEN : een beetje hulp", art::icoonSpieken}},
        {"imgRekenen", {"REKENAPPARAATJE", art::icoonRekenen}},
        {"imgInstellen", {"INSTELLINGEN", art::icoonInstellen}},
        {"imgSluiten", {"AFSLUITEN : terug naar het Menu", art::icoonAfsluiten}},
    };
    return soorten;
}

} // namespace

Toolbar::Toolbar(Window& venster, const Configuratie& c) : venster_(venster), rij_(c)
{
    venster.add<Shape>("shpInstellen").fill(kleur::grijs).border(Qt::black);
    for (const char* naam : c.iconen) {
        // at() throws std::out_of_range for a name that is not in the table.
        const IcoonSoort& soort = iconen().at(naam);
        auto& icoon = venster.add<Picture>(naam).place(0, c.werkbalkY, 630, 630).stretch().tip(soort.tip);
        icoon.setImage(soort.beeld());
    }
    // Initial layout with the calculator icon shown.
    leg(true);
}

void Toolbar::leg(bool metRekenen)
{
    int zichtbaar = 0;
    for (const char* naam : rij_.iconen) {
        QWidget& icoon = *venster_.control(naam);
        if (QStringLiteral("imgRekenen") == naam) {
            icoon.setVisible(metRekenen);
            icoon.setEnabled(metRekenen);
            if (!metRekenen)
                continue;
        }
        // Icons are spaced 720 apart, starting at 480: the third visible icon lands at 480 + 2 ×
        // 720 = 1920.
        moveTwips(icoon, 480 + 720 * zichtbaar++, rij_.werkbalkY);
    }
    // The shape starts 120 to the left of and above the first icon; with six icons it is 720 × 6 +
    // 135 = 4455 wide.
    setGeometryTwips(*venster_.control("shpInstellen"), 360, rij_.werkbalkY - 120, 720 * zichtbaar + 135, 855);
}

} // namespace frame
