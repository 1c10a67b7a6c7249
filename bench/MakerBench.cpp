// The exercise makers with the program's own generator: microseconds per
// set of PER VIJF, per operation, and per pyramid of PIRAMIDE. The pyramid
// and the ":" set reseed from the clock once each. Prints; sets no threshold.
#include "exercises/pervijf/PerVijf.h"
#include "exercises/piramide/Piramide.h"
#include "platform/chance/Chance.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr int keren = 100000;
// Keeps the results alive, so that the makers are not optimised away.
long long som = 0;

template <class Maak>
double microsecondenPer(Maak maak)
{
    const auto begin = std::chrono::steady_clock::now();
    for (int k = 0; k < keren; ++k)
        som += maak();
    const std::chrono::duration<double, std::micro> duur = std::chrono::steady_clock::now() - begin;
    return duur.count() / keren;
}

} // namespace

int main()
{
    using exercises::Bewerking;
    const struct { const char* naam; Bewerking bewerking; } bewerkingen[] = {
        {"+", Bewerking::Plus}, {"-", Bewerking::Min}, {"x", Bewerking::Maal}, {":", Bewerking::Deel},
    };
    for (const auto& b : bewerkingen) {
        const double us = microsecondenPer([&] {
            const auto set = exercises::pervijf::VolgendeOefn(b.bewerking);
            return set[0].getal1 + set[4].getal2;
        });
        std::printf("PER VIJF set \"%s\" (%d times): %.2f us per set\n", b.naam, keren, us);
    }
    const double reseed = microsecondenPer([] {
        platform::Randomize();
        return 0;
    });
    std::printf("reseed from the clock alone: %.2f us\n", reseed);
    const double us = microsecondenPer([] { return exercises::piramide::VolgendeOefn().oplossing(10); });
    std::printf("PIRAMIDE pyramid (%d times): %.2f us per pyramid\n", keren, us);
    std::printf("(checksum %lld)\n", som);
}
