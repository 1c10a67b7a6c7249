/*
 * Builds and runs the FIGUURTJES window: a sum of two numbers, shown as rows of figures on two
 * grey boxes, answered with the digit keys. The constructor lays out the controls in twips and
 * wires the buttons. The option buttons store the operation and the maximum in hidden text boxes,
 * which Niveau2, VolgendeOefn and ToonFiguurtjes read back. A series starts in NieuweReeks and
 * draws each sum in VolgendeOefn; cmdVolgende_Click judges the answer, shows every figure place
 * and draws the next sum, and TijdOm goes through the same path without a typed answer.
 */
#include "exercises/figuurtjes/FrmTallimore3.h"
#include "exercises/figuurtjes/Rij.h"

#include "exercises/figuurtjes/Figuurtjes.h"
#include "exercises/figuurtjes/FiguurtjesArt.h"
#include "drawing/Kleuren.h"

#include "platform/core/Services.h"
#include "platform/core/Twips.h"
#include "platform/numbers/Numbers.h"

#include <algorithm>
#include <tuple>
#include <utility>

using namespace platform;

namespace exercises {
namespace {


// Twenty places cover every number up to the maximum of 20; above that Zichtbaar shows digits
// instead of figures.
constexpr int plaatsen = 20; // figure places per number
// In twips; it is turned into pixels below so each stock figure is drawn at the size the places
// show it.
constexpr int figuurMaat = 375;

QString figuurNaam(int plaatje) { return QStringLiteral("img%1").arg(plaatje); }
QString getal(int g) { return tekstVan(static_cast<long long>(g)); }

} // namespace

FrmTallimore3::FrmTallimore3() : ExerciseWindow(figuurtjes::rij())
{
    for (const auto& [naam, y, tekst] : {std::tuple{"Label1", 120, "Tik het juiste antwoord met de cijfertoetsen."},
                                         std::tuple{"Label2", 600, "Gebruik daarna de Enter-toets."}})
        add<Label>(naam).transparent().autoSize().at(360, y).arial(18, true).foreColor(kleur::donkerblauw).caption(tekst);

    // The two grey boxes, and the places of the figures on them.
    for (const auto& [naam, y] : {std::pair{"Shape4", 1080}, std::pair{"Shape5", 2160}})
        add<Shape>(naam).place(960, y, 4935, 1095).fill(kleur::grijs).border(Qt::black, 2);
    for (int i = 0; i < plaatsen; ++i) {
        // The places form columns of two, 480 twips apart: i = 5 is column 2 (x = 2040) in the
        // lower row (dy = 480), and the tenth column ends at 5775, inside the box's right edge at
        // 5895.
        const int x = 1080 + 480 * (i / 2), dy = 480 * (i % 2);
        add<Picture>("imgBlok1", i).place(x, 1200 + dy, figuurMaat, figuurMaat).stretch().hidden();
        add<Picture>("imgBlok2", i).place(x, 2280 + dy, figuurMaat, figuurMaat).stretch().hidden();
    }
    // The stock of figures, drawn at the size the places show them, and the
    // two working slots of the current sum.
    const int pixels = toPixels(figuurMaat);
    for (int k = 0; k < art::aantalFiguurtjes; ++k)
        add<Picture>(figuurNaam(4 + k)).place(0, 0, figuurMaat, figuurMaat).stretch().hidden()
            .setImage(art::figuurtje(k, pixels));
    // img1 and img2 hold the current pair, copied from the stock in ToonFiguurtjes.
    for (const char* naam : {"img1", "img2"})
        add<Picture>(naam).place(0, 0, figuurMaat, figuurMaat).stretch().hidden();

    // lblGetal1 and lblGetal2 are the digits on the boxes; lblGetal3 and lblGetal4, further right,
    // are the digits that a peek reveals.
    const struct { const char* naam; int x, y; QColor kleur; const char* tekst; } cijfers[] = {
        {"lblGetal1", 1680, 1080, kleur::donkerrood, "00"}, {"lblGetal2", 1680, 2160, kleur::donkerblauw, "00"},
        {"lblGetal3", 6000, 1080, kleur::donkerblauw, "0"}, {"lblGetal4", 6000, 2160, kleur::donkerblauw, "0"},
    };
    for (const auto& c : cijfers)
        add<Label>(c.naam).transparent().place(c.x, c.y, 1215, 1095).arial(48).foreColor(c.kleur).caption(c.tekst)
            .hidden();
    add<Label>("lblBewerking").transparent().centred().place(240, 2160, 615, 975).arial(48)
        .foreColor(kleur::donkerblauw).caption("+");

    // The hint is chalked on the blackboard beside the answer box.
    add<Label>("lblVolgende").transparent().centred().place(3600, 3420, 2055, 855).arial(15.75, true)
        .foreColor(kleur::wit).caption("klik op 'Starten'");
    auto& antwoord = add<TextBox>("txtAntwoord").centred().place(960, 3240, 2415, 1185).arial(48)
                         .foreColor(kleur::donkerblauw).backColor(kleur::lichtgeel);
    antwoord.setMaxLength(4);
    alleenCijfers("txtAntwoord");

    // These hidden boxes carry the settings between handlers; txtZichtbaar starts at "0", so
    // figures rather than digits are shown.
    for (const char* naam : {"txtOpdracht", "txtBewerking", "txtMaxGetal", "txtZichtbaar"})
        add<TextBox>(naam).place(0, 0, 495, 375).hidden();
    zet("txtZichtbaar", "0");
    // Its handler hides the peek digits and turns the timer off, so a peek lasts one tick.
    addTimer("tmrSpieken", 300, true).onTimer = [this] { tmrSpieken_Timer(); };

    reeks().starten().onClick = [this] { cmdStarten_Click(); };
    reeks().opnieuwKnop().onClick = [this] { cmdOpnieuw_Click(); };
    reeks().volgende().onClick = [this] { cmdVolgende_Click(); };
    werkbalk().spieken().onClick = [this] { imgSpieken_Click(); };
    // opt1 to opt4 store the operation as its number and put its sign on the board; the level is
    // then worked out again.
    for (int b = 1; b <= 4; ++b)
        control<OptionButton>(QStringLiteral("opt%1").arg(b)).onClick = [this, b] {
            zet("txtBewerking", QString::number(b));
            zet("lblBewerking", teken(Bewerking(b)));
            Niveau2();
        };
    // opt5 onward follow the order of figuurtjes::maxima, so each button stores that row's
    // maximum.
    for (int k = 0; k < int(figuurtjes::maxima.size()); ++k) {
        const int max = figuurtjes::maxima[k].maxGetal;
        control<OptionButton>(QStringLiteral("opt%1").arg(5 + k)).onClick = [this, max] {
            zet("txtMaxGetal", QString::number(max));
            Niveau2();
        };
    }
}

void FrmTallimore3::Laden()
{
    // The starting settings, the first operation with a maximum of 10; the dark answer box shows
    // that no series is running yet.
    zet("txtBewerking", "1");
    zet("txtMaxGetal", "10");
    control<TextBox>("txtAntwoord").backColor(kleur::donkerblauw);
    Niveau = "1";
    tijd().aftellen(false);
    uit(reeks().volgende());
}

// A text that does not read as a number gives operation 1.
int FrmTallimore3::bewerking() const { return int(leesGetalStrikt(tekst("txtBewerking")).value_or(1)); }

void FrmTallimore3::Niveau2()
{
    tijd().aftellen(false);
    const int max = int(leesGetalStrikt(tekst("txtMaxGetal")).value_or(0));
    // figuurtjes::Niveau2 returns the current level unchanged when the maximum is not in the
    // table, for example 0 from an unreadable txtMaxGetal.
    Niveau = QString::number(figuurtjes::Niveau2(max, Bewerking(bewerking()), Niveau.toInt()));
    score().toonNiveau(Niveau);
    zet("txtZichtbaar", figuurtjes::Zichtbaar(max) ? "1" : "0");
}

// --- the series -----------------------------------------------------------------

void FrmTallimore3::cmdStarten_Click()
{
    control("lblVolgende")->setVisible(false);
    control<TextBox>("txtAntwoord").value("").backColor(kleur::lichtgeel);
    uit(reeks().starten());
    aan(reeks().volgende());
    NieuweReeks();
    geefFocus("txtAntwoord");
}

void FrmTallimore3::NieuweReeks()
{
    reeksBegint();
    tijd().begin();
    control<TextBox>("txtAntwoord").backColor(kleur::lichtgeel);
    aan(reeks().volgende());
    TijdInstellen();
    VolgendeOefn();
}

void FrmTallimore3::cmdOpnieuw_Click()
{
    auto& antwoord = control<TextBox>("txtAntwoord").value("");
    antwoord.setEnabled(true);
    reeks().zetOpnieuw(frame::SeriesControl::Opnieuw::Nee);
    uit(reeks().opnieuwKnop());
    NieuweReeks();
}

void FrmTallimore3::InstellenOpenen()
{
    uit(reeks().starten());
    tijd().aftellen(false);
    uit(reeks().volgende());
}

void FrmTallimore3::InstellenSluiten()
{
    control("lblVolgende")->setVisible(false);
    QWidget* antwoord = control("txtAntwoord");
    antwoord->setEnabled(true);
    platform::setFocus(*antwoord);
    NieuweReeks();
}

void FrmTallimore3::VolgendeOefn()
{
    // A finished series clears and darkens the answer box, hides the digits and ends the series
    // before any new sum is drawn.
    if (reeks().klaar()) {
        reeks().zetOpnieuw(frame::SeriesControl::Opnieuw::Ja);
        control<TextBox>("txtAntwoord").value("").backColor(kleur::donkerblauw);
        oordeel().wisBeeld();
        control("lblGetal1")->setVisible(false);
        control("lblGetal2")->setVisible(false);
        reeksEindigt(Wissel::VoorBericht);
        return;
    }
    reeks().zetOpnieuw(frame::SeriesControl::Opnieuw::Nee);
    // An unreadable maximum falls back to 10, a table row; any read value that is not a table row
    // makes figuurtjes::VolgendeOefn throw.
    const int max = int(leesGetalStrikt(tekst("txtMaxGetal")).value_or(10));
    const figuurtjes::Oefening o = figuurtjes::VolgendeOefn(Bewerking(bewerking()), max);
    Getal1 = o.Getal1;
    Getal2 = o.Getal2;
    Uitkomst = o.Uitkomst;
    zet("txtOpdracht", o.opdracht);
    zet("lblGetal1", getal(Getal1));
    // The peek labels get the same numbers as the board labels.
    zet("lblGetal3", getal(Getal1));
    zet("lblGetal2", getal(Getal2));
    zet("lblGetal4", getal(Getal2));
    ToonFiguurtjes();
    tijd().aftellenAlsAan();
}

void FrmTallimore3::cmdVolgende_Click()
{
    // Only a running series has a sum to judge.
    if (!reeks().loopt())
        return;
    tijd().aftellen(false);
    // When time ran out, TijdOm has already judged and counted the sum, so no typed answer is
    // read.
    if (reeks().opnieuw() != frame::SeriesControl::Opnieuw::TijdOm) {
        const QString getypt = tekst("txtAntwoord");
        if (getypt.isEmpty()) {
            msgBox("Er werd nog geen antwoord gegeven !", Buttons::OK, Icon::None, "Fout - berichtje.");
            geefFocus("txtAntwoord");
            tijd().aftellenAlsAan();
            return;
        }
        reeks().tel();
        // A number beyond 16 bits is no answer to any sum: wrong.
        const std::optional<std::int16_t> gelezen = naarInteger(leesGetal(getypt));
        Antwoord = gelezen.value_or(0);
        // gelezen is checked as well, so an unreadable answer, stored as 0, is never compared with
        // the result.
        if (gelezen && Antwoord == Uitkomst)
            AntwoordJuist();
        else
            AntwoordFout();
        reeks().zetOpnieuw(frame::SeriesControl::Opnieuw::Nee);
    }
    // Every place on both boxes is shown after judging; ToonFiguurtjes hides them again for the
    // next sum.
    ToonAlleBlokken();
    KlaarVoorVolgende();
    VolgendeOefn();
}

void FrmTallimore3::AntwoordJuist()
{
    telling().antwoord(true);
    oordeel().toon(true);
}

void FrmTallimore3::AntwoordFout()
{
    telling().antwoord(false);
    oordeel().toon(false);
    // Shows the sum with its right result, such as "7 + 5 = 12".
    foutBericht(tekst("txtOpdracht") + " = " + getal(Uitkomst));
    oordeel().wisBeeld();
}

void FrmTallimore3::KlaarVoorVolgende()
{
    tijd().volleTijd();
    zet("txtAntwoord", "");
    geefFocus("txtAntwoord");
    BerekenResultaat();
}

void FrmTallimore3::TijdOm()
{
    tijd().toonSeconden();
    tijd().aftellen(false);
    // The sum is judged and counted here, and the TijdOm state is set before cmdVolgende_Click,
    // which then skips its own reading and counting.
    AntwoordFout();
    reeks().tel();
    reeks().zetOpnieuw(frame::SeriesControl::Opnieuw::TijdOm);
    cmdVolgende_Click();
}

void FrmTallimore3::InvoerBevriezen()
{
    control("txtAntwoord")->setEnabled(false);
    reeks().volgende().setEnabled(false);
}

void FrmTallimore3::InvoerVrijgeven()
{
    control("txtAntwoord")->setEnabled(true);
    reeks().volgende().setEnabled(true);
    geefFocus("txtAntwoord");
}

// --- figures and peek -------------------------------------------------------------

void FrmTallimore3::ToonFiguurtjes()
{
    const figuurtjes::Figuren f = figuurtjes::KiesFiguren(Bewerking(bewerking()));
    auto& een = control<Picture>("img1"), &twee = control<Picture>("img2");
    // Pair p copies figure A from img(2p + 2) and figure B from the next stock picture.
    een.setImage(control<Picture>(figuurNaam(figuurtjes::figuurPlaatje(f.paar, false))).image());
    twee.setImage(control<Picture>(figuurNaam(figuurtjes::figuurPlaatje(f.paar, true))).image());
    // With a swap, the first box shows figure B and the second shows figure A.
    const QImage& eerste = (f.omgewisseld ? twee : een).image();
    const QImage& tweede = (f.omgewisseld ? een : twee).image();
    for (int i = 0; i < plaatsen; ++i) {
        control<Picture>("imgBlok1", i).setImage(eerste);
        control<Picture>("imgBlok2", i).setImage(tweede);
    }

    // Everything is hidden first, and then only what the setting calls for is shown.
    control("lblGetal1")->setVisible(false);
    control("lblGetal2")->setVisible(false);
    for (int i = 0; i < plaatsen; ++i) {
        control("imgBlok1", i)->setVisible(false);
        control("imgBlok2", i)->setVisible(false);
    }
    // In digit mode the numbers are already in view, so peeking is turned off.
    if (leesGetalStrikt(tekst("txtZichtbaar")).value_or(0) != 0) {
        control("lblGetal1")->setVisible(true);
        control("lblGetal2")->setVisible(true);
        werkbalk().spieken().setEnabled(false);
        return;
    }
    werkbalk().spieken().setEnabled(true);
    for (const auto& [label, blok] : {std::pair{"lblGetal1", "imgBlok1"}, std::pair{"lblGetal2", "imgBlok2"}}) {
        // The count comes from the label's text and is clamped to 0 to 20, so the loop stays
        // within the places; for 7, places 0 to 6 are shown, three full columns and the top of a
        // fourth.
        const int n = std::clamp(int(leesGetalStrikt(tekst(label)).value_or(0)), 0, plaatsen);
        for (int i = 0; i < n; ++i)
            control(blok, i)->setVisible(true);
    }
}

void FrmTallimore3::ToonAlleBlokken()
{
    for (const char* blok : {"imgBlok1", "imgBlok2"})
        for (int i = 0; i < plaatsen; ++i)
            control(blok, i)->setVisible(true);
}

void FrmTallimore3::imgSpieken_Click()
{
    // Shows the digits beside the figures and starts the timer that hides them.
    control("lblGetal3")->setVisible(true);
    control("lblGetal4")->setVisible(true);
    timer("tmrSpieken")->setEnabled(true);
}

void FrmTallimore3::tmrSpieken_Timer()
{
    control("lblGetal3")->setVisible(false);
    control("lblGetal4")->setVisible(false);
    timer("tmrSpieken")->setEnabled(false);
}

} // namespace exercises
