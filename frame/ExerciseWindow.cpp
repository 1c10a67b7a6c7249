#include "frame/ExerciseWindow.h"

#include "shell/FrmMenu.h"
#include "shell/Kleuren.h"
#include "shell/Muziek.h"
#include "shell/ScoreRow.h"
#include "shell/SharedValues.h"
#include "shell/art/WindowArt.h"
#include "frame/art/FrameArt.h"

#include "platform/core/Folders.h"
#include "platform/core/Services.h"
#include "platform/numbers/Numbers.h"

#include <map>

using namespace platform;

namespace frame {
namespace {

using kleur::donkergroen;
using kleur::donkerrood;
using kleur::rood;

struct IcoonSoort {
    const char* tip;
    QImage (*beeld)();
};

const std::map<QString, IcoonSoort>& iconen()
{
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

Label& captionLabel(Window& w, const QString& naam, Plaats p, const char* tekst)
{
    return w.add<Label>(naam).transparent().autoSize().at(p.x, p.y).arial(18, true)
        .foreColor(kleur::donkerblauw).caption(tekst);
}

} // namespace

ExerciseWindow::ExerciseWindow(int nummer) : Window(configuratie(nummer).naam), c_(configuratie(nummer))
{
    setCaption(c_.caption);
    setBackColor(kleur::perzik);
    setFontOf(*this, 12, false);

    bouwAfbeeldingen();
    ogen_ = std::make_unique<Ogen>(*this, c_.ogen, c_.pupillenBoven);
    bouwScorePaneel();
    bouwVerdict();
    bouwTijd();
    bouwWerkbalk();
    bouwSerieknoppen();
    bouwInstellingen();

    // The series state, hidden.
    for (const char* naam : {"txtAantalOefn", "txtMaxAantalOefn", "txtStart", "txtOpnieuw", "txtRekenapp"})
        add<TextBox>(naam).place(0, 0, 495, 375).hidden();
    zet("txtAantalOefn", "0");
    zet("txtMaxAantalOefn", "10");
    zet("txtStart", "0");
    zet("txtOpnieuw", "0");
    zet("txtRekenapp", "0");
}

ExerciseWindow::~ExerciseWindow() = default;

void ExerciseWindow::load()
{
    ogen_->instellen();
    auto laad = [this](const char* naam, const QString& bestand) {
        control<Picture>(naam).load(programFile("Beeld", bestand));
    };
    laad("imgGoed", c_.hoofdletterBeelden ? "Goed.gif" : "goed.gif");
    laad("imgFout", c_.hoofdletterBeelden ? "Fout.gif" : "fout.gif");
    if (c_.graden) {
        laad("imgGoed2", "goed2.gif");
        laad("imgFout2", "fout2.gif");
        laad("imgGoed3", "goed3.gif");
    }
    laad("imgTallimore", c_.tallimore.bestand);
    if (c_.tallimore2)
        laad("imgTallimore2", c_.tallimore2->bestand);
    Laden();
}

// --- building -----------------------------------------------------------------

void ExerciseWindow::bouwAfbeeldingen()
{
    const Rechthoek& p = c_.tallimore.plaats;
    add<Picture>("imgTallimore").place(p.x, p.y, p.breedte, p.hoogte).stretch();
    if (c_.tallimore2) {
        const Rechthoek& q = c_.tallimore2->plaats;
        add<Picture>("imgTallimore2").place(q.x, q.y, q.breedte, q.hoogte).stretch();
    }
}

void ExerciseWindow::bouwWerkbalk()
{
    add<Shape>("shpInstellen").fill(kleur::grijs).border(Qt::black);
    for (const char* naam : c_.iconen) {
        const IcoonSoort& soort = iconen().at(naam);
        auto& icoon = add<Picture>(naam).place(0, c_.werkbalkY, 630, 630).stretch().tip(soort.tip);
        icoon.setImage(soort.beeld());
    }
    control<Picture>("imgHelp").onClick = [this] { imgHelp_Click(); };
    control<Picture>("imgMuziek").onClick = [] { shell::Muziek::MuziekAanUit(); };
    control<Picture>("imgInstellen").onClick = [this] { imgInstellen_Click(); };
    control<Picture>("imgSluiten").onClick = [this] { imgSluiten_Click(); };
    legWerkbalk(true);
}

void ExerciseWindow::legWerkbalk(bool metRekenen)
{
    int zichtbaar = 0;
    for (const char* naam : c_.iconen) {
        QWidget& icoon = *control(naam);
        if (QStringLiteral("imgRekenen") == naam) {
            icoon.setVisible(metRekenen);
            icoon.setEnabled(metRekenen);
            if (!metRekenen)
                continue;
        }
        moveTwips(icoon, 480 + 720 * zichtbaar++, c_.werkbalkY);
    }
    setGeometryTwips(*control("shpInstellen"), 360, c_.werkbalkY - 120, 720 * zichtbaar + 135, 855);
}

void ExerciseWindow::bouwInstellingen()
{
    auto kader = [this](const char* naam, const char* caption, int y, int hoogte) -> Frame& {
        return add<Frame>(naam).place(360, y, 3735, hoogte).backColor(kleur::grijs).foreColor(kleur::donkerblauw)
            .arial(14.25).caption(caption).hidden();
    };
    auto optieStijl = [&](auto& optie) { optie.backColor(kleur::grijs).foreColor(rood).arial(15.75, true); };

    const Kader& lengte = c_.kaders.front();
    Frame& fra = kader(lengte.naam, c_.lengteCaption, lengte.y, lengte.hoogte);
    const struct { const char* naam; int n; int x; int breedte; } lengtes[] = {
        {"opt10", 10, 120, 735}, {"opt20", 20, 960, 735}, {"opt50", 50, 1800, 735},
        {"opt100", 100, c_.opt100X, c_.opt100Breedte},
    };
    for (const auto& l : lengtes) {
        auto& optie = addTo<OptionButton>(fra, l.naam).place(l.x, 360, l.breedte, 375)
            .caption(QString::number(l.n));
        optieStijl(optie);
        const int n = l.n;
        optie.onClick = [this, n] { lengte_Click(n); };
    }
    control<OptionButton>("opt10").setChecked(true);

    for (size_t k = 1; k < c_.kaders.size(); ++k) {
        const Kader& k_ = c_.kaders[k];
        Frame& f = kader(k_.naam, k_.caption, k_.y, k_.hoogte);
        for (const Optie& o : k_.opties) {
            if (QStringLiteral("chkTijd") == o.naam) {
                auto& chk = addTo<CheckBox>(f, o.naam).place(o.x, o.y, o.breedte, 375).caption(o.caption);
                optieStijl(chk);
                chk.setChecked(o.gekozen);
                chk.onClick = [this] { chkTijd_Click(); };
            } else {
                auto& optie = addTo<OptionButton>(f, o.naam).place(o.x, o.y, o.breedte, 375).caption(o.caption);
                optieStijl(optie);
                optie.setChecked(o.gekozen);
            }
        }
    }
    if (c_.sluitenY > 0) {
        Frame& laatste = control<Frame>(c_.kaders.back().naam);
        addTo<Button>(laatste, "cmdInstellen").place(2520, c_.sluitenY, 1095, 495).face(kleur::groen)
            .arial(12).caption("Sluiten").onClick = [this] { cmdInstellen_Click(); };
    }
}

void ExerciseWindow::bouwSerieknoppen()
{
    // Listed top first: add them bottom first, so that the first lies on top.
    for (auto it = c_.knoppen.rbegin(); it != c_.knoppen.rend(); ++it) {
        const SerieKnop& k = *it;
        auto& knop = add<Button>(k.naam).place(k.plaats.x, k.plaats.y, k.plaats.breedte, k.plaats.hoogte)
            .arial(18).caption(k.caption);
        if (k.kleur)
            knop.face(*k.kleur);
        knop.setVisible(k.zichtbaar);
        knop.setEnabled(k.ingeschakeld);
        if (k.standaard)
            setDefaultButton(&knop);
    }
    if (auto* pauze = dynamic_cast<Button*>(control("cmdPauze")))
        pauze->onClick = [this] { cmdPauze_Click(); };
}

void ExerciseWindow::bouwScorePaneel()
{
    captionLabel(*this, "lblJuistCaption", c_.juist.caption, "juist :");
    captionLabel(*this, "lblFoutCaption", c_.fout.caption, "fout :");
    captionLabel(*this, "lblResultaatCaption", c_.resultaat.caption, "resultaat :");
    captionLabel(*this, "lblAantalCaption", c_.aantal.caption, "aantal oefeningen :");
    if (c_.niveau)
        captionLabel(*this, "lblNiveauCaption", c_.niveau->caption, "niveau :");

    auto waarde = [this](const char* naam, Plaats p, QColor kleur, const QString& tekst, bool past,
                         double punten = 24) -> Label& {
        auto& l = add<Label>(naam).transparent();
        if (past)
            l.autoSize().at(p.x, p.y);
        else
            l.place(p.x, p.y, 1335, 615);
        return l.arial(punten, true).foreColor(kleur).caption(tekst);
    };
    const bool past = c_.waardenPassen;
    waarde(c_.juistLabel, c_.juist.waarde, donkergroen, "0", past);
    waarde(c_.foutLabel, c_.fout.waarde, rood, "0", past);
    waarde("lblNiveau", c_.resultaat.waarde, donkerrood, "0 %", past);
    waarde("lblScore2", c_.aantal.waarde, donkerrood, "10", past);
    if (c_.niveau)
        waarde("lblNiveau2", c_.niveau->waarde, donkerrood, c_.niveauBegin, false, c_.niveauPunten);
}

void ExerciseWindow::bouwVerdict()
{
    const Rechthoek& p = c_.controleBeeld;
    add<Picture>("imgControle").place(p.x, p.y, p.breedte, p.hoogte).stretch();
    QStringList stores{"imgGoed", "imgFout"};
    if (c_.graden)
        stores << "imgGoed2" << "imgGoed3" << "imgFout2";
    for (const QString& naam : stores)
        add<Picture>(naam).place(0, 0, 480, 480).stretch().hidden();
    if (c_.controleWoord) {
        auto& woord = add<Label>("lblControle").transparent().arial(20.25, true).foreColor(donkergroen);
        if (c_.controleWoordBreedte > 0)
            woord.centred().place(c_.controleWoord->x, c_.controleWoord->y, c_.controleWoordBreedte, 555);
        else
            woord.autoSize().at(c_.controleWoord->x, c_.controleWoord->y);
    }
}

void ExerciseWindow::bouwTijd()
{
    if (!c_.heeftTijd())
        return;
    const Plaats p = c_.tijdLabels;
    add<Label>("lblTijd3").transparent().autoSize().at(p.x, p.y + 120).arial(18, true)
        .foreColor(kleur::donkerblauw).caption("je hebt nog");
    add<Label>("lblTijd").transparent().autoSize().at(p.x + 2040, p.y).arial(24, true).foreColor(rood)
        .caption(QString::number(c_.seconden));
    add<Label>("lblTijd2").transparent().autoSize().at(p.x + 2700, p.y + 120).arial(18, true)
        .foreColor(kleur::donkerblauw).caption("seconden over");
    add<TextBox>("txtTijd").place(0, 0, 495, 375).value("1").hidden();
    addTimer("tmrTijd", 1000, false).onTimer = [this] { tmrTijd_Timer(); };
    Seconden = c_.seconden;
}

// --- primitives -----------------------------------------------------------------

QString ExerciseWindow::tekst(const QString& naam, int index) const
{
    return textOf(control<QWidget>(naam, index));
}

void ExerciseWindow::zet(const QString& naam, const QString& waarde, int index)
{
    setTextOf(control<QWidget>(naam, index), waarde);
}

void ExerciseWindow::knop(const QString& naam, bool zichtbaar, bool ingeschakeld, int index)
{
    QWidget* c = &control<QWidget>(naam, index);
    c->setEnabled(ingeschakeld);
    c->setVisible(zichtbaar);
}

void ExerciseWindow::verhoog(const QString& naam)
{
    zet(naam, tekstVan(leesGetalStrikt(tekst(naam)).value_or(0) + 1));
}

bool ExerciseWindow::isEen(const QString& naam) const { return leesGetalStrikt(tekst(naam)) == 1.0; }

QString ExerciseWindow::aantalOefn() const
{
    return c_.deeltReeks() ? shell::SharedValues::tekst("txtAantalOefn") : tekst("txtAantalOefn");
}

QString ExerciseWindow::maxAantalOefn() const
{
    return c_.deeltReeks() ? shell::SharedValues::tekst("txtMaxAantalOefn") : tekst("txtMaxAantalOefn");
}

void ExerciseWindow::zetAantalOefn(const QString& waarde)
{
    if (c_.deeltReeks())
        shell::SharedValues::zet("txtAantalOefn", waarde);
    else
        zet("txtAantalOefn", waarde);
}

void ExerciseWindow::verhoogAantalOefn()
{
    if (c_.deeltReeks())
        shell::SharedValues::verhoog("txtAantalOefn");
    else
        verhoog("txtAantalOefn");
}

bool ExerciseWindow::reeksKlaar() const { return aantalOefn() == maxAantalOefn(); }

void ExerciseWindow::zetAftellen(bool aan)
{
    ++aftelStappen_;
    timer("tmrTijd")->setEnabled(aan);
}

bool ExerciseWindow::aftellenLoopt() const
{
    const Timer* t = timer("tmrTijd");
    return t && t->isEnabled();
}

void ExerciseWindow::volleTijd()
{
    Seconden = c_.seconden;
    zet("lblTijd", QString::number(Seconden));
}

void ExerciseWindow::eindeReeksBericht()
{
    msgBox("Alle oefeningen werden gemaakt ! Klik op 'Opnieuw' voor een reeks nieuwe oefeningen.", Buttons::OK,
           Icon::None, "EINDE VAN DE REEKS OEFENINGEN.");
}

void ExerciseWindow::foutBericht(const QString& uitkomst)
{
    msgBox("Het juiste antwoord is : " + uitkomst, Buttons::OK, Icon::Exclamation, "Oeps ! Een fout !");
}

void ExerciseWindow::toonOordeel(bool juist, bool woordKleurt)
{
    control<Picture>("imgControle").setImage(control<Picture>(juist ? "imgGoed" : "imgFout").image());
    if (auto* woord = dynamic_cast<Label*>(control("lblControle"))) {
        woord->caption(juist ? "juist" : "fout");
        if (woordKleurt)
            woord->foreColor(juist ? donkergroen : rood);
    }
}

void ExerciseWindow::verdictWissen()
{
    control<Picture>("imgControle").clear();
    if (auto* woord = dynamic_cast<Label*>(control("lblControle")))
        woord->caption("");
}

void ExerciseWindow::toonGraad(Graad graad)
{
    static const struct { const char* woord; const char* beeld; } graden[] = {
        {"uitstekend", "imgGoed"}, {"zeer goed", "imgGoed2"}, {"goed", "imgGoed3"},
        {"slecht", "imgFout"}, {"foei", "imgFout2"},
    };
    const auto& g = graden[int(graad)];
    control<Picture>("imgControle").setImage(control<Picture>(g.beeld).image());
    control<Label>("lblControle").caption(g.woord);
}

QString ExerciseWindow::procentTekst() const
{
    return QString::number(int(Procent)) + (c_.procentZonderSpatie ? "%" : " %");
}

void ExerciseWindow::herbouw() { reopenWindow(); }

void ExerciseWindow::alleenCijfers(const QString& antwoordBox)
{
    control<TextBox>(antwoordBox).keyFilter([this](int& toets) {
        // Enter reaches the default button before this filter sees it.
        if ((toets >= '0' && toets <= '9') || toets == 8 || toets == 13)
            return;
        toets = 0;
        msgBox("Je mag enkel cijfers invullen !", Buttons::OK, Icon::None, "Fout - berichtje.");
    });
}

// --- shared procedures ----------------------------------------------------------

void ExerciseWindow::BerekenResultaat()
{
    toonProcent((long long)leesGetal(tekst(c_.juistLabel)), (long long)leesGetal(tekst(c_.foutLabel)));
}

void ExerciseWindow::toonProcent(long long juist, long long fout)
{
    // In whole numbers: floating point would give 57 for 29 of 50.
    Procent = (juist + fout) == 0 ? 0 : float(100 * juist / (juist + fout));
    zet("lblNiveau", procentTekst());
}

void ExerciseWindow::TijdInstellen()
{
    const bool aan = isEen("txtTijd");
    zetAftellen(aan);
    for (const char* naam : {"lblTijd", "lblTijd2", "lblTijd3"})
        control(naam)->setVisible(aan);
}

void ExerciseWindow::RekenapparaatTonen() { legWerkbalk(RekenapparaatZichtbaar()); }

void ExerciseWindow::TellersWissen()
{
    zet("txtAantalOefn", "0");
    zet("lblScoreJuist", "0");
    zet("lblScoreFout", "0");
}

// --- handlers -------------------------------------------------------------------

void ExerciseWindow::imgHelp_Click()
{
    if (c_.heeftTijd()) {
        if (control("cmdPauze")->isHidden()) {
            pauzeLiep_ = aftellenLoopt();
            pauzeStap_ = aftelStappen_;
            timer("tmrTijd")->setEnabled(false);
        }
        if (tekst("txtStart") == "1") {
            aan("cmdPauze");
            InvoerBevriezen();
        }
    }
    services().help().showHelp(programFile("Data", "Tallimore.html"));
}

void ExerciseWindow::cmdPauze_Click()
{
    if (tekst("txtStart") == "1") {
        InvoerVrijgeven();
        // Only when no other step has switched the countdown since the pause began.
        if (pauzeLiep_ && aftelStappen_ == pauzeStap_)
            timer("tmrTijd")->setEnabled(true);
    }
    uit("cmdPauze");
}

void ExerciseWindow::imgInstellen_Click()
{
    InstellenOpenen();
    for (const Kader& k : c_.kaders)
        control(k.naam)->setVisible(true);
}

void ExerciseWindow::cmdInstellen_Click()
{
    for (const Kader& k : c_.kaders)
        control(k.naam)->setVisible(false);
    InstellenSluiten();
}

void ExerciseWindow::lengte_Click(int n)
{
    const QString lengte = QString::number(n);
    if (c_.deeltReeks())
        shell::SharedValues::zet("txtMaxAantalOefn", lengte);
    else
        zet("txtMaxAantalOefn", lengte);
    zet("lblScore2", lengte);
    LengteGekozen();
}

void ExerciseWindow::chkTijd_Click()
{
    zet("txtTijd", control<CheckBox>("chkTijd").isChecked() ? "1" : "0");
    TijdGekozen();
}

void ExerciseWindow::tmrTijd_Timer()
{
    --Seconden;
    zet("lblTijd2", Seconden == 1 ? "seconde over" : "seconden over");
    zet("lblTijd", QString::number(Seconden));
    if (Seconden > 0)
        return;
    TijdOm();
}

void ExerciseWindow::imgSluiten_Click()
{
    const QString niveau = c_.niveau ? tekst("lblNiveau2") : QString();
    shell::schrijfScoreRij(c_.nummer, tekst(c_.juistLabel), tekst(c_.foutLabel), niveau, tekst("lblNiveau"));
    closeWindow();
    shell::FrmMenu::toon();
}

} // namespace frame
