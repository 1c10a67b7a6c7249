// The start-up window, the menu and the agreement window, as a child uses them.
#include "tests/support/Harness.h"

#include "platform/core/Services.h"

#include <QFontInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using harness::Program;

namespace {

const QString groet = "Hallo vriendje, kies een oefening uit de TALLIMORE.";

struct MenuTest : ::testing::Test {
    Program program;
    void SetUp() override { program.advance(3000); }
};

int leadingBlanks(const QString& s)
{
    int n = 0;
    while (n < s.size() && s[n] == ' ')
        ++n;
    return n;
}

} // namespace

TEST(StartUp, HandsOverToTheMenuAfter3000ms)
{
    Program program;
    EXPECT_TRUE(program.shown("frmIntro"));
    EXPECT_EQ(program.text("frmIntro", "Label3"), "Tallimore");
    program.advance(2999);
    EXPECT_FALSE(program.exists("frmMenu"));
    program.advance(1);
    EXPECT_TRUE(program.shown("frmMenu"));
    EXPECT_FALSE(program.exists("frmIntro"));
    program.screenshot("frmMenu", "menu.png");
}

TEST(StartUp, ArialIsLiberationSans)
{
    Program program;
    const QFont font = program.font("frmIntro", "Label3");
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
    EXPECT_TRUE(font.bold());
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 32.25);
    program.screenshot("frmIntro", "intro.png");
}

TEST_F(MenuTest, OpensWithItsDesignValues)
{
    EXPECT_EQ(program.caption("frmMenu"), "   DE TALLIMORE - MENU");
    EXPECT_FALSE(program.visible("frmMenu", "lblTitel"));
    EXPECT_EQ(program.text("frmMenu", "lblInfo"), groet);
    EXPECT_FALSE(program.visible("frmMenu", "fraMuziek"));
    EXPECT_EQ(program.text("frmMenu", "txtNaam"), "");
    const std::pair<const char*, const char*> shared[] = {
        {"txtScoreJuist", "0"}, {"txtScoreFout", "0"}, {"txtAantalOefn", "0"},
        {"txtMaxAantalOefn", "10"}, {"txtMuziek", "1"}};
    for (auto [box, value] : shared) {
        EXPECT_EQ(program.text("frmMenu", box), value) << box;
        EXPECT_FALSE(program.visible("frmMenu", box)) << box;
    }
    EXPECT_EQ(program.twips("frmMenu", "imgOefening3"), QRect(2400, 2880, 1500, 2130));
    for (const char* picture : {"imgMenu", "imgMenu2", "imgOefening7"})
        EXPECT_FALSE(program.as<platform::Picture>("frmMenu", picture).image().isNull()) << picture;
}

TEST_F(MenuTest, InformationIconBlinksEveryHalfSecond)
{
    // The load already ran one tick: the second picture shows first.
    EXPECT_FALSE(program.visible("frmMenu", "imgInfo1"));
    EXPECT_TRUE(program.visible("frmMenu", "imgInfo2"));
    program.advance(500);
    EXPECT_TRUE(program.visible("frmMenu", "imgInfo1"));
    EXPECT_FALSE(program.visible("frmMenu", "imgInfo2"));
    program.advance(500);
    EXPECT_FALSE(program.visible("frmMenu", "imgInfo1"));
}

TEST_F(MenuTest, InformationMessageHasSevenLinesAndTheIconBlinksUnderIt)
{
    bool blinkedUnder = false;
    program.boxes().whileOpen = [&](const auto&) {
        const bool before = program.visible("frmMenu", "imgInfo1");
        program.advance(500);
        blinkedUnder = program.visible("frmMenu", "imgInfo1") != before;
    };
    program.click("frmMenu", "imgInfo2");
    ASSERT_EQ(program.boxes().shown().size(), 1u);
    const auto& box = program.boxes().shown().front();
    EXPECT_EQ(box.title, "BELANGRIJKE INFORMATIE");
    EXPECT_EQ(box.icon, platform::Icon::Information);
    const QStringList lines = box.text.split("\r\n");
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "In elke oefening vind je een 'HELP'-knop (beeldje met een boek)");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "Veel succes !");
    EXPECT_TRUE(blinkedUnder);
    EXPECT_TRUE(program.shown("frmMenu"));
}

TEST_F(MenuTest, HoverNamesTheFruitsExercise)
{
    const std::pair<int, const char*> fruits[] = {
        {1, "REEKSEN"}, {2, "KIEZEN"}, {3, "FIGUURTJES"}, {4, "WISSELEN"}, {5, "RIJTJES"},
        {6, "INVULLEN"}, {7, "TOETSEN"}, {8, "PER VIJF"}, {9, "PIRAMIDE"}};
    for (auto [n, title] : fruits) {
        program.hover("frmMenu", QString("imgOefening%1").arg(n));
        EXPECT_TRUE(program.visible("frmMenu", "lblTitel")) << n;
        EXPECT_EQ(program.text("frmMenu", "lblTitel"), title) << n;
        EXPECT_NE(program.text("frmMenu", "lblInfo"), groet) << n;
    }
    EXPECT_EQ(program.text("frmMenu", "lblInfo"), "tik zes juiste getallen in en gebruik hiervoor optellen en aftrekken");
}

