// A window prepared ahead of its opening (the exercise windows and the two
// calculators) is built and drawn with its pictures, and leaves nothing
// behind: no box, no chance, no sound, no live window.
#include "tests/support/Harness.h"

#include "platform/pictures/PictureStore.h"

#include <gtest/gtest.h>

using harness::Program;

namespace {

QStringList voorbereid()
{
    QStringList namen;
    for (int n = 1; n <= 9; ++n)
        namen << QStringLiteral("frmTallimore%1").arg(n);
    return namen << QStringLiteral("frmRekenapparaat") << QStringLiteral("frmRekenapparaat2");
}

} // namespace

TEST(Voorbereiden, EveryExerciseWindowAndCalculatorIsDrawnAheadWithoutAnyEffect)
{
    Program program;
    program.chance().script({}); // a single draw fails the test
    const size_t live = platform::Windows::all().size();
    for (const QString& naam : voorbereid())
        platform::Windows::prepare(naam);
    EXPECT_TRUE(program.boxes().shown().empty());
    EXPECT_TRUE(program.sounds().empty());
    EXPECT_EQ(platform::Windows::all().size(), live);
    for (const QString& naam : voorbereid())
        EXPECT_FALSE(program.exists(naam)) << naam.toStdString();
}

// Its opening finds every picture drawn at its size: nothing is played or
// scaled while the child waits. One program per case: the calculators show
// the same pictures at the same sizes.
namespace {

struct Opener {
    int oefening;
    const char* rekenapparaat;
};
void PrintTo(const Opener& o, std::ostream* os) { *os << o.rekenapparaat; }
class VoorbereidRekenapparaat : public ::testing::TestWithParam<Opener> {};

} // namespace

TEST_P(VoorbereidRekenapparaat, OpensWithItsPicturesReady)
{
    Program program;
    program.chance().seed(3);
    platform::Windows::prepare(QString::fromLatin1(GetParam().rekenapparaat));
    program.advance(3000);
    const QString oefening = QStringLiteral("frmTallimore%1").arg(GetParam().oefening);
    program.click("frmMenu", QStringLiteral("imgOefening%1").arg(GetParam().oefening));
    ASSERT_TRUE(program.shown(oefening));
    const qint64 getekend = platform::pictureStoreUse().drawings;
    program.click(oefening, "imgRekenen");
    ASSERT_TRUE(program.shown(GetParam().rekenapparaat));
    EXPECT_EQ(platform::pictureStoreUse().drawings, getekend);
}

INSTANTIATE_TEST_SUITE_P(Voorbereiden, VoorbereidRekenapparaat,
                         ::testing::Values(Opener{1, "frmRekenapparaat"}, Opener{8, "frmRekenapparaat2"}),
                         [](const ::testing::TestParamInfo<Opener>& i) { return std::string(i.param.rekenapparaat); });
