// The background music as the menu and the exercise windows drive it.
#include "tests/support/Harness.h"

#include <QDir>
#include <gtest/gtest.h>

using harness::Program;

namespace {

// Builds the path a tune is expected at: under Geluid in the current working directory, not the
// program folder, as the last test checks.
QString tune(const char* file) { return QDir::currentPath() + "/Geluid/" + file; }

struct MusicTest : ::testing::Test {
    Program program;
    // Each test starts 3000 ms into the run; by then the menu's load has already asked the player
    // for the start tune, as the first test shows.
    void SetUp() override { program.advance(3000); }
    // Reads the shared MusicLog flag. The recording player sets it on Play only when a file name
    // is set, and clears it on Stop or when the player is destroyed.
    bool playing() const { return program.music().playing; }
    // Opens the frame, picks the option, then confirms. The tune only changes at cmdMuziekKeuze,
    // so a test that stops after the option click still hears the old tune.
    void chooseTune(const char* option)
    {
        program.click("frmMenu", "imgMuziek2");
        program.click("frmMenu", option);
        program.click("frmMenu", "cmdMuziekKeuze");
    }
};

} // namespace

TEST_F(MusicTest, TheMenuPlaysTheStartTuneFromItsLoad)
{
    // The log keeps the calls in order across players, so this is the complete record of the
    // menu's start-up.
    EXPECT_EQ(program.music().calls, QStringList({"FileName " + tune("pipeswed.mid"), "Play"}));
    EXPECT_TRUE(playing());
}

TEST_F(MusicTest, EveryMusicIconSwitchesTheOneTune)
{
    program.click("frmMenu", "imgMuziek");
    EXPECT_FALSE(playing());
    program.click("frmMenu", "imgMuziek");
    EXPECT_TRUE(playing());

    program.click("frmMenu", "imgOefening3");
    program.click("frmTallimore3", "imgMuziek");
    EXPECT_FALSE(playing());
    program.click("frmTallimore3", "imgMuziek");
    EXPECT_TRUE(playing());
    EXPECT_EQ(program.music().fileName, tune("pipeswed.mid"));
    // The MusicLog counts players alive at once; one means the exercise window's icon switched the
    // same player instead of making a second one.
    EXPECT_EQ(program.music().livePlayers, 1);
}

TEST_F(MusicTest, TheFrameChoosesATuneAndKeepsTheChoice)
{
    program.click("frmMenu", "imgMuziek2");
    EXPECT_TRUE(program.visible("frmMenu", "fraMuziek"));
    EXPECT_FALSE(program.enabled("frmMenu", "imgMuziek2"));
    program.click("frmMenu", "Option2"); // "kleine symfonie"
    EXPECT_EQ(program.text("frmMenu", "txtMuziek"), "2");
    EXPECT_EQ(program.music().fileName, tune("pipeswed.mid")) << "the music does not change yet";

    program.click("frmMenu", "cmdMuziekKeuze");
    EXPECT_FALSE(program.visible("frmMenu", "fraMuziek"));
    EXPECT_TRUE(program.enabled("frmMenu", "imgMuziek2"));
    // mid(2) skips the two start-up calls (FileName and Play), so only what OK did is compared.
    EXPECT_EQ(program.music().calls.mid(2),
              QStringList({"Stop", "FileName " + tune("ballet.mid"), "Play"}));
    EXPECT_TRUE(playing());

    program.click("frmMenu", "imgMuziek2");
    // Reopening the frame shows the earlier choice still selected.
    EXPECT_TRUE(program.as<platform::OptionButton>("frmMenu", "Option2").value());
}

TEST_F(MusicTest, OkWithoutAChoicePlaysTuneOneAlsoAfterSwitchingOff)
{
    program.click("frmMenu", "imgMuziek");
    ASSERT_FALSE(playing());
    program.click("frmMenu", "imgMuziek2");
    program.click("frmMenu", "cmdMuziekKeuze");
    // wilucome.mid is Option1's file, as the table in EachOptionPlaysItsOwnFile pairs them.
    EXPECT_EQ(program.music().fileName, tune("wilucome.mid"));
    EXPECT_TRUE(playing());
}

TEST_F(MusicTest, EachOptionPlaysItsOwnFile)
{
    const std::pair<const char*, const char*> options[] = {
        {"Option1", "wilucome.mid"}, {"Option2", "ballet.mid"},   {"Option3", "highreel.mid"},
        {"Option4", "furelise2.mid"}, {"Option5", "duits.mid"},   {"Option6", "singingrain.mid"},
        {"Option7", "pipeswed.mid"}};
    // Each pass reopens the frame, so every choice starts from the previous one's state.
    for (auto [option, file] : options) {
        chooseTune(option);
        EXPECT_EQ(program.music().fileName, tune(file)) << option;
    }
}

TEST_F(MusicTest, TheFrameReadsTopDownInItsOrder)
{
    const char* order[] = {"even dansen ?", "Iers deuntje 1", "kleine symfonie", "Iers deuntje 2",
                           "piano-muziek", "Iers deuntje 3", "regendansje"};
    // Starting at -1 lets the first caption's top pass the greater-than check.
    int lastTop = -1;
    for (const char* caption : order) {
        for (int n = 1; n <= 7; ++n) {
            const QString option = QString("Option%1").arg(n);
            if (program.text("frmMenu", option) == caption) {
                EXPECT_GT(program.twips("frmMenu", option).top(), lastTop) << caption;
                lastTop = program.twips("frmMenu", option).top();
            }
        }
    }
    // The last caption in the list, regendansje, must end up at top 2520 twips.
    EXPECT_EQ(lastTop, 2520);
}

TEST_F(MusicTest, TunesComeFromTheWorkingDirectoryPicturesFromTheProgramFolder)
{
    // The two folders must differ, or the test could not tell where tunes and pictures come from.
    EXPECT_NE(QDir::currentPath(), QString(TALLIMORE_PROGRAM_DIR_FOR_TESTS));
    EXPECT_TRUE(program.music().fileName.startsWith(QDir::currentPath() + "/Geluid/"));
    EXPECT_FALSE(program.as<platform::Picture>("frmMenu", "imgMenu").image().isNull());
}
