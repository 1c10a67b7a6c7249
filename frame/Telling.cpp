/*
 * Counts right and wrong answers and reports them in a ScorePanel. When the row shares its series,
 * the counts live on the menu as text, and the constructor shows them at once, because those
 * windows start afresh for every exercise. Otherwise they are kept in juist_ and fout_. procent()
 * works from whichever store juist() and fout() read.
 */
#include "frame/Telling.h"

#include "shell/SharedValues.h"

#include "platform/numbers/Numbers.h"

namespace frame {
namespace {

namespace gedeeld = shell::SharedValues;

long long gedeeldeTeller(const char* veld)
{
    // Unreadable text counts as 0, and any fractional part is dropped.
    return static_cast<long long>(platform::leesGetalStrikt(gedeeld::tekst(veld)).value_or(0));
}

} // namespace

Telling::Telling(ScorePanel& paneel, const Configuratie& rij) : paneel_(paneel), rij_(rij)
{
    if (rij_.deeltReeks()) {
        paneel_.toonJuist(gedeeld::tekst("txtScoreJuist"));
        paneel_.toonFout(gedeeld::tekst("txtScoreFout"));
    }
}

long long Telling::juist() const { return rij_.deeltReeks() ? gedeeldeTeller("txtScoreJuist") : juist_; }
long long Telling::fout() const { return rij_.deeltReeks() ? gedeeldeTeller("txtScoreFout") : fout_; }

void Telling::antwoord(bool juist)
{
    if (rij_.deeltReeks()) {
        const char* veld = juist ? "txtScoreJuist" : "txtScoreFout";
        gedeeld::verhoog(veld);
        toon(juist, gedeeld::tekst(veld));
        return;
    }
    // teller refers to whichever field matches the answer, so one increment serves both cases.
    long long& teller = juist ? juist_ : fout_;
    ++teller;
    toon(juist, QString::number(teller));
}

void Telling::toon(bool juist, const QString& tekst)
{
    if (juist)
        paneel_.toonJuist(tekst);
    else
        paneel_.toonFout(tekst);
}

void Telling::nul()
{
    if (rij_.deeltReeks()) {
        gedeeld::zet("txtScoreJuist", "0");
        gedeeld::zet("txtScoreFout", "0");
    }
    // The local counters are also reset in the shared case, where they are not read.
    juist_ = fout_ = 0;
    paneel_.toonJuist("0");
    paneel_.toonFout("0");
}

int Telling::procent() const
{
    // In whole numbers: floating point would give 57 for 29 of 50.
    const long long j = juist(), f = fout();
    // Integer division rounds down: 29 right and 21 wrong give 2900 / 50 = 58, and 7 right and 2
    // wrong give 700 / 9 = 77.
    return j + f == 0 ? 0 : int(100 * j / (j + f));
}

void Telling::toonProcent()
{
    // The row decides whether a space comes before the percent sign.
    paneel_.toonProcent(QString::number(procent()) + (rij_.procentZonderSpatie ? "%" : " %"));
}

void Telling::toonBeginProcent() { paneel_.toonProcent(rij_.beginProcent); }

} // namespace frame