TEST_F(MenuTest, OnlyTreeDogAndBackgroundBringTheGreetingBack)
{
    program.hover("frmMenu", "imgOefening7");
    for (const char* other : {"lblInfo", "txtNaam", "Label2", "imgMuziek"}) {
        program.hover("frmMenu", other);
        EXPECT_EQ(program.text("frmMenu", "lblTitel"), "TOETSEN") << other;
        EXPECT_TRUE(program.visible("frmMenu", "lblTitel")) << other;
    }
    // The trunk of the tree, the dog, the bare background.
    for (QPoint spot : {QPoint(4650, 6500), QPoint(7200, 7000), QPoint(12600, 9000)}) {
        program.hover("frmMenu", "imgOefening6");
        program.hoverWindow("frmMenu", spot);
        EXPECT_EQ(program.text("frmMenu", "lblInfo"), groet) << spot.x();
        EXPECT_FALSE(program.visible("frmMenu", "lblTitel")) << spot.x();
    }
}

TEST_F(MenuTest, CaptionMovesRightAndBackEvery16Ticks)
{
    program.advance(16 * 500);
    EXPECT_EQ(leadingBlanks(program.caption("frmMenu")), 19);
    EXPECT_EQ(program.caption("frmMenu").trimmed(), "DE TALLIMORE - MENU");
    // Also while the menu is hidden behind an exercise window.
    program.click("frmMenu", "imgOefening2");
    ASSERT_FALSE(program.shown("frmMenu"));
    program.advance(8 * 500);
    EXPECT_EQ(leadingBlanks(program.caption("frmMenu")), 11);
    program.advance(8 * 500);
    EXPECT_EQ(program.caption("frmMenu"), "   DE TALLIMORE - MENU");
}

TEST_F(MenuTest, FruitsOneAndFourResetTheSharedValues)
{
    for (int fruit = 1; fruit <= 9; ++fruit) {
        auto& menu = *program.window("frmMenu");
        menu.control<platform::TextBox>("txtScoreJuist").setText("7");
        menu.control<platform::TextBox>("txtScoreFout").setText("2");
        menu.control<platform::TextBox>("txtAantalOefn").setText("9");
        menu.control<platform::TextBox>("txtMaxAantalOefn").setText("50");
        const QString exercise = QString("frmTallimore%1").arg(fruit);

        program.click("frmMenu", QString("imgOefening%1").arg(fruit));
        ASSERT_TRUE(program.shown(exercise)) << fruit;
        EXPECT_FALSE(program.shown("frmMenu")) << fruit;

        const bool resets = fruit == 1 || fruit == 4;
        EXPECT_EQ(program.text("frmMenu", "txtScoreJuist"), resets ? "0" : "7") << fruit;
        EXPECT_EQ(program.text("frmMenu", "txtScoreFout"), resets ? "0" : "2") << fruit;
        EXPECT_EQ(program.text("frmMenu", "txtAantalOefn"), resets ? "0" : "9") << fruit;
        EXPECT_EQ(program.text("frmMenu", "txtMaxAantalOefn"), resets ? "10" : "50") << fruit;

        program.click(exercise, "imgSluiten");
        EXPECT_FALSE(program.exists(exercise)) << fruit;
        EXPECT_TRUE(program.shown("frmMenu")) << fruit;
    }
}

TEST_F(MenuTest, ExerciseWindowHasItsCaptionAndNoCloseBox)
{
    program.click("frmMenu", "imgOefening8");
    EXPECT_EQ(program.caption("frmTallimore8"), "   DE TALLIMORE - PER VIJF");
    program.window("frmTallimore8")->close(); // what Alt+F4 asks
    EXPECT_TRUE(program.shown("frmTallimore8"));
}

TEST_F(MenuTest, AgreementWindowLeavesNameAndMusicAsTheyWere)
{
    program.type("frmMenu", "txtNaam", "Sam");
    const QStringList musicBefore = program.music().calls;
    program.click("frmMenu", "imgInfo");
    ASSERT_TRUE(program.shown("frmGebruik"));
    EXPECT_FALSE(program.shown("frmMenu"));
    EXPECT_EQ(program.caption("frmGebruik"), "   MIRDAX - Uw partner in educatieve software");
    EXPECT_GT(program.text("frmGebruik", "Text2").size(), 4000);
    program.screenshot("frmGebruik", "gebruik.png");

    program.click("frmGebruik", "cmdSluit");
    EXPECT_FALSE(program.exists("frmGebruik"));
    EXPECT_TRUE(program.shown("frmMenu"));
    EXPECT_EQ(program.text("frmMenu", "txtNaam"), "Sam");
    EXPECT_EQ(program.music().calls, musicBefore);
    EXPECT_TRUE(program.music().playing);
}

TEST(MenuPictures, MissingPictureFilesLeaveTheMenuUsable)
{
    QTemporaryDir empty;
    Program program;
    platform::services().setProgramFolder(empty.path());
    program.advance(3000);
    ASSERT_TRUE(program.shown("frmMenu"));
    EXPECT_TRUE(program.as<platform::Picture>("frmMenu", "imgMenu").image().isNull());
    program.click("frmMenu", "imgOefening5");
    EXPECT_TRUE(program.shown("frmTallimore5"));
}
