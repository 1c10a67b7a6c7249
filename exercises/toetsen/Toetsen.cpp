/*
 * Pure helpers for exercise 7: choosing the level from the operation settings, drawing a sum whose
 * numbers fit the exercise's ranges, working out the expected result from the display captions,
 * and judging a typed answer against it. Every draw goes through trek, which scales platform::Rnd.
 */
#include "exercises/toetsen/Toetsen.h"

#include "platform/chance/Chance.h"
#include "platform/numbers/Numbers.h"

#include <cmath>
#include <cstdint>

namespace exercises::toetsen {
namespace {

// a plus the whole part of (fraction x n).
int trek(int a, int n) { return a + static_cast<int>(std::floor(platform::Rnd() * n)); }

// A caption as the four routines take it. The captions hold numbers from 1
// to 98, so the 16 bits always hold them.
int geheel(const QString& tekst) { return platform::naarInteger(platform::leesGetal(tekst)).value_or(0); }

// Results of the routines in 16 bits.
std::int16_t zestien(int waarde) { return static_cast<std::int16_t>(waarde); }

} // namespace

int Niveau2(int bewerking, bool gemengd, int niveau)
{
    // Mixed mode wins over the operation: Niveau2(3, true, 1) gives 5, Niveau2(3, false, 1) gives
    // 3, and Niveau2(0, false, 2) keeps 2.
    if (bewerking >= 1 && bewerking <= 4)
        niveau = bewerking;
    if (gemengd)
        niveau = 5;
    return niveau;
}

Som VolgendeOefn(Bewerking bewerking, bool gemengd)
{
    Som som{bewerking};
    if (gemengd)
        som.bewerking = Bewerking(trek(1, 4));
    // Each rejected pair comes back here and draws both numbers afresh, so the loop ends only on
    // an accepted pair.
    for (;;) {
        som.getal1 = trek(1, 98);
        som.getal2 = trek(1, 98);
        switch (som.bewerking) {
        case Bewerking::Plus:
            // For example, 60 + 45 = 105 is drawn again, while 60 + 39 = 99 is kept.
            if (som.getal1 + som.getal2 > 99)
                continue;
            return som;
        case Bewerking::Min:
            if (som.getal2 > som.getal1)
                continue;
            return som;
        case Bewerking::Maal:
            som.getal1 = trek(1, 48);
            som.getal2 = trek(1, 48);
            if (som.getal1 == 1 || som.getal2 == 1 || som.getal1 * som.getal2 > 99) {
                // This pair stands untested: from 2 to 9, its product is at most 81.
                som.getal1 = trek(2, 8);
                som.getal2 = trek(2, 8);
            }
            return som;
        case Bewerking::Deel:
            // The divisor must not be 1 and must divide exactly: 84 : 7 is kept, while 84 : 1 and
            // 85 : 7 are drawn again.
            if (som.getal2 != 1 && som.getal1 % som.getal2 == 0)
                return som;
            continue;
        }
        return som;
    }
}

QString Uitrekenen(const QString& teken, const QString& getal1, const QString& getal2, const QString& vorig)
{
    const int a = geheel(getal1), b = geheel(getal2);
    if (teken == QLatin1String("+"))
        return platform::tekstVan(static_cast<long long>(zestien(a + b)));
    if (teken == QLatin1String("-"))
        return platform::tekstVan(static_cast<long long>(zestien(a - b)));
    if (teken == QLatin1String("x"))
        return platform::tekstVan(static_cast<long long>(zestien(a * b)));
    if (teken == QLatin1String(":") && b != 0)
        return platform::tekstVan(double(a) / double(b));
    return vorig;
}

bool Juist(const QString& resultaat, const QString& antwoord)
{
    const auto uitkomst = platform::leesGetalStrikt(resultaat);
    // If the result does not read strictly as a number, no answer counts as right.
    return uitkomst && *uitkomst == platform::leesGetal(antwoord);
}

} // namespace exercises::toetsen
