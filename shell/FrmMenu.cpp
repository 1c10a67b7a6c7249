/*
 * Builds and runs the main menu: a tree picture with nine fruit pictures, where fruit n opens
 * frmTallimore<n>. Hovering over a fruit shows its title and explanation; hovering anywhere else
 * brings back the greeting. Hidden text boxes on this window hold the values other windows share
 * through SharedValues, so those values live only as long as the menu. A toolbar, a music-choice
 * frame and two 500 ms timers (one scrolling the caption, one alternating the info icons) complete
 * it. beelden() fixes the picture order (tree, dog, then fruits), and load and boomMetVruchten
 * index into that order.
 */
#include "shell/FrmMenu.h"
#include "drawing/Kleuren.h"
#include "shell/FrmEinde.h"
#include "shell/Muziek.h"
#include "shell/SharedValues.h"
#include "shell/art/WindowArt.h"

#include "platform/core/Folders.h"
#include "platform/core/Services.h"
#include "platform/numbers/Numbers.h"
#include "platform/pictures/PictureStore.h"
#include "platform/pictures/Pictures.h"
#include "platform/pictures/ReadAhead.h"

#include <QPainter>
#include <array>

using namespace platform;

namespace shell {
namespace {


// Shown in lblInfo at load and by Groet whenever the mouse moves over the window, the tree or
// imgMenu2 instead of a fruit.
const QString groet = QStringLiteral("Hallo vriendje, kies een oefening uit de TALLIMORE.");

// One entry per exercise, where entry n-1 is exercise n. The position and size are in menu design
// units and are used both to place the fruit control and to paint the fruit onto the tree in
// boomMetVruchten.
struct Vrucht {
    const char* bestand;
    int left, top, width, height;
    bool zetWaardenTerug; // exercises 1 and 4 keep their running series on the menu
    const char* titel;
    const char* uitleg;
};

// The order here sets the exercise numbers and the order of beelden() from index 2 on. The bananas
// are the only metafile.
const std::array<Vrucht, 9> vruchten{{
    {"citroen.gif", 1320, 3360, 1035, 885, true, "REEKSEN",
     "gebruik van cijfers en bewerkingen om een uitkomst te vinden"},
    {"appel.gif", 5880, 3240, 1185, 1245, false, "KIEZEN",
     "het juiste antwoord uit verschillende getallen kiezen"},
    {"druiven.gif", 2400, 2880, 1500, 2130, false, "FIGUURTJES",
     "gebruik de figuurtjes (of getallen) om de uitkomst te vinden"},
    {"kersen.gif", 5040, 360, 1065, 930, true, "WISSELEN",
     "verwissel cijfers en bewerkingen om de uitkomst te vinden"},
    {"perzik.gif", 6120, 1200, 1155, 1275, false, "RIJTJES",
     "zoek het ontbrekende getal uit de getallenrij en vul het even in"},
    {"aardbei.gif", 4440, 3840, 705, 885, false, "INVULLEN",
     "tik de juiste getallen in het rooster en let op de juiste bewerking"},
    {"bananen.wmf", 7200, 2760, 1740, 1050, false, "TOETSEN",
     "vul de juiste getallen in en gebruik hiervoor de juiste bewerking"},
    {"peer.gif", 4200, 1200, 1065, 1725, false, "PER VIJF",
     "tik de vijf juiste getallen in, maar let ook op de bewerking"},
    {"sinaasappel.gif", 2640, 1800, 900, 930, false, "PIRAMIDE",
     "tik zes juiste getallen in en gebruik hiervoor optellen en aftrekken"},
}};

// The music frame's options, in their order on screen (top first).
struct Deuntje {
    // Name of the option control; its position in this array, not nummer, sets its place on
    // screen.
    const char* optie;
    // Text written to txtMuziek when this option is clicked.
    const char* nummer;
    const char* titel;
    int top;
};

const std::array<Deuntje, 7> deuntjes{{
    {"Option5", "5", "even dansen ?", 360},
    {"Option1", "1", "Iers deuntje 1", 720},
    {"Option2", "2", "kleine symfonie", 1080},
    {"Option7", "7", "Iers deuntje 2", 1440},
    {"Option4", "4", "piano-muziek", 1800},
    {"Option3", "3", "Iers deuntje 3", 2160},
    {"Option6", "6", "regendansje", 2520},
}};

// A hidden text box that holds a shared value, with the text it starts with.
struct GedeeldeWaarde {
    const char* veld;
    const char* begin;
};

// The four score fields start at the same values that Oefening_Click restores.
const std::array<GedeeldeWaarde, 5> verborgenWaarden{{
    {"txtScoreJuist", "0"},
    {"txtScoreFout", "0"},
    {"txtAantalOefn", "0"},
    {"txtMaxAantalOefn", "10"},
    {"txtMuziek", "1"},
}};

// For example, 3 gives "imgOefening3". The same name is used when building the controls and in
// load.
QString vruchtNaam(int oefening) { return QStringLiteral("imgOefening%1").arg(oefening); }

} // namespace

// The media player is made with the window; unload stops and releases it.
FrmMenu::FrmMenu() : Window(naam), MediaPlayer1(services().makeMediaPlayer())
{
    setCaption("   DE TALLIMORE - MENU");
    setDesignSize(13035, 9690);
    setBackColor(kleur::perzik);
    setFontOf(*this, 12, false);
    onMouseMove = [this](int, int) { Groet(); };

    // Placed at y = -120; boomMetVruchten adds 120 to each fruit's top to match this offset.
    add<Picture>("imgMenu").place(0, -120, 9300, 8295).stretch().onMouseMove = [this](int, int) { Groet(); };
    // n is captured by value, so each fruit's handlers keep their own exercise number, 1 to 9.
    for (int n = 1; n <= 9; ++n) {
        const Vrucht& v = vruchten[n - 1];
        auto& fruit = add<Picture>(vruchtNaam(n)).place(v.left, v.top, v.width, v.height).stretch();
        fruit.onClick = [this, n] { Oefening_Click(n); };
        fruit.onMouseMove = [this, n](int, int) { Oefening_MouseMove(n); };
    }
    add<Picture>("imgMenu2").place(6120, 5640, 2220, 2595).stretch().onMouseMove = [this](int, int) { Groet(); };

    add<Label>("Label2").transparent().centred().place(7680, 120, 4215, 1815).arial(18, true)
        .foreColor(kleur::donkerblauw).caption("Beweeg met de muis over het fruit om uitleg te krijgen over de oefeningen.");
    add<Label>("Label1").transparent().centred().place(8400, 1920, 3375, 1455).arial(18, true).foreColor(kleur::rood)
        .caption("Klik op het fruit om met de oefening te beginnen");
    // Starts hidden with placeholder text; Oefening_MouseMove shows it with a fruit's title and
    // Groet hides it again.
    add<Label>("lblTitel").autoSize().at(9360, 3600).arial(18, true).foreColor(kleur::rood)
        .backColor(kleur::geel).caption("MMMM").hidden();
    add<Picture>("Image2").place(8040, 4080, 3780, 2115).stretch().setImage(art::achtergrondInfo());
    add<Label>("lblInfo").transparent().centred().place(8280, 4320, 3375, 1215).arial(15.75, true)
        .foreColor(kleur::donkerblauw).caption(groet);
    add<Label>("Label4").transparent().centred().place(9000, 5880, 2775, 855).arial(18, true)
        .foreColor(kleur::donkerblauw).caption("Vul hier even je naam in :");
    add<TextBox>("txtNaam").centred().place(8880, 6840, 2775, 495).arial(18, true).foreColor(kleur::donkerblauw)
        .backColor(kleur::lichtgeel);

    // Both icons share one spot. tmrInfo_Timer shows one at a time, swapping them every 500 ms,
    // and both open the same message.
    auto& info1 = add<Picture>("imgInfo1").place(9960, 7560, 630, 630).stretch().tip("BELANGRIJKE INFORMATIE");
    info1.setImage(art::icoonInfo1()).onClick = [this] { BelangrijkeInfo(); };
    auto& info2 = add<Picture>("imgInfo2").place(9960, 7560, 630, 630).stretch().tip("BELANGRIJKE INFORMATIE");
    info2.setImage(art::icoonInfo2()).onClick = [this] { BelangrijkeInfo(); };
    // Kept as pointers for tmrInfo_Timer.
    Info1 = &info1;
    Info2 = &info2;

    bouwWerkbalk();
    bouwMuziekKader();

    // The shared values that only other windows read: hidden below the toolbar.
    int left = 360;
    // The boxes sit 600 units apart from x = 360: 360, 960, 1560, 2160, 2760.
    for (const GedeeldeWaarde& w : verborgenWaarden) {
        add<TextBox>(w.veld).place(left, 8400, 495, 375).value(w.begin).hidden();
        left += 600;
    }

    addTimer("tmrTitel", 500, true).onTimer = [this] { tmrTitel_Timer(); };
    addTimer("tmrInfo", 500, true).onTimer = [this] { tmrInfo_Timer(); };
}

FrmMenu::~FrmMenu() = default;

void FrmMenu::bouwWerkbalk()
{
    add<Shape>("Shape1").place(360, 7440, 3015, 855).fill(kleur::grijs);
    // Each icon is a 630-unit square at y = 7560, and the icons are placed 720 units apart.
    auto icoon = [this](const char* icoonNaam, int left, const char* tip, const QImage& beeld) -> Picture& {
        return add<Picture>(icoonNaam).place(left, 7560, 630, 630).stretch().tip(tip).setImage(beeld);
    };
    icoon("imgInfo", 480, "Over MIRDAX", art::icoonOverMirdax()).onClick = [this] { imgInfo_Click(); };
    icoon("imgMuziek2", 1200, "ACHTERGRONDMUZIEK : maak je keuze", art::icoonMuziekKeuze()).onClick =
        [this] { imgMuziek2_Click(); };
    icoon("imgMuziek", 1920, "GELUID : aan / uit", art::icoonMuziek()).onClick = [] { Muziek::MuziekAanUit(); };
    icoon("imgSluiten", 2640, "AFSLUITEN TALLIMORE", art::icoonAfsluitenMenu()).onClick =
        [this] { imgSluiten_Click(); };
}

void FrmMenu::bouwMuziekKader()
{
    auto& kader = add<Frame>("fraMuziek").place(240, 3960, 2295, 3375).backColor(kleur::grijs).foreColor(kleur::marine)
        .arial(12, true).caption(" Kies de muziek :").hidden();
    for (const Deuntje& d : deuntjes) {
        auto& optie = addTo<OptionButton>(kader, d.optie).place(120, d.top, 2055, 270).backColor(kleur::grijs)
            .foreColor(Qt::black).arial(12).caption(d.titel);
        const QString nummer = QString::fromLatin1(d.nummer);
        // Clicking an option only records its number in txtMuziek; the music changes when O.K.
        // calls Muziek::KiesMuziek.
        optie.onClick = [this, nummer] { zetGedeeldeTekst("txtMuziek", nummer); };
    }
    addTo<Button>(kader, "cmdMuziekKeuze").place(720, 2880, 855, 375).arial(12).caption("O.K.").onClick =
        [this] { cmdMuziekKeuze_Click(); };
}

// Eleven paths: index 0 is the tree, index 1 the dog, then the fruits in vruchten order. FrmIntro
// reads these ahead, and load and boomMetVruchten rely on the indices.
QStringList FrmMenu::beelden()
{
    QStringList paden{programFile("Beeld", "boom.wmf"), programFile("Beeld", "hond.gif")};
    for (const Vrucht& v : vruchten)
        paden << programFile("Beeld", v.bestand);
    return paden;
}

// Returns the tree with every fruit painted at its menu position. pixels is the device-pixel size
// and ratio the device pixel ratio.
QImage FrmMenu::boomMetVruchten(QSize pixels, qreal ratio)
{
    const QStringList paden = beelden();
    // At the size it is shown at: a tree whose file claims an enormous size
    // costs no more than one that does not.
    QImage boom = storedPicture(paden[0])->at(pixels, ratio);
    // If the tree cannot be made, the null image is returned and no fruit is drawn.
    if (boom.isNull())
        return boom;
    boom = boom.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The menu stretches the tree over 9300 x 8295 twips from 0,-120; the
    // painter counts in the picture's logical pixels.
    const QSizeF logisch = boom.deviceIndependentSize();
    // Design units map to logical pixels. For example, a tree 930 logical pixels wide gives sx =
    // 0.1, so the lemon at left 1320 lands at x = 132.
    const double sx = logisch.width() / 9300.0, sy = logisch.height() / 8295.0;
    QPainter p(&boom);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (size_t i = 0; i < vruchten.size(); ++i) {
        const Vrucht& v = vruchten[i];
        // The +120 undoes the tree's -120 offset: the cherries at top 360 are drawn at 480 * sy.
        const QRectF plek(v.left * sx, (v.top + 120) * sy, v.width * sx, v.height * sy);
        // The bananas are a metafile: played at the size they hang at.
        const auto bestand = storedPicture(paden[int(i) + 2]);
        // A raster fruit is scaled by drawImage. The metafile is played at its device size, so a
        // spot of 100 x 60 logical pixels at ratio 2 plays at 200 x 120.
        const QImage vrucht = bestand->isMetafile() ? bestand->at((plek.size() * ratio).toSize(), ratio)
                                                    : bestand->raster();
        // A fruit that fails to load is skipped and the tree is still returned.
        if (!vrucht.isNull())
            p.drawImage(plek, vrucht);
    }
    return boom;
}

void FrmMenu::load()
{
    // Read while the start-up window showed, if it did; a metafile (the tree,
    // the bananas) is played at the size it is shown at.
    const QStringList paden = beelden();
    // Waits first for any read of this path begun by FrmIntro, then loads it into the control.
    const auto laad = [this](const QString& naam, const QString& pad) {
        awaitPictureAhead(pad);
        control<Picture>(naam).load(pad);
    };
    // paden[0] is the tree, paden[1] the dog, and paden[n + 1] fruit n.
    laad(QStringLiteral("imgMenu"), paden[0]);
    laad(QStringLiteral("imgMenu2"), paden[1]);
    for (int n = 1; n <= 9; ++n)
        laad(vruchtNaam(n), paden[n + 1]);

    // Each load restarts the caption scroll, moving right from step 0.
    TitelTeller = 0;
    TitelNaarRechts = true;
    Muziek::StartMuziek();
    tmrInfo_Timer(); // so that from the first moment the second picture shows
}

void FrmMenu::unload()
{
    // The music belongs to the menu and ends with it.
    if (MediaPlayer1)
        MediaPlayer1->stop();
    // Releases the player; the check only keeps stop from being called through a null pointer.
    MediaPlayer1.reset();
}

void FrmMenu::toon()
{
    // Does nothing when no menu window exists.
    if (FrmMenu* menu = Windows::find<FrmMenu>())
        menu->showWindow();
}

// A field name that is not one of the menu's boxes is a fault of the
// program: it must never read as "" (a series would never end).
QString FrmMenu::gedeeldeTekst(const char* veld) const { return control<TextBox>(veld).text(); }

void FrmMenu::zetGedeeldeTekst(const char* veld, const QString& tekst) { control<TextBox>(veld).setText(tekst); }

void FrmMenu::Oefening_Click(int oefening)
{
    // Only the first and fourth entries have this flag set. For them the three counts go back to 0
    // and the maximum to 10 before the exercise opens.
    if (vruchten[oefening - 1].zetWaardenTerug) {
        zetGedeeldeTekst("txtScoreJuist", "0");
        zetGedeeldeTekst("txtScoreFout", "0");
        zetGedeeldeTekst("txtAantalOefn", "0");
        zetGedeeldeTekst("txtMaxAantalOefn", "10");
    }
    // For example, 7 opens "frmTallimore7". The menu is hidden, not closed, so SharedValues can
    // still find its boxes.
    Windows::open(QStringLiteral("frmTallimore%1").arg(oefening));
    hide();
}

void FrmMenu::Oefening_MouseMove(int oefening)
{
    const Vrucht& v = vruchten[oefening - 1];
    control<Label>("lblInfo").caption(v.uitleg);
    auto& titel = control<Label>("lblTitel");
    titel.setVisible(true);
    titel.caption(v.titel);
}

void FrmMenu::Groet()
{
    control<Label>("lblInfo").caption(groet);
    control("lblTitel")->setVisible(false);
}

// Each 500 ms tick adds a leading space or drops the first character. The counter reaches 16 after
// sixteen ticks, resets and reverses direction, so the caption moves sixteen steps right, then
// sixteen back.
void FrmMenu::tmrTitel_Timer()
{
    const QString titel = caption();
    setCaption(TitelNaarRechts ? QStringLiteral(" ") + titel : titel.mid(1));
    if (++TitelTeller > 15) {
        TitelTeller = 0;
        TitelNaarRechts = !TitelNaarRechts;
    }
}

void FrmMenu::tmrInfo_Timer()
{
    // Both icons start shown, so the first call (from load) hides Info1 and shows Info2; each
    // later tick swaps them.
    const bool wasZichtbaar = !Info1->isHidden();
    Info1->setVisible(!wasZichtbaar);
    Info2->setVisible(wasZichtbaar);
}

void FrmMenu::BelangrijkeInfo()
{
    const QStringList regels{
        "In elke oefening vind je een 'HELP'-knop (beeldje met een boek)",
        "en een 'INSTELLINGEN'-knop (beeldje met gereedschap).",
        "",
        "Gebruik ze om te weten wat je moet doen in de oefening (HELP)",
        "of om de oefening op jouw maat aan te passen (INSTELLINGEN).",
        "",
        "Veel succes !",
    };
    // The lines are joined with CRLF; the empty strings become blank lines.
    msgBox(regels.join("\r\n"), Buttons::OK, Icon::Information, "BELANGRIJKE INFORMATIE");
}

void FrmMenu::imgInfo_Click()
{
    // FrmGebruik's button shows the hidden menu again.
    Windows::open("frmGebruik");
    hide();
}

void FrmMenu::imgMuziek2_Click()
{
    // Disabled while the frame is open; cmdMuziekKeuze_Click enables it again.
    control("imgMuziek2")->setEnabled(false);
    control("fraMuziek")->setVisible(true);
}

void FrmMenu::cmdMuziekKeuze_Click()
{
    control("fraMuziek")->setVisible(false);
    control("imgMuziek2")->setEnabled(true);
    Muziek::KiesMuziek();
}

void FrmMenu::imgSluiten_Click()
{
    const QString kind = gedeeldeTekst("txtNaam");
    // The end window gets the name now, because the score path reaches it later; an empty name
    // becomes "vriendje".
    Windows::get<FrmEinde>().zetNaam(kind.isEmpty() ? QStringLiteral("vriendje") : kind);
    if (msgBox("Wil je de scores zien ?", Buttons::YesNo, Icon::None, "RESULTATEN") == Answer::Yes)
        Windows::open("frmScore");
    else
        Windows::open("frmEinde");
    closeWindow();
}

// --- SharedValues ---------------------------------------------------------

QString SharedValues::tekst(const char* veld)
{
    // With no menu window, every field reads as an empty string.
    const FrmMenu* menu = Windows::find<FrmMenu>();
    return menu ? menu->gedeeldeTekst(veld) : QString();
}

void SharedValues::zet(const char* veld, const QString& tekst)
{
    // With no menu window, the value is dropped.
    if (FrmMenu* menu = Windows::find<FrmMenu>())
        menu->zetGedeeldeTekst(veld, tekst);
}

void SharedValues::verhoog(const char* veld)
{
    // Reads the number, adds one and writes it back as text: "4" becomes "5".
    zet(veld, tekstVan(leesGetal(tekst(veld)) + 1));
}

} // namespace shell
