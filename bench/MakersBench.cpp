// The makers of INVULLEN, TOETSEN, PER VIJF and PIRAMIDE, each 100,000
// times with the program's own generator: microseconds per grid, sum, set or
// pyramid, and the mean and worst number of fractions drawn for one. The
// pyramid and the ":" set reseed from the clock once each, which the reseed
// alone shows. Prints; sets no threshold.
#include "exercises/invullen/Invullen.h"
#include "exercises/pervijf/PerVijf.h"
#include "exercises/piramide/Piramide.h"
#include "exercises/toetsen/Toetsen.h"
#include "platform/chance/Chance.h"

#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int keer = 100000;

// A generator of the program's kind (64-bit Mersenne twister, 53 bits a
// fraction), counted.
class Geteld final : public platform::RandomSource {
public:
    Geteld() { reseedFromClock(); }
    double next() override
    {
        ++trekkingen;
        return double(engine_() >> 11) * 0x1.0p-53;
    }
    void reseedFromClock() override
    {
        engine_.seed(std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    }
    long long trekkingen = 0;

private:
    std::mt19937_64 engine_;
};

struct Maker {
    QString naam;
    std::function<int()> maak; // one grid or sum; returns a number of it
    double us = 0;
    long long totaal = 0, ergste = 0;
};

} // namespace

int main()
{
    using namespace exercises;
    std::vector<Maker> makers;
    for (const invullen::Niveaurij& n : invullen::niveaus)
        makers.push_back({QStringLiteral("INVULLEN level %1 (%2 %3)")
                              .arg(n.niveau)
                              .arg(exercises::teken(n.bewerking))
                              .arg(n.maxGetal),
                          [n] { return invullen::VolgendeOefn(n.bewerking, n.maxGetal).kolom[0]; }});
    const struct { exercises::Bewerking bewerking; bool gemengd; const char* naam; } sommen[] = {
        {exercises::Bewerking::Plus, false, "TOETSEN +"},   {exercises::Bewerking::Min, false, "TOETSEN -"},
        {exercises::Bewerking::Maal, false, "TOETSEN x"},   {exercises::Bewerking::Deel, false, "TOETSEN :"},
        {exercises::Bewerking::Plus, true, "TOETSEN gemengd"},
    };
    for (const auto& s : sommen)
        makers.push_back({QString::fromLatin1(s.naam), [s] { return toetsen::VolgendeOefn(s.bewerking, s.gemengd).getal1; }});
    for (const exercises::Bewerking b : {exercises::Bewerking::Plus, exercises::Bewerking::Min,
                                         exercises::Bewerking::Maal, exercises::Bewerking::Deel})
        makers.push_back({QStringLiteral("PER VIJF %1").arg(exercises::teken(b)), [b] {
                              const auto set = pervijf::VolgendeOefn(b);
                              return set[0].getal1 + set[4].getal2;
                          }});
    makers.push_back({QStringLiteral("PIRAMIDE"), [] { return piramide::VolgendeOefn().oplossing(10); }});
    makers.push_back({QStringLiteral("reseed from the clock alone"), [] {
                          platform::Randomize();
                          return 0;
                      }});

    // Timed first, on the program's generator as it is installed.
    long long zicht = 0; // keeps the results alive
    for (Maker& m : makers) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < keer; ++i)
            zicht += m.maak();
        m.us = t.nsecsElapsed() / 1e3 / keer;
    }

    // Then counted, on a generator of the same kind.
    auto geteld = std::make_unique<Geteld>();
    Geteld& teller = *geteld;
    platform::setChanceSource(std::move(geteld));
    for (Maker& m : makers)
        for (int i = 0; i < keer; ++i) {
            teller.trekkingen = 0;
            zicht += m.maak();
            m.totaal += teller.trekkingen;
            m.ergste = std::max(m.ergste, teller.trekkingen);
        }

    std::printf("%d makes each (checksum %lld)\n", keer, zicht % 1000);
    for (const Maker& m : makers)
        std::printf("%-28s %6.2f us each, draws: mean %5.1f, worst %lld\n", qPrintable(m.naam), m.us,
                    double(m.totaal) / keer, m.ergste);
    return 0;
}
