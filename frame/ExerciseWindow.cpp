#include "frame/ExerciseWindow.h"

#include "shell/FrmMenu.h"
#include "shell/Kleuren.h"
#include "shell/Muziek.h"
#include "shell/art/WindowArt.h"

#include <array>

using namespace platform;

namespace frame {
namespace {

const std::array<Configuratie, 9> vensters{{
    {"frmTallimore1", "   DE TALLIMORE - REEKSEN", 7560, 3360},
    {"frmTallimore2", "   DE TALLIMORE - KIEZEN", 7560, 2640},
    {"frmTallimore3", "   DE TALLIMORE - FIGUURTJES", 7560, 3360},
    {"frmTallimore4", "   DE TALLIMORE - WISSELEN", 7560, 2640},
    {"frmTallimore5", "   DE TALLIMORE - RIJTJES", 7560, 2640},
    {"frmTallimore6", "   DE TALLIMORE - INVULLEN", 7560, 2640},
    {"frmTallimore7", "   DE TALLIMORE - TOETSEN", 7560, 2640},
    {"frmTallimore8", "   DE TALLIMORE - PER VIJF", 7560, 3360},
    {"frmTallimore9", "   DE TALLIMORE - PIRAMIDE", 7680, 4080},
}};

} // namespace

ExerciseWindow::ExerciseWindow(const Configuratie& c) : Window(c.naam)
{
    setCaption(c.caption);
    setBackColor(kleur::perzik);
    add<Shape>("shpInstellen").place(360, c.toolbarTop - 120, (c.sluitenLeft - 480) / 720 * 720 + 720 + 135, 855)
        .fill(kleur::grijs).border(Qt::black);
    add<Picture>("imgMuziek").place(1200, c.toolbarTop, 630, 630).stretch().tip("MUZIEK : aan / uit")
        .setImage(art::icoonMuziek()).onClick = [] { shell::Muziek::MuziekAanUit(); };
    add<Picture>("imgSluiten").place(c.sluitenLeft, c.toolbarTop, 630, 630).stretch()
        .tip("AFSLUITEN : terug naar het Menu").setImage(art::icoonAfsluiten()).onClick =
        [this] { imgSluiten_Click(); };
}

void ExerciseWindow::imgSluiten_Click()
{
    shell::FrmMenu::toon();
    closeWindow();
}

void registerExerciseWindows()
{
    for (const Configuratie& c : vensters)
        Windows::registerWindow(c.naam, [&c] { return new ExerciseWindow(c); });
}

} // namespace frame
