/*
 * Draws the questions of exercise 2. trekGetallen draws the numbers for a level. VolgendeOefn adds
 * or multiplies them, writes the sum as text, and hides the right result among four wrong
 * candidates. Niveau2 and OpmaakNiveau look the level up in the header's table. Its rows must stay
 * in level order, because OpmaakNiveau indexes by level minus one.
 */
#include "exercises/kiezen/Kiezen.h"

#include "platform/chance/Chance.h"
#include "platform/numbers/Numbers.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

namespace exercises::kiezen {
namespace {

int geheel(double x) { return static_cast<int>(std::floor(x)); }
double r() { return platform::Rnd(); }
// With r() below 1, cijfer08 gives 0 to 8 and cijfer19 gives 1 to 9.
int cijfer08() { return geheel(9 * r()); }
int cijfer19() { return geheel(9 * r()) + 1; }

std::vector<int> trekGetallen(int niveau)
{
    if (niveau != 8)
        platform::Randomize();
    switch (niveau) {
    case 1:
    case 2: {
        const int eerste = cijfer08();
        const int tweede = cijfer19();
        return {eerste, tweede};
    }
    case 3: {
        std::vector<int> g(4);
        g[0] = cijfer08();
        g[1] = cijfer19();
        g[2] = cijfer08();
        g[3] = cijfer19();
        return g;
    }
    case 4: {
        // basis runs from 0 to 79, so the mixed number runs from 0 to 87.
        const int basis = geheel(r() * 8 * 10);
        const int volgorde = geheel(r() * 2 + 1);
        const int klein = cijfer19();
        const int gemengd = cijfer08() + basis;
        return volgorde == 1 ? std::vector{klein, gemengd} : std::vector{gemengd, klein};
    }
    case 5: {
        // basis1 runs from 10 to 39 and basis2 from 10 to 49, so a runs from 10 to 47 and b from
        // 10 to 57.
        const int basis1 = geheel((r() * 3 + 1) * 10);
        const int basis2 = geheel((r() * 4 + 1) * 10);
        const int volgorde = geheel(r() * 2 + 1);
        const int a = cijfer08() + basis1;
        const int b = cijfer08() + basis2;
        return volgorde == 1 ? std::vector{a, b} : std::vector{b, a};
    }
    case 6: {
        const int basis1 = geheel((r() * 3 + 1) * 10);
        const int basis2 = geheel((r() * 3 + 1) * 10);
        // volgorde 1 to 3 rotates the four numbers, so small and two-digit numbers still alternate
        // in every order.
        const int volgorde = geheel(r() * 3 + 1);
        const int p = cijfer19();
        const int q = cijfer08() + basis1;
        const int rr = cijfer19();
        const int s = cijfer08() + basis2;
        if (volgorde == 1)
            return {p, q, rr, s};
        if (volgorde == 2)
            return {s, p, q, rr};
        return {rr, s, p, q};
    }
    case 7: {
        const int basis1 = geheel((r() + 1) * 10);
        const int basis2 = geheel((r() + 1) * 10);
        const int volgorde = geheel(r() * 2 + 1);
        // Positions 0 and 2 take oneven and positions 1 and 3 take even, each a base from 10 to
        // 19.
        const int oneven = volgorde == 1 ? basis1 : basis2, even = volgorde == 1 ? basis2 : basis1;
        std::vector<int> g(4);
        for (int i = 0; i < 4; ++i)
            g[i] = cijfer08() + (i % 2 == 0 ? oneven : even);
        return g;
    }
    case 8: {
        const int basis = geheel((r() + 1) * 10);
        const int volgorde = geheel(r() * 2 + 1);
        // klein runs from 2 to 5 and groot from 10 to 20, so the product is at most 100.
        const int klein = geheel(r() * 4) + 2;
        const int groot = geheel(r() * 2) + basis;
        return volgorde == 1 ? std::vector{klein, groot} : std::vector{groot, klein};
    }
    }
    throw std::out_of_range("KIEZEN: no level " + std::to_string(niveau));
}

} // namespace

int Niveau2(int bewerking, int aantalCijfers, int aantalGetallen, int niveau)
{
    for (const Niveauregel& regel : niveaus)
        if (regel.bewerking == bewerking && regel.aantalCijfers == aantalCijfers
            && regel.aantalGetallen == aantalGetallen)
            niveau = regel.niveau;
    return niveau;
}

const Niveauregel& OpmaakNiveau(int niveau)
{
    if (niveau < 1 || niveau > int(niveaus.size()))
        throw std::out_of_range("KIEZEN: no level " + std::to_string(niveau));
    return niveaus[niveau - 1];
}

Vraag VolgendeOefn(int niveau)
{
    const Niveauregel& regel = OpmaakNiveau(niveau);
    Vraag v;
    v.getallen = trekGetallen(niveau);
    // For example, level 8 with 3 and 14 gives 42, and level 1 with 7 and 5 gives 12.
    v.resultaat = regel.maal ? std::accumulate(v.getallen.begin(), v.getallen.end(), 1, std::multiplies<>())
                            : std::accumulate(v.getallen.begin(), v.getallen.end(), 0);

    QString som;
    for (std::size_t i = 0; i < v.getallen.size(); ++i) {
        if (i > 0)
            som += regel.maal ? QStringLiteral(" x ") : QStringLiteral(" + ");
        som += platform::tekstVan(static_cast<long long>(v.getallen[i]));
    }
    v.opdracht = som + QStringLiteral(" = ?");

    // Ends: every range holds at least 18 values besides the right one.
    for (int& keuze : v.keuzes) {
        // Wrong candidates are kept apart only from the result, not from one another.
        do
            keuze = geheel(r() * regel.bereik) + 1;
        while (keuze == v.resultaat);
    }
    v.JuistePlaats = geheel(r() * 5);
    // The right result overwrites the wrong candidate at a random index, which becomes
    // JuistePlaats.
    v.keuzes[v.JuistePlaats] = v.resultaat;

    v.test = platform::tekstVan(static_cast<long long>(v.resultaat));
    v.uitkomst = som + QStringLiteral(" = ") + v.test;
    return v;
}

} // namespace exercises::kiezen
