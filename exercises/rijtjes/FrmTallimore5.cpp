#include "exercises/rijtjes/FrmTallimore5.h"

#include "exercises/rijtjes/Rijtjes.h"

#include "animgif/AnimGif.h"
#include "shell/Kleuren.h"

#include "platform/core/Folders.h"
#include "platform/numbers/Numbers.h"

using namespace platform;

namespace exercises {
namespace {

// The row, left to right; the fourth number hides in txtGetal4.
const char* const rijGetallen[] = {"lblGetal1", "lblGetal2", "lblGetal3", "txtGetal4", "lblGetal5"};
const char* const rijLabels[] = {"lblGetal1", "lblGetal2", "lblGetal3", "lblGetal4", "lblGetal5"};

const char* const kater = "imgAnimGif";

int geheel(const QString& tekst) { return static_cast<int>(leesGetalStrikt(tekst).value_or(0)); }

} // namespace

FrmTallimore5::FrmTallimore5() : ExerciseWindow(5)
{
    bouwRij();
    bouwOpties();

    add<Picture>(kater, 0).place(5400, 5280, 2295, 3060).stretch();
    add<TextBox>("txtAnimGif").place(0, 0, 495, 375).hidden();
    addTimer("tmrAnimGif", 0, false).onTimer = [this] { tmrAnimGif_Timer(); };

    control<Button>("cmdStarten").onClick = [this] { cmdStarten_Click(); };
    control<Button>("cmdOpnieuw").onClick = [this] { cmdOpnieuw_Click(); };
    control<Button>("cmdVolgende").onClick = [this] { cmdVolgende_Click(); };
    // "Verder" lies mostly over the answer box: the child must be able to click it.
    control("cmdPauze")->raise();
}

void FrmTallimore5::bouwRij()
{
    const struct { const char* naam; int y; const char* tekst; } regels[] = {
        {"Label3", 120, "Er ontbreekt een getal in het rijtje."},
        {"Label1", 600, "Tik dit getal in het GELE vakje."},
        {"Label2", 1080, "Gebruik daarna de Enter-toets."},
    };
    for (const auto& r : regels)
        add<Label>(r.naam).transparent().autoSize().at(360, r.y).arial(18, true).foreColor(kleur::donkerblauw)
            .caption(r.tekst);

    for (int i = 0; i < 5; ++i)
        add<Label>(rijLabels[i]).transparent().centred().place(360 + 1560 * i, 1560, 1155, 1125).arial(48, true)
            .foreColor(i == 3 ? kleur::rood : kleur::donkerblauw).caption("00");

    auto& antwoord = add<TextBox>("txtAntwoord").centred().place(3360, 2760, 1455, 1185).arial(48)
        .backColor(kleur::lichtgeel).foreColor(kleur::donkerblauw);
    antwoord.setMaxLength(4);
    alleenCijfers("txtAntwoord");

    for (const char* naam : {"txtGetal4", "txtUitkomst", "txtMaxGetal", "txtBewerking"})
        add<TextBox>(naam).place(0, 0, 495, 375).value("0").hidden();
}

void FrmTallimore5::bouwOpties()
{
    const struct { const char* optie; const char* box; const char* waarde; } opties[] = {
        {"opt1", "txtMaxGetal", "20"}, {"opt2", "txtMaxGetal", "50"}, {"opt3", "txtMaxGetal", "99"},
        {"opt7", "txtBewerking", "1"}, {"opt8", "txtBewerking", "2"}, {"opt9", "txtBewerking", "3"},
    };
    for (const auto& o : opties) {
        const QString box = o.box, waarde = o.waarde;
        control<OptionButton>(o.optie).onClick = [this, box, waarde] {
            zet(box, waarde);
            Niveau2();
        };
    }
}

void FrmTallimore5::Laden()
{
    zet("txtMaxGetal", "20");
    zet("txtBewerking", "1");
    zet("txtMaxAantalOefn", "10");
    zet("lblScore2", "10");
    zetAftellen(false);
    zet("lblControle", "");
    Niveau = "1";
    zet("lblNiveau2", "1");
    KaterLaden();
    RijVerbergen();
}

// --- the level and the row ------------------------------------------------------

void FrmTallimore5::Niveau2()
{
    const auto bewerking = leesGetalStrikt(tekst("txtBewerking"));
    const auto maxGetal = leesGetalStrikt(tekst("txtMaxGetal"));
    if (!bewerking || !maxGetal)
        return;
    const int vorig = geheel(Niveau);
    const int niveau = rijtjes::Niveau2(rijtjes::Bewerking(int(*bewerking)), int(*maxGetal), vorig);
    Niveau = QString::number(niveau);
    zet("lblNiveau2", Niveau);
}

void FrmTallimore5::RijVerbergen()
{
    control("txtAntwoord")->setVisible(false);
    for (const char* naam : rijLabels)
        control(naam)->setVisible(false);
}

void FrmTallimore5::RijTonen()
{
    control("txtAntwoord")->setVisible(true);
    for (const char* naam : rijLabels)
        control(naam)->setVisible(true);
}

void FrmTallimore5::VolgendeOefn()
{
    zet("lblGetal4", "?");
    if (reeksKlaar()) {
        zet("txtOpnieuw", "1");
        zet("txtStart", "0");
        zetAftellen(false);
        control("txtAntwoord")->setEnabled(false);
        eindeReeksBericht();
        uit("cmdVolgende");
        aan("cmdOpnieuw");
        verdictWissen();
        return;
    }
    verhoogAantalOefn();
    const auto bewerking = rijtjes::Bewerking(geheel(tekst("txtBewerking")));
    const rijtjes::Rij rij = rijtjes::VolgendeOefn(bewerking, geheel(tekst("txtMaxGetal")));
    for (int i = 0; i < 5; ++i)
        zet(rijGetallen[i], tekstVan(static_cast<long long>(rij.getallen[i])));
    zet("txtUitkomst", rij.uitkomst);
}

// --- the series -------------------------------------------------------------------

void FrmTallimore5::cmdStarten_Click()
{
    zet("txtStart", "1");
    control("txtAntwoord")->setEnabled(true);
    uit("cmdStarten");
    aan("cmdVolgende");
    RijTonen();
    NieuweReeks();
    zet("txtAntwoord", "");
    geefFocus("txtAntwoord");
}

void FrmTallimore5::NieuweReeks()
{
    zet("txtStart", "1");
    zetAantalOefn("0");
    zet("txtOpnieuw", "0");
    volleTijd();
    Procent = 0;
    Juist = 0;
    zet("lblJuist", "0");
    Fout = 0;
    zet("lblFout", "0");
    zet("lblNiveau", "0 %");
    zet("lblTijd2", "seconden over");
    TijdInstellen();
    VolgendeOefn();
}

void FrmTallimore5::cmdOpnieuw_Click()
{
    control("txtAntwoord")->setEnabled(true);
    zet("txtOpnieuw", "0");
    uit("cmdOpnieuw");
    aan("cmdVolgende");
    NieuweReeks();
    RijTonen();
    // The button that had the focus is gone: typing goes on in the answer box.
    geefFocus("txtAntwoord");
}

void FrmTallimore5::InstellenOpenen()
{
    zetAftellen(false);
    control("txtAntwoord")->setEnabled(false);
    uit("cmdOpnieuw");
    uit("cmdVolgende");
}

void FrmTallimore5::InstellenSluiten()
{
    if (tekst("txtOpnieuw") == "1")
        aan("cmdOpnieuw");
    else
        uit("cmdOpnieuw");
    RijVerbergen();
    aan("cmdStarten");
    zet("txtStart", "0");
}

// --- answers ----------------------------------------------------------------------

void FrmTallimore5::foutTonen()
{
    foutBericht(tekst("txtUitkomst"));
    verdictWissen();
}

void FrmTallimore5::cmdVolgende_Click()
{
    // No time-out while the answer is judged or its message is open.
    zetAftellen(false);
    if (tekst("txtAntwoord") == tekst("txtGetal4")) {
        toonOordeel(true);
        ++Juist;
        zet("lblJuist", QString::number(Juist));
    } else {
        toonOordeel(false);
        ++Fout;
        zet("lblFout", QString::number(Fout));
        foutTonen();
    }
    volleTijd();
    toonProcent(Juist, Fout);
    zet("txtAntwoord", "");
    geefFocus("txtAntwoord");
    VolgendeOefn();
    if (tekst("txtStart") == "1" && isEen("txtTijd"))
        zetAftellen(true);
}

void FrmTallimore5::TijdOm()
{
    zetAftellen(false);
    Seconden = 5;
    ++Fout;
    toonProcent(Juist, Fout);
    zet("lblFout", QString::number(Fout));
    toonOordeel(false);
    foutTonen();
    zet("txtAntwoord", "");
    VolgendeOefn();
    // No countdown behind a series that ended.
    if (tekst("txtStart") == "1" && isEen("txtTijd")) {
        zet("lblTijd", "5");
        zetAftellen(true);
    }
}

void FrmTallimore5::InvoerBevriezen()
{
    control("txtAntwoord")->setEnabled(false);
    uit("cmdVolgende");
}

void FrmTallimore5::InvoerVrijgeven()
{
    control("txtAntwoord")->setEnabled(true);
    aan("cmdVolgende");
    geefFocus("txtAntwoord");
}

// --- the cat ----------------------------------------------------------------------

void FrmTallimore5::KaterLaden()
{
    beeld_ = 0;
    zet("txtAnimGif", programFile("Beeld2", "kater.gif"));
    Timer& tmr = *timer("tmrAnimGif");
    tmr.setEnabled(false);
    if (animgif::LaadAnimGif(tekst("txtAnimGif"), *this, kater)) {
        beeld_ = 0;
        laatsteBeeld_ = animgif::LaatsteBeeld;
        // A delay of 0 leaves the timer still: the cat stays on that frame.
        tmr.setInterval(geheel(tag(control<Picture>(kater, 0))));
        tmr.setEnabled(true);
    }
    // All frames at once until the first round is over; after a failed load,
    // those that were loaded.
    for (int i = 1; i < elementCount(kater); ++i)
        control(kater, i)->setVisible(true);
}

void FrmTallimore5::tmrAnimGif_Timer()
{
    if (beeld_ < laatsteBeeld_) {
        control(kater, beeld_)->setVisible(false);
        ++beeld_;
    } else {
        beeld_ = 0;
        for (int i = 1; i <= laatsteBeeld_; ++i)
            control(kater, i)->setVisible(false);
    }
    Picture& nu = control<Picture>(kater, beeld_);
    nu.setVisible(true);
    timer("tmrAnimGif")->setInterval(geheel(tag(nu)));
}

} // namespace exercises
