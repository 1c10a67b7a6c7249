#include "exercises/kiezen/FrmTallimore2.h"

#include "shell/Kleuren.h"

using namespace platform;

namespace exercises {
namespace {

// Until the sums of the levels are in place: one fixed sum.
const QString vasteOpgave = QStringLiteral("2 + 3");
const char* const kandidaten[5] = {"3", "4", "5", "6", "7"};
const int vasteJuistePlaats = 2;

} // namespace

FrmTallimore2::FrmTallimore2() : ExerciseWindow(2)
{
    add<Label>("lblOpdracht").transparent().centred().place(360, 720, 6195, 735).arial(24, true);
    for (int i = 0; i < 5; ++i) {
        add<Button>("cmdKeuze", i).place(360 + 1080 * i, 2160, 975, 975).arial(24, true)
            .face(kleur::lichtgeel).onClick = [this, i] { cmdKeuze_Click(i); };
    }
    for (const char* naam : {"txtUitkomst", "txtBewerking", "txtAantalCijfers", "txtAantalGetallen"})
        add<TextBox>(naam).place(0, 0, 495, 375).hidden();
    addTimer("tmrKleur", 1000, false).onTimer = [this] { tmrKleur_Timer(); };
    control<Button>("cmdStarten").onClick = [this] { cmdStarten_Click(); };
    control<Button>("cmdOpnieuw").onClick = [this] { cmdOpnieuw_Click(); };
}

void FrmTallimore2::Laden()
{
    zet("txtMaxAantalOefn", "10");
    zet("lblScore2", "10");
    zet("txtBewerking", "1");
    zet("txtAantalCijfers", "1");
    zet("txtAantalGetallen", "2");
    Niveau = "1";
    zet("lblNiveau2", "1");
    setGeometryTwips(*control("lblOpdracht"), 360, 720, 6195, 735);
    control<Label>("lblOpdracht").centred();
    keuzes(false);
    zetAftellen(false);
    zet("lblControle", "");
}

void FrmTallimore2::keuzes(bool ingeschakeld)
{
    for (int i = 0; i < 5; ++i)
        control("cmdKeuze", i)->setEnabled(ingeschakeld);
}

void FrmTallimore2::toonProcent()
{
    Procent = float(100 * Juist / (Juist + Fout));
    zet("lblNiveau", procentTekst());
}

void FrmTallimore2::cmdStarten_Click()
{
    zet("txtStart", "1");
    uit("cmdStarten");
    keuzes(true);
    NieuweReeks();
}

void FrmTallimore2::NieuweReeks()
{
    zet("txtStart", "1");
    zetAantalOefn("0");
    zet("txtOpnieuw", "0");
    volleTijd();
    keuzes(true);
    Procent = 0;
    zet("lblNiveau", "0%");
    zet("lblTijd2", "seconden over");
    Juist = 0;
    zet("lblJuist", "0");
    Fout = 0;
    zet("lblFout", "0");
    TijdInstellen();
    VolgendeOefn();
}

void FrmTallimore2::cmdOpnieuw_Click()
{
    uit("cmdOpnieuw");
    keuzes(true);
    NieuweReeks();
}

void FrmTallimore2::VolgendeOefn()
{
    verdictWissen();
    control<Label>("lblControle").foreColor(kleur::donkergroen);
    control<Label>("lblOpdracht").foreColor(Qt::black).caption(vasteOpgave);
    for (int i = 0; i < 5; ++i)
        zet("cmdKeuze", kandidaten[i], i);
    JuistePlaats = vasteJuistePlaats;
    zet("txtUitkomst", vasteOpgave + " = " + kandidaten[vasteJuistePlaats]);
    keuzes(true);
    volleTijd();
    if (isEen("txtTijd"))
        zetAftellen(true);
}

void FrmTallimore2::cmdKeuze_Click(int index)
{
    zetAftellen(false);
    keuzes(false);
    verhoogAantalOefn();
    const bool juist = index == JuistePlaats;
    if (juist) {
        ++Juist;
        zet("lblJuist", QString::number(Juist));
    } else {
        ++Fout;
        zet("lblFout", QString::number(Fout));
    }
    toonProcent();
    control<Label>("lblOpdracht").foreColor(juist ? kleur::donkergroen : kleur::rood);
    toonOordeel(juist);
    if (!juist) {
        foutBericht(tekst("txtUitkomst"));
        verdictWissen();
    }
    timer("tmrKleur")->setEnabled(true);
}

void FrmTallimore2::tmrKleur_Timer()
{
    timer("tmrKleur")->setEnabled(false);
    if (!reeksKlaar()) {
        VolgendeOefn();
        return;
    }
    zet("txtOpnieuw", "1");
    zet("txtStart", "0");
    zetAftellen(false);
    eindeReeksBericht();
    keuzes(false);
    aan("cmdOpnieuw");
}

void FrmTallimore2::TijdOm()
{
    zetAftellen(false);
    Seconden = 5;
    verhoogAantalOefn();
    ++Fout;
    toonProcent();
    zet("lblFout", QString::number(Fout));
    control<Label>("lblOpdracht").foreColor(kleur::rood);
    keuzes(false);
    toonOordeel(false);
    foutBericht(tekst("txtUitkomst"));
    verdictWissen();
    timer("tmrKleur")->setEnabled(true);
}

void FrmTallimore2::InstellenOpenen()
{
    keuzes(false);
    zet("lblTijd", "5");
    zet("lblTijd2", "seconden over");
    uit("cmdStarten");
    zetAftellen(false);
    timer("tmrKleur")->setEnabled(false);
    uit("cmdOpnieuw");
}

void FrmTallimore2::InstellenSluiten()
{
    aan("cmdStarten");
    if (tekst("txtOpnieuw") == "1")
        aan("cmdOpnieuw");
    else
        uit("cmdOpnieuw");
    zet("txtStart", "0");
}

} // namespace exercises
