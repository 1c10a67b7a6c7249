// The start-up window, the menu and the agreement window, as a child uses them.
#include "tests/support/Harness.h"

#include "platform/core/Controls.h"
#include "platform/core/Services.h"
#include "platform/core/ToolTips.h"
#include "platform/core/Twips.h"
#include "shell/SharedValues.h"

#include <QFontInfo>
#include <QIcon>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using harness::Program;

namespace {

// The menu's resting text; hovering over the tree's trunk, the dog or the bare background brings
// it back.
const QString groet = "Hallo vriendje, kies een oefening uit de TALLIMORE.";

struct MenuTest : ::testing::Test {
    Program program;
    // After 3000 ms the start-up window has handed over to the menu, so each menu test starts on
    // frmMenu.
    void SetUp() override { program.advance(3000); }
};

// Counts only leading spaces: "   DE" gives 3, and an empty or all-blank string stops at its size.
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
    // At 2999 ms the menu does not exist yet; the last millisecond opens it and removes the
    // start-up window.
    program.advance(2999);
    EXPECT_FALSE(program.exists("frmMenu"));
    program.advance(1);
    EXPECT_TRUE(program.shown("frmMenu"));
    EXPECT_FALSE(program.exists("frmIntro"));
    program.screenshot("frmMenu", "menu.png");
}

TEST(StartUp, TheStartUpWindowAndTheMenuShowTheProgramsIcon)
{
    Program program;
    const QIcon icon = program.window("frmIntro")->windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(64, 64)));
    program.advance(3000);
    // Equal cache keys show that the menu carries the very icon of the start-up window.
    EXPECT_EQ(program.window("frmMenu")->windowIcon().cacheKey(), icon.cacheKey());
}

