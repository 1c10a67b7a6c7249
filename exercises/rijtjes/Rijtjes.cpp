#include "exercises/rijtjes/Rijtjes.h"

#include "platform/chance/Chance.h"
#include "platform/numbers/Numbers.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace exercises::rijtjes {
namespace {

int geheel(double x) { return static_cast<int>(std::floor(x)); }

// The smallest top of a row of five whole numbers at least 0 with a step of 1 or more.
constexpr int kleinsteMaximum = 4;

Rij metUitkomst(Rij rij)
{
    QStringList teksten;
    for (int getal : rij.getallen)
        teksten << platform::tekstVan(static_cast<long long>(getal));
    rij.uitkomst = teksten.join(QStringLiteral(" - "));
    return rij;
}

} // namespace

int Niveau2(Richting richting, int maxGetal, int niveau)
{
    const int kolom = static_cast<int>(richting) - 1;
    if (kolom < 0 || kolom > 2)
        return niveau;
    for (const Niveaurij& rij : niveaus)
        if (rij.maxGetal == maxGetal)
            return rij.niveau[kolom];
    return niveau;
}

Rij RijStijgend(int g, int s)
{
    Rij rij;
    rij.stijgend = true;
    for (int i = 4; i >= 0; --i)
        rij.getallen[i] = g - (4 - i) * s;
    return metUitkomst(rij);
}

Rij RijDalend(int g, int s)
{
    Rij rij;
    rij.stijgend = false;
    for (int i = 0; i < 5; ++i)
        rij.getallen[i] = g - i * s;
    return metUitkomst(rij);
}

Rij VolgendeOefn(Richting richting, int maxGetal)
{
    bool stijgend = richting != Richting::Dalend;
    if (richting == Richting::Gemengd)
        stijgend = geheel(platform::Rnd() * 9 + 1) <= 5;

    // Ends: with a maximum of 4 or more, g = 4 or more with s = 1 fits.
    const int m = std::max(maxGetal, kleinsteMaximum);
    int g = 0, s = 0;
    do {
        g = geheel(platform::Rnd() * m + 1);
        s = geheel(platform::Rnd() * g / 4 + 1);
    } while (g - 4 * s < 0);
    return stijgend ? RijStijgend(g, s) : RijDalend(g, s);
}

} // namespace exercises::rijtjes
