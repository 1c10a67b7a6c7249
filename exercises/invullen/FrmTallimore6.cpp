#include "exercises/invullen/FrmTallimore6.h"
#include "exercises/invullen/Rij.h"

#include "exercises/invullen/Invullen.h"

#include "calculator/Overdracht.h"
#include "drawing/Kleuren.h"

#include "platform/numbers/Numbers.h"

#include <vector>

using namespace platform;

namespace exercises {
namespace {

using invullen::cellen;

const QColor celGoed(0xC0, 0xFF, 0xC0);
const QColor celFout(0xFF, 0xC0, 0xC0);

// Every label and cell of the grid: 855 x 735 on a pitch of 840 by 720, so
// that neighbours overlap by 15.
constexpr int vakBreedte = 855, vakHoogte = 735, stapX = 840, stapY = 720;
constexpr int links = 360, boven = 1320, eersteKolom = 1200, eersteRij = 2040;
constexpr double vakPunten = 27.75;

QString getalLabel(int i) { return QStringLiteral("lblGetal%1").arg(i); }
QString uitkomstNaam(int k) { return QStringLiteral("txtUitkomst%1").arg(k); }
QString antwoordNaam(int k) { return QStringLiteral("txtGetal%1").arg(k); }

int strikt(const QString& tekst) { return static_cast<int>(leesGetalStrikt(tekst).value_or(0)); }

} // namespace

FrmTallimore6::FrmTallimore6() : ExerciseWindow(invullen::rij())
{
    bouwRooster();
    bouwOpties();
    reeks().controle().onClick = [this] { cmdControle_Click(); };
    reeks().volgende().onClick = [this] { cmdVolgende_Click(); };
    reeks().opnieuwKnop().onClick = [this] { cmdOpnieuw_Click(); };
    werkbalk().rekenen().onClick = [this] { calculator::Rekenapparaat2Openen(name()); };
    // The settings, when shown, lie over the grid's last row.
    instellingen().bovenop();
}

void FrmTallimore6::bouwRooster()
{
    const struct { const char* naam; int x, y; const char* tekst; } regels[] = {
        {"Label3", 360, 120, "Probeer de juiste getallen te vinden."},
        {"Label2", 360, 600, "Tik ze in het GELE vakje."},
        {"Label1", 4800, 600, "Let op de bewerking !"},
    };
    for (const auto& r : regels)
        add<Label>(r.naam).transparent().autoSize().at(r.x, r.y).arial(18, true).foreColor(kleur::donkerblauw)
            .caption(r.tekst);

    add<Label>("lblBewerking").place(links, boven, vakBreedte, vakHoogte).backColor(kleur::groen)
        .foreColor(kleur::donkerblauw).border().centred().arial(vakPunten, true).caption("+");
    auto kop = [&](int i, int x, int y) {
        add<Label>(getalLabel(i)).place(x, y, vakBreedte, vakHoogte).backColor(kleur::donkerblauw)
            .foreColor(kleur::helgeel).border().centred().arial(vakPunten, true).caption("00");
    };
    for (int c = 1; c <= invullen::kolommen; ++c)
        kop(c, eersteKolom + stapX * (c - 1), boven);
    for (int r = 1; r <= invullen::rijen; ++r)
        kop(invullen::kolommen + r, links, eersteRij + stapY * (r - 1));

    std::vector<QWidget*> volgorde;
    for (int k = 1; k <= cellen; ++k) {
        auto& vak = add<TextBox>(uitkomstNaam(k))
                        .place(eersteKolom + stapX * (invullen::kolomVan(k) - 1),
                               eersteRij + stapY * (invullen::rijVan(k) - 1), vakBreedte, vakHoogte)
                        .backColor(kleur::lichtgeel).foreColor(kleur::donkerblauw).centred().arial(vakPunten, true);
        volgorde.push_back(&vak);
    }
    // The cells come first when Tab moves through the window.
    setTabOrder(volgorde);

    for (int k = 1; k <= cellen; ++k)
        add<TextBox>(antwoordNaam(k)).place(0, 0, 495, 375).value("00").hidden();
    add<TextBox>("txtBewerking").place(0, 0, 495, 375).value("1").hidden();
    add<TextBox>("txtMaxGetal").place(0, 0, 495, 375).value("20").hidden();
    add<TextBox>("txtResultaat").place(0, 0, 495, 375).value("0").hidden();
}

void FrmTallimore6::bouwOpties()
{
    const struct { const char* optie; int bewerking; } bewerkingen[] = {{"opt7", 1}, {"opt8", 2}, {"opt9", 3}};
    for (const auto& b : bewerkingen)
        control<OptionButton>(b.optie).onClick = [this, n = b.bewerking] { bewerkingKiezen(n); };
    const struct { const char* optie; int maxGetal; } maxima[] = {{"opt1", 20}, {"opt2", 50}, {"opt3", 99}};
    for (const auto& m : maxima)
        control<OptionButton>(m.optie).onClick = [this, n = m.maxGetal] { maximumKiezen(n); };
}

TextBox& FrmTallimore6::cel(int k) const { return control<TextBox>(uitkomstNaam(k)); }

int FrmTallimore6::niveau() const { return int(leesGetal(Niveau)); }

bool FrmTallimore6::RekenapparaatZichtbaar() const { return !Niveau.isEmpty() && niveau() > 4; }

void FrmTallimore6::Laden()
{
    zet("txtResultaat", "0");
    RekenapparaatTonen();
    VolgendeOefn();
    BerekenResultaat();
    geefFocus(uitkomstNaam(1));
}

// --- the settings and the level ------------------------------------------------

void FrmTallimore6::bewerkingKiezen(int bewerking)
{
    const bool maal = bewerking == int(exercises::Bewerking::Maal);
    // "x" comes only with 99; "+" and "-" start again at 20.
    control("opt1")->setEnabled(!maal);
    control("opt2")->setEnabled(!maal);
    control<OptionButton>(maal ? "opt3" : "opt1").select();
    zet("txtBewerking", tekstVan(static_cast<long long>(bewerking)));
    zet("lblBewerking", exercises::teken(exercises::Bewerking(bewerking)));
    Niveau2();
}

void FrmTallimore6::maximumKiezen(int maxGetal)
{
    zet("txtMaxGetal", tekstVan(static_cast<long long>(maxGetal)));
    Niveau2();
}

void FrmTallimore6::Niveau2()
{
    const auto n = invullen::Niveau2(exercises::Bewerking(strikt(tekst("txtBewerking"))), strikt(tekst("txtMaxGetal")));
    if (!n)
        return;
    Niveau = tekstVan(static_cast<long long>(*n));
    score().toonNiveau(Niveau);
}

// --- the grid --------------------------------------------------------------------

void FrmTallimore6::VolgendeOefn()
{
    const auto bewerking = exercises::Bewerking(strikt(tekst("txtBewerking")));
    const invullen::Rooster rooster = invullen::VolgendeOefn(bewerking, strikt(tekst("txtMaxGetal")));
    for (int c = 0; c < invullen::kolommen; ++c)
        zet(getalLabel(c + 1), tekstVan(static_cast<long long>(rooster.kolom[c])));
    for (int r = 0; r < invullen::rijen; ++r)
        zet(getalLabel(invullen::kolommen + r + 1), tekstVan(static_cast<long long>(rooster.rij[r])));
    for (int k = 1; k <= cellen; ++k)
        zet(antwoordNaam(k), rooster.antwoord[k - 1]);
    aan(reeks().controle());
    uit(reeks().volgende());
}

void FrmTallimore6::AntwoordenWissen()
{
    for (int k = 1; k <= cellen; ++k)
        cel(k).value("").backColor(kleur::lichtgeel);
}

void FrmTallimore6::AntwoordenAan()
{
    for (int k = 1; k <= cellen; ++k)
        cel(k).setEnabled(true);
}

void FrmTallimore6::AntwoordenUit()
{
    for (int k = 1; k <= cellen; ++k)
        cel(k).setEnabled(false);
}

// --- the check -------------------------------------------------------------------

void FrmTallimore6::cmdControle_Click()
{
    AntwoordenUit();
    for (int k = 1; k <= cellen; ++k) {
        TextBox& vak = cel(k);
        const QString antwoord = tekst(antwoordNaam(k));
        const bool juist = vak.text() == antwoord;
        if (juist)
            verhoog("txtResultaat");
        else
            vak.setText(antwoord);
        telling().antwoord(juist);
        vak.backColor(juist ? celGoed : celFout);
    }
    uit(reeks().controle());
    aan(reeks().volgende());
    Beoordelen();
    BerekenResultaat();
}

void FrmTallimore6::Beoordelen() { oordeel().toonGraad(invullen::Beoordelen(strikt(tekst("txtResultaat")))); }

// --- the series --------------------------------------------------------------------

void FrmTallimore6::NiveauVerlagen()
{
    if (!Niveau.isEmpty() && niveau() > 4 && rekenapparaatGebruikt()) {
        score().toonNiveau(QString::number(niveau() - 1));
        rekenapparaatVergeten();
    }
}

void FrmTallimore6::cmdVolgende_Click()
{
    zet("txtResultaat", "0");
    oordeel().wis();
    NiveauVerlagen();
    reeks().tel();
    if (!reeks().klaar()) {
        AntwoordenWissen();
        VolgendeOefn();
    } else {
        reeksEindigt();
        AntwoordenWissen();
    }
    AntwoordenAan();
    geefFocus(uitkomstNaam(1));
    BerekenResultaat();
}

void FrmTallimore6::NieuweReeks()
{
    zet("txtResultaat", "0");
    oordeel().wis();
    rekenapparaatVergeten();
    reeksBegint();
    AntwoordenWissen();
    AntwoordenAan();
    VolgendeOefn();
    BerekenResultaat();
}

void FrmTallimore6::cmdOpnieuw_Click()
{
    uit(reeks().opnieuwKnop());
    aan(reeks().controle());
    NieuweReeks();
}

void FrmTallimore6::InstellenSluiten()
{
    NieuweReeks();
    RekenapparaatTonen();
}

} // namespace exercises