TEST(StartUp, ShowsTheProgramsNameAndVersion)
{
    Program program;
    const std::pair<const char*, const char*> texts[] = {
        {"Label1", "De"},
        {"Label3", "Tallimore"},
        {"lblVersion", "Versie 1.0"},
        {"lblIntro3", "KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO MIRDAX\" VOOR MEER UITLEG."},
    };
    for (auto [label, text] : texts)
        EXPECT_EQ(program.text("frmIntro", label), text) << label;
    EXPECT_TRUE(program.window("frmIntro")->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(program.window("frmIntro")->size(), QSize(529, 344)); // 7935 x 5160 twips
}

// The frame and its filled labels are one grey, #E0E0E0, as the window is.
TEST(StartUp, TheFrameAndItsLabelsAreOneGrey)
{
    Program program;
    platform::Window* intro = program.window("frmIntro");
    const QImage beeld = intro->grab().toImage();
    const QColor grijs(0xE0, 0xE0, 0xE0);
    // Twips are turned into logical pixels and then multiplied by the grab's device pixel ratio,
    // so the same spots are read at any scale.
    auto pixel = [&](int xTwips, int yTwips) {
        return beeld.pixelColor(QPoint(platform::toPixels(xTwips), platform::toPixels(yTwips)) * beeld.devicePixelRatio());
    };
    EXPECT_EQ(pixel(100, 60), grijs) << "the window";
    EXPECT_EQ(pixel(240 + 6000, 120 + 3000), grijs) << "inside the frame, beside the labels";
    EXPECT_EQ(pixel(240 + 615, 120 + 4070), grijs) << "inside lblIntro3, below its text";
    EXPECT_EQ(pixel(240 + 260, 120 + 4660), grijs) << "inside lblVorn, below its text";
    EXPECT_EQ(program.backColor("frmIntro", "FrameIntro"), grijs);
}

TEST(StartUp, ArialIsLiberationSans)
{
    Program program;
    const QFont font = program.font("frmIntro", "Label3");
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
    EXPECT_TRUE(font.bold());
    // 32.25 is checked exactly as the font's point size, with a bold Liberation Sans as the family
    // in use.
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
    // The shared values sit in the menu as hidden text boxes holding their start values.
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
    // Runs under the box: it notes imgInfo1's visibility, lets 500 ms pass and records whether it
    // flipped.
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
    // The text is split on CR LF into seven lines, two of them empty.
    EXPECT_EQ(box.text.split("\r\n"), QStringList({
                  "In elke oefening vind je een 'HELP'-knop (beeldje met een boek)",
                  "en een 'INSTELLINGEN'-knop (beeldje met gereedschap).",
                  "",
                  "Gebruik ze om te weten wat je moet doen in de oefening (HELP)",
                  "of om de oefening op jouw maat aan te passen (INSTELLINGEN).",
                  "",
                  "Veel succes !",
              }));
    EXPECT_TRUE(blinkedUnder);
    // The caption starts with three blanks and gains one each 500 ms tick, so the single tick
    // under the box leaves four.
    EXPECT_EQ(leadingBlanks(program.caption("frmMenu")), 4) << "the marquee moved on under the message";
    EXPECT_TRUE(program.shown("frmMenu"));
}

TEST_F(MenuTest, TheBlinkingInformationIconShowsItsTipToARestingHand)
{
    // The spot both pictures share, whichever shows.
    program.hoverWindow("frmMenu", program.twips("frmMenu", "imgInfo1").center());
    program.advance(1000);
    EXPECT_EQ(platform::shownToolTip(), "BELANGRIJKE INFORMATIE");
    const bool before = program.visible("frmMenu", "imgInfo1");
    // 3500 ms is seven turns of 500 ms; an odd number of turns leaves imgInfo1 the other way
    // round, while the tip stays.
    program.advance(3500);
    EXPECT_NE(program.visible("frmMenu", "imgInfo1"), before) << "the pictures went on taking turns";
    EXPECT_EQ(platform::shownToolTip(), "BELANGRIJKE INFORMATIE");
    program.hover("frmMenu", "Label4");
    EXPECT_EQ(platform::shownToolTip(), "");
}

TEST_F(MenuTest, EachToolbarIconShowsItsTipToARestingHand)
{
    const std::pair<const char*, const char*> icons[] = {
        {"imgInfo", "Over MIRDAX"},
        {"imgMuziek2", "ACHTERGRONDMUZIEK : maak je keuze"},
        {"imgMuziek", "GELUID : aan / uit"},
        {"imgSluiten", "AFSLUITEN TALLIMORE"},
    };
    // Each icon is hovered for 1000 ms, then the hand moves to Label4, which has no tip and clears
    // it.
    for (auto [icon, tip] : icons) {
        program.hover("frmMenu", icon);
        program.advance(1000);
        EXPECT_EQ(platform::shownToolTip(), tip) << icon;
        program.hover("frmMenu", "Label4");
        EXPECT_EQ(platform::shownToolTip(), "") << icon;
    }
}

TEST_F(MenuTest, HoverNamesAndExplainsTheFruitsExercise)
{
    struct Fruit {
        int n;
        const char* title;
        const char* explanation;
    };
    const Fruit fruits[] = {
        {1, "REEKSEN", "gebruik van cijfers en bewerkingen om een uitkomst te vinden"},
        {2, "KIEZEN", "het juiste antwoord uit verschillende getallen kiezen"},
        {3, "FIGUURTJES", "gebruik de figuurtjes (of getallen) om de uitkomst te vinden"},
        {4, "WISSELEN", "verwissel cijfers en bewerkingen om de uitkomst te vinden"},
        {5, "RIJTJES", "zoek het ontbrekende getal uit de getallenrij en vul het even in"},
        {6, "INVULLEN", "tik de juiste getallen in het rooster en let op de juiste bewerking"},
        {7, "TOETSEN", "vul de juiste getallen in en gebruik hiervoor de juiste bewerking"},
        {8, "PER VIJF", "tik de vijf juiste getallen in, maar let ook op de bewerking"},
        {9, "PIRAMIDE", "tik zes juiste getallen in en gebruik hiervoor optellen en aftrekken"},
    };
    for (const Fruit& f : fruits) {
        // Hovering a fruit shows lblTitel with its title and puts its explanation in lblInfo in
        // place of the greeting.
        program.hover("frmMenu", QString("imgOefening%1").arg(f.n));
        EXPECT_TRUE(program.visible("frmMenu", "lblTitel")) << f.n;
        EXPECT_EQ(program.text("frmMenu", "lblTitel"), f.title) << f.n;
        EXPECT_EQ(program.text("frmMenu", "lblInfo"), f.explanation) << f.n;
    }
}

TEST_F(MenuTest, OnlyTreeDogAndBackgroundBringTheGreetingBack)
{
    program.hover("frmMenu", "imgOefening7");
    // Moving over these controls leaves the last fruit's title and text standing.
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
    // Sixteen ticks of 500 ms take the caption from 3 leading blanks to 19, with the words
    // themselves unchanged.
    program.advance(16 * 500);
    EXPECT_EQ(leadingBlanks(program.caption("frmMenu")), 19);
    EXPECT_EQ(program.caption("frmMenu").trimmed(), "DE TALLIMORE - MENU");
    // Also while the menu is hidden behind an exercise window.
    program.click("frmMenu", "imgOefening2");
    ASSERT_FALSE(program.shown("frmMenu"));
    // Eight more ticks while the menu is hidden: the caption moves back from 19 to 11 blanks, and
    // after another eight it is at 3 again.
    program.advance(8 * 500);
    EXPECT_EQ(leadingBlanks(program.caption("frmMenu")), 11);
    program.advance(8 * 500);
    EXPECT_EQ(program.caption("frmMenu"), "   DE TALLIMORE - MENU");
}

TEST_F(MenuTest, FruitsOneAndFourResetTheSharedValues)
{
    for (int fruit = 1; fruit <= 9; ++fruit) {
        auto& menu = *program.window("frmMenu");
        // The values are set before every click, so each fruit shows on its own whether it resets
        // them.
        menu.control<platform::TextBox>("txtScoreJuist").setText("7");
        menu.control<platform::TextBox>("txtScoreFout").setText("2");
        menu.control<platform::TextBox>("txtAantalOefn").setText("9");
        menu.control<platform::TextBox>("txtMaxAantalOefn").setText("50");
        const QString exercise = QString("frmTallimore%1").arg(fruit);

        program.click("frmMenu", QString("imgOefening%1").arg(fruit));
        ASSERT_TRUE(program.shown(exercise)) << fruit;
        EXPECT_FALSE(program.shown("frmMenu")) << fruit;

        // Only fruits 1 and 4 bring the values back to 0, 0 and 10, and count their first
        // exercise, so that count reads 1.
        const bool resets = fruit == 1 || fruit == 4;
        EXPECT_EQ(program.text("frmMenu", "txtScoreJuist"), resets ? "0" : "7") << fruit;
        EXPECT_EQ(program.text("frmMenu", "txtScoreFout"), resets ? "0" : "2") << fruit;
        // Windows 1 and 4 count their first exercise as they open.
        EXPECT_EQ(program.text("frmMenu", "txtAantalOefn"), resets ? "1" : "9") << fruit;
        EXPECT_EQ(program.text("frmMenu", "txtMaxAantalOefn"), resets ? "10" : "50") << fruit;

        // Closing the exercise removes its window and shows the menu again for the next fruit.
        program.click(exercise, "imgSluiten");
        EXPECT_FALSE(program.exists(exercise)) << fruit;
        EXPECT_TRUE(program.shown("frmMenu")) << fruit;
    }
}

TEST_F(MenuTest, TheMenuComesBackAsItWas)
{
    program.clickInto("frmMenu", "txtNaam");
    program.typeFocused("frmMenu", "Noor");
    program.click("frmMenu", "imgMuziek"); // music off
    program.advance(3 * 500);
    program.click("frmMenu", "imgOefening9");
    program.advance(2 * 500);
    program.click("frmTallimore9", "imgSluiten");
    ASSERT_TRUE(program.shown("frmMenu"));
    EXPECT_EQ(program.text("frmMenu", "txtNaam"), "Noor");
    EXPECT_FALSE(program.music().playing);
    // Five ticks of 500 ms, three before the exercise and two during it, take the caption from 3
    // leading blanks to 8.
    EXPECT_EQ(leadingBlanks(program.caption("frmMenu")), 8);
    // One player is still alive, though sound was switched off.
    EXPECT_EQ(program.music().livePlayers, 1);
}

TEST_F(MenuTest, ExerciseWindowHasItsCaptionAndNoCloseBox)
{
    program.click("frmMenu", "imgOefening8");
    EXPECT_EQ(program.caption("frmTallimore8"), "   DE TALLIMORE - PER VIJF");
    program.screenshot("frmTallimore8", "oefening8.png");
    // A close request from outside is ignored; the exercise stays open because only its own close
    // button ends it.
    program.window("frmTallimore8")->close(); // what Alt+F4 asks
    EXPECT_TRUE(program.shown("frmTallimore8"));
}

TEST_F(MenuTest, AgreementWindowLeavesNameAndMusicAsTheyWere)
{
    program.clickInto("frmMenu", "txtNaam");
    program.typeFocused("frmMenu", "Sam");
    // The music calls are saved first, so no call to the music may happen while the agreement
    // window is open or closed.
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
    // The program folder is pointed at an empty directory before the menu loads its pictures, so
    // the menu's picture stays empty while the fruits still open their exercises.
    platform::services().setProgramFolder(empty.path());
    program.advance(3000);
    ASSERT_TRUE(program.shown("frmMenu"));
    EXPECT_TRUE(program.as<platform::Picture>("frmMenu", "imgMenu").image().isNull());
    program.click("frmMenu", "imgOefening5");
    EXPECT_TRUE(program.shown("frmTallimore5"));
}

TEST_F(MenuTest, SharedValuesReadAndWriteTheMenusBoxesAndRefuseAnyOtherName)
{
    namespace gedeeld = shell::SharedValues;
    gedeeld::zet("txtAantalOefn", "9");
    // Stepping "9" up gives "10" in the menu's own box, so the shared values read and write those
    // boxes.
    gedeeld::verhoog("txtAantalOefn");
    EXPECT_EQ(program.text("frmMenu", "txtAantalOefn"), "10");
    EXPECT_EQ(gedeeld::tekst("txtMaxAantalOefn"), "10");
    // The threadsafe style runs each death statement in a new process, and each failure must name
    // the refused name.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(gedeeld::tekst("txtMaxAantalOef"), "txtMaxAantalOef");
    EXPECT_DEATH(gedeeld::verhoog("Label4"), "Label4") << "a label of the menu is no shared value";
}

// The tree's crown ends before the menu's texts and the greeting's backdrop,
// so every word lies on the window's own colour.
TEST_F(MenuTest, TheTreeLeavesTheTextsOnTheWindowsColour)
{
    const auto& boom = program.as<platform::Picture>("frmMenu", "imgMenu");
    const QImage& beeld = boom.image();
    ASSERT_FALSE(beeld.isNull());
    // Image pixels per widget pixel, to map each point of the picture widget onto its image.
    const double sx = double(beeld.width()) / boom.width(), sy = double(beeld.height()) / boom.height();
    for (const char* naam : {"Label2", "Label1", "Image2", "lblTitel"}) {
        auto& c = program.as<QWidget>("frmMenu", naam);
        QRect r = c.geometry();
        // For labels only the space their wrapped text takes is checked, not the whole label.
        if (auto* label = qobject_cast<QLabel*>(&c))
            r = label->fontMetrics()
                    .boundingRect(label->contentsRect(), int(label->alignment()) | Qt::TextWordWrap, label->text())
                    .translated(label->pos());
        // The rectangle is cut to the picture's area and moved into its coordinates.
        r = r.intersected(boom.geometry()).translated(-boom.pos());
        int getekend = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                getekend += qAlpha(beeld.pixel(std::min(beeld.width() - 1, int(x * sx)),
                                               std::min(beeld.height() - 1, int(y * sy)))) > 64;
        EXPECT_EQ(getekend, 0) << naam;
    }
    program.screenshot("frmMenu", "menu-boom.png");
}
