#include "exercises/wisselen/Wisselen.h"

#include "platform/core/Services.h"
#include "platform/numbers/Numbers.h"

#include <algorithm>
#include <cmath>

namespace exercises::wisselen {
namespace {

// The whole part of n x a fraction: 0 to n - 1.
int trek(int n) { return static_cast<int>(std::floor(n * platform::Rnd())); }

QString oplossingsTeken(Bewerking bewerking)
{
    return bewerking == Bewerking::Maal ? QStringLiteral("X") : knopTeken(bewerking);
}

} // namespace

Puzzel VolgendeOefn()
{
    Puzzel p;
    platform::Randomize();
    for (int& getal : p.getallen)
        getal = 1 + trek(9);
    platform::Randomize();

    const int eerste = trek(5);
    long long waarde = p.getallen[eerste];
    p.gemerkt[5 + eerste] = true;
    p.oplossing = platform::tekstVan(waarde);

    const auto getalVrij = [&p] {
        return std::any_of(p.gemerkt.begin() + 5, p.gemerkt.end(), [](bool d) { return !d; });
    };
    // Ends: while a number is free, at least two slots are free, and at most
    // one of them is ":", so one that always fits is left.
    while (getalVrij()) {
        const int plaats = trek(5);
        if (p.gemerkt[5 + plaats])
            continue;
        const int n = 1 + trek(5);
        int& d = p.getallen[plaats];
        if (p.gemerkt[n - 1])
            continue;
        const Bewerking bewerking = pool[n - 1];
        if (bewerking == Bewerking::Deel && waarde % d != 0)
            continue;
        switch (bewerking) {
        case Bewerking::Plus: waarde += d; break;
        case Bewerking::Min:
            // Never below 0: the number itself is lowered to match.
            d = int(std::min<long long>(d, waarde));
            waarde -= d;
            break;
        case Bewerking::Maal: waarde *= d; break;
        case Bewerking::Deel: waarde /= d; break;
        }
        p.oplossing += u' ' + oplossingsTeken(bewerking) + u' ' + platform::tekstVan(static_cast<long long>(d));
        p.gemerkt[5 + plaats] = true;
        p.gemerkt[n - 1] = true;
    }

    p.opdracht = int(waarde);
    p.oplossing += QStringLiteral(" = ") + platform::tekstVan(waarde);
    p.knoppen = GetallenPlaatsen(p.getallen);
    return p;
}

std::array<int, 5> GetallenPlaatsen(const std::array<int, 5>& getallen)
{
    const int s = 1 + trek(5);
    std::array<int, 5> knoppen{};
    for (int i = 0; i < 5; ++i)
        knoppen[i] = getallen[(s - 1 + i) % 5];
    return knoppen;
}

QString knopTeken(Bewerking bewerking)
{
    switch (bewerking) {
    case Bewerking::Plus: return QStringLiteral("+");
    case Bewerking::Min: return QStringLiteral("-");
    case Bewerking::Maal: return QStringLiteral("x");
    case Bewerking::Deel: return QStringLiteral(":");
    }
    return {};
}

std::optional<Bewerking> bewerkingVanKnop(const QString& caption)
{
    for (Bewerking b : {Bewerking::Plus, Bewerking::Min, Bewerking::Maal, Bewerking::Deel})
        if (caption == knopTeken(b))
            return b;
    return std::nullopt;
}

Tussenstand Tussentotalen(const std::array<int, 5>& knoppen, const std::array<Bewerking, 4>& bewerkingen,
                          int opdracht)
{
    Tussenstand stand;
    Breuk waarde = knoppen[0];
    for (int i = 0; i < 4; ++i) {
        if (const auto volgende = reken(waarde, bewerkingen[i], knoppen[i + 1]))
            waarde = *volgende;
        stand.subtotalen[i] = waarde;
    }
    const Breuk verschil = Breuk(opdracht) - waarde;
    stand.verschil = verschil < Breuk(0) ? Breuk(0) - verschil : verschil;
    return stand;
}

} // namespace exercises::wisselen
