// The chain maker of REEKSEN and WISSELEN, over many seeds, with each
// exercise's own operation pool.
#include "exercises/common/Ketting.h"
#include "exercises/reeksen/Reeksen.h"
#include "exercises/wisselen/Wisselen.h"
#include "tests/exercises/Kans.h"
#include "tests/exercises/Keten.h"

#include <algorithm>
#include <set>

namespace exercises::test {
namespace {

// One kind of chain: its pool, the highest target it can reach, and how many
// different targets 20000 seeds make at least.
struct ReeksenKetting {
    static constexpr const auto& pool = reeksen::knopBewerkingen;
    static constexpr int hoogste = 162;
    static constexpr std::size_t verschillend = 100;
};
struct WisselenKetting {
    static constexpr const auto& pool = wisselen::pool;
    static constexpr int hoogste = 243;
    static constexpr std::size_t verschillend = 150;
};

template <typename Soort>
class KettingTest : public MetKans {};

using Soorten = ::testing::Types<ReeksenKetting, WisselenKetting>;
TYPED_TEST_SUITE(KettingTest, Soorten);

TYPED_TEST(KettingTest, EveryChainHoldsItsNumbersAndReachesItsTarget)
{
    const auto& pool = TypeParam::pool;
    constexpr std::size_t N = std::tuple_size_v<std::remove_cvref_t<decltype(pool)>>;
    std::set<int> opdrachten;
    for (quint64 seed = 1; seed <= 20000; ++seed) {
        this->kans().seed(seed);
        this->nieuweTelling();
        const int reseedsVoor = this->kans().reseeds();
        const Ketting<N> k = maakKetting(pool);
        SCOPED_TRACE(k.oplossing.toStdString());
        EXPECT_EQ(this->kans().reseeds() - reseedsVoor, 2);

        for (int g : k.getallen) {
            EXPECT_GE(g, 1);
            EXPECT_LE(g, 9);
        }
        // Every number in the chain, and one pool slot fewer than numbers.
        EXPECT_TRUE(std::all_of(k.gemerkt.begin() + N, k.gemerkt.end(), [](bool d) { return d; }));
        EXPECT_EQ(std::count(k.gemerkt.begin(), k.gemerkt.begin() + N, true), int(N) - 1);

        const auto keten = leesKeten(k.oplossing);
        ASSERT_TRUE(keten);
        ASSERT_EQ(keten->getallen.size(), N);
        auto inKeten = keten->getallen, gemaakt = std::vector<int>(k.getallen.begin(), k.getallen.end());
        std::sort(inKeten.begin(), inKeten.end());
        std::sort(gemaakt.begin(), gemaakt.end());
        EXPECT_EQ(inKeten, gemaakt);
        // Each pool slot once at most: an operation as often as its slots are marked.
        for (std::size_t i = 0; i < N; ++i) {
            long long gemerkt = 0;
            for (std::size_t j = 0; j < N; ++j)
                gemerkt += pool[j] == pool[i] && k.gemerkt[j];
            EXPECT_EQ(std::count(keten->tekens.begin(), keten->tekens.end(), teken(pool[i], u'X')), gemerkt) << i;
        }
        EXPECT_TRUE(keten->steedsGeheelEnNietNegatief);
        EXPECT_EQ(keten->waarde, Breuk(k.opdracht));
        EXPECT_EQ(keten->uitkomst, k.opdracht);
        EXPECT_GE(k.opdracht, 0);
        EXPECT_LE(k.opdracht, TypeParam::hoogste);
        opdrachten.insert(k.opdracht);
    }
    EXPECT_TRUE(opdrachten.count(0));
    EXPECT_GT(opdrachten.size(), TypeParam::verschillend);
}

} // namespace
} // namespace exercises::test
