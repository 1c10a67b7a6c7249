#pragma once
// The chain that REEKSEN and WISSELEN both make: N numbers 1 to 9, linked by
// operations taken from a pool of N, worked out from left to right into a
// target. The chain never goes below 0 and every ":" is exact.
#include "exercises/common/Breuk.h"

#include "platform/chance/Chance.h"
#include "platform/numbers/Numbers.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>

namespace exercises {

// The whole part of n x a fraction: 0 to n - 1.
inline int trek(int n) { return static_cast<int>(std::floor(n * platform::Rnd())); }

template <std::size_t N>
struct Ketting {
    std::array<int, N> getallen{};      // a number lowered for a subtraction as lowered
    std::array<bool, 2 * N> gemerkt{};  // the pool's slots, then the numbers: used in the chain
    int opdracht = 0;
    QString oplossing;                  // such as "5 + 3 X 2 - 4 = 12"
};

// Reseeds, draws the numbers, reseeds again and chains them: each step draws a
// free number and a free pool slot, and skips a ":" that does not divide.
template <std::size_t N>
Ketting<N> maakKetting(const std::array<Bewerking, N>& pool)
{
    Ketting<N> k;
    platform::Randomize();
    for (int& getal : k.getallen)
        getal = 1 + trek(9);
    platform::Randomize();

    const int eerste = trek(int(N));
    long long waarde = k.getallen[eerste];
    k.gemerkt[N + eerste] = true;
    k.oplossing = platform::tekstVan(waarde);

    const auto getalVrij = [&k] {
        return std::any_of(k.gemerkt.begin() + N, k.gemerkt.end(), [](bool d) { return !d; });
    };
    // Ends: while a number is free, at least two slots are free, and at most
    // one of them is ":", so one that always fits is left.
    while (getalVrij()) {
        const int plaats = trek(int(N));
        if (k.gemerkt[N + plaats])
            continue;
        const int n = 1 + trek(int(N));
        int& d = k.getallen[plaats];
        if (k.gemerkt[n - 1])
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
        k.oplossing += u' ' + teken(bewerking, u'X') + u' ' + platform::tekstVan(static_cast<long long>(d));
        k.gemerkt[N + plaats] = true;
        k.gemerkt[n - 1] = true;
    }

    k.opdracht = int(waarde);
    k.oplossing += QStringLiteral(" = ") + platform::tekstVan(waarde);
    return k;
}

} // namespace exercises
