// Exercise window 6, INVULLEN, as the child meets it: the grid and its
// looks, the options and their level, the check with its colours and grade,
// the cells' tab order, focus and Enter, the calculator icon and the lowered
// level, and the end of a series.
#include "tests/exercises/Kans.h"
#include "tests/frame/Oefenvenster.h"

#include "platform/core/Controls.h"

#include <QFontMetricsF>
#include <utility>
#include <vector>

namespace {

using exercises::test::deel;
using oefenvenster::eindeTitel;
using oefenvenster::Venster;

// Yellow marks an open cell; after a check, green marks a right cell and pink a wrong one.
const QColor geel(0xFF, 0xFF, 0xC0), groen(0xC0, 0xFF, 0xC0), roze(0xFF, 0xC0, 0xC0);
const QColor donkerblauw(0x00, 0x00, 0xC0), donkergroen(0x00, 0x80, 0x00);

// Cell k sits in column (k - 1) % 5 + 1 and row (k - 1) / 5 + 1; headers 1 to 5 head the columns
// and headers 6 to 9 head the rows.
QString cel(int k) { return QStringLiteral("txtUitkomst%1").arg(k); }
QString antwoord(int k) { return QStringLiteral("txtGetal%1").arg(k); }
QString kop(int i) { return QStringLiteral("lblGetal%1").arg(i); }

// The fractions of a grid of "+" up to 20: five columns, four rows, 1 to 10.
std::vector<double> optelRooster(std::vector<int> kolommen, std::vector<int> rijen)
{
    std::vector<double> f;
    for (int k : kolommen)
        f.push_back(deel(k - 1, 10));
    for (int r : rijen)
        f.push_back(deel(r - 1, 10));
    return f;
}

struct Invulvenster : Venster {
    // The settings shown and these options clicked; "Sluiten" is the test's.
    void kies(const std::vector<const char*>& opties) { instellen(opties, false); }
    QStringList koppen() const
    {
        QStringList k;
        for (int i = 1; i <= 9; ++i)
            k << tekst(kop(i));
        return k;
    }
    QStringList cellen() const
    {
        QStringList c;
        for (int k = 1; k <= 20; ++k)
            c << tekst(cel(k));
        return c;
    }
    // The first `juist` cells right, the others wrong.
    void vul(int juist)
    {
        for (int k = 1; k <= 20; ++k)
            typ(cel(k), k <= juist ? tekst(antwoord(k)) : "x");
    }
    // A cell counts as open only when it is enabled, empty and yellow all at once.
    bool allesOpen() const
    {
        for (int k = 1; k <= 20; ++k)
            if (!aan(cel(k)) || !tekst(cel(k)).isEmpty() || program.backColor(w, cel(k)) != geel)
                return false;
        return true;
    }
    const QImage& beeld(const char* naam) const { return program.window(w)->control<platform::Picture>(naam).image(); }
};

} // namespace

TEST_F(Invulvenster, OpensWithAnAdditionGridUpToTwentyInItsPlaces)
{
    open(6);
    EXPECT_EQ(tekst("Label3"), "Probeer de juiste getallen te vinden.");
    EXPECT_EQ(tekst("Label2"), "Tik ze in het GELE vakje.");
    EXPECT_EQ(tekst("Label1"), "Let op de bewerking !");
    EXPECT_EQ(tekst("lblBewerking"), "+");
    EXPECT_EQ(tekst("lblNiveau2"), "1");
    EXPECT_EQ(tekst("txtBewerking"), "1");
    EXPECT_EQ(tekst("txtMaxGetal"), "20");
    EXPECT_FALSE(zichtbaar("imgRekenen"));
    // The first cell has the focus, so the child can type at once.
    EXPECT_EQ(program.focusedName(w), "txtUitkomst1");

    // The grid steps 840 twips across and 720 down: cell 7, in column 2 and row 2, sits at 1200 +
    // 840 = 2040 and 2040 + 720 = 2760. A zero size checks the position only.
    const struct { QString naam; QRect plaats; } plaatsen[] = {
        {"lblBewerking", {360, 1320, 855, 735}},  {kop(1), {1200, 1320, 855, 735}},
        {kop(5), {4560, 1320, 855, 735}},         {kop(6), {360, 2040, 855, 735}},
        {kop(9), {360, 4200, 855, 735}},          {cel(1), {1200, 2040, 855, 735}},
        {cel(7), {2040, 2760, 855, 735}},         {cel(20), {4560, 4200, 855, 735}},
        {"Label3", {360, 120, 0, 0}},             {"Label1", {4800, 600, 0, 0}},
        {"lblControle", {5625, 2400, 0, 0}},      {"imgControle", {6000, 3000, 1275, 1065}},
        {"cmdControle", {5640, 4200, 1935, 735}}, {"fraInstellen2", {360, 5520, 3735, 855}},
    };
    for (const auto& p : plaatsen) {
        const QRect r = program.twips(w, p.naam);
        EXPECT_NEAR(r.x(), p.plaats.x(), 15) << p.naam.toStdString();
        EXPECT_NEAR(r.y(), p.plaats.y(), 15) << p.naam.toStdString();
        if (p.plaats.width()) {
            EXPECT_NEAR(r.width(), p.plaats.width(), 15) << p.naam.toStdString();
            EXPECT_NEAR(r.height(), p.plaats.height(), 15) << p.naam.toStdString();
        }
    }

    // The grade label's size is checked exactly, not within the 15-twip margin.
    const QRect woord = program.twips(w, "lblControle");
    EXPECT_EQ(std::pair(woord.width(), woord.height()), std::pair(2085, 480));

    // The looks: the corner green, the headers dark blue with yellow, the cells light yellow.
    EXPECT_EQ(program.backColor(w, "lblBewerking"), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(program.foreColor(w, "lblBewerking"), donkerblauw);
    EXPECT_EQ(program.backColor(w, kop(3)), donkerblauw);
    EXPECT_EQ(program.foreColor(w, kop(3)), QColor(0xFF, 0xFF, 0x00));
    EXPECT_TRUE(program.as<platform::Label>(w, kop(8)).hasBorder());
    EXPECT_EQ(program.backColor(w, cel(13)), geel);
    EXPECT_EQ(program.foreColor(w, cel(13)), donkerblauw);
    const QFont f = program.font(w, cel(13));
    EXPECT_EQ(f.family(), "Arial");
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 27.75);
    EXPECT_TRUE(f.bold());
    EXPECT_EQ(program.as<platform::TextBox>(w, cel(1)).typedLimit(), 0) << "cells take any text";
    EXPECT_FALSE(program.window(w)->control<platform::TextBox>(antwoord(1)).isVisible());

    // An addition grid up to 20 with its hidden answers.
    for (int i = 1; i <= 9; ++i) {
        const int n = tekst(kop(i)).toInt();
        EXPECT_TRUE(n >= 1 && n <= 10) << i;
    }
    // Cell 7 adds column header 2 and row header 7.
    EXPECT_EQ(tekst(antwoord(7)), QString::number(tekst(kop(2)).toInt() + tekst(kop(7)).toInt()));
    program.screenshot(w, "invullen-open.png");
}

// opt7 to opt9 set +, - and x, and opt1 to opt3 set the maxima 20, 50 and 99. The level runs from
// 1 for + up to 20 to 6 for - up to 99, and x is 7 with only 99 allowed.
TEST_F(Invulvenster, TheOptionsSetTheLevelTheSignAndTheMaximumAtOnceTheGridLater)
{
    const struct {
        std::vector<const char*> opties;
        const char* niveau;
        const char* teken;
        const char* gekozen; // the maximum option selected
        bool laagAan;        // "20" and "50" usable
    } cases[] = {
        {{"opt8"}, "2", "-", "opt1", true},
        {{"opt2"}, "3", "+", "opt2", true},
        {{"opt8", "opt2"}, "4", "-", "opt2", true},
        {{"opt3"}, "5", "+", "opt3", true},
        {{"opt8", "opt3"}, "6", "-", "opt3", true},
        {{"opt9"}, "7", "x", "opt3", false},
        // "+" or "-" after 50, 99 or "x" starts again at 20.
        {{"opt9", "opt7"}, "1", "+", "opt1", true},
        {{"opt9", "opt8"}, "2", "-", "opt1", true},
        {{"opt2", "opt8"}, "2", "-", "opt1", true},
        {{"opt3", "opt7"}, "1", "+", "opt1", true},
    };
    open(6);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.niveau);
        const QStringList grid = koppen();
        const QString eerste = tekst(antwoord(1));
        kies(c.opties);
        EXPECT_EQ(tekst("lblNiveau2"), c.niveau);
        EXPECT_EQ(tekst("lblBewerking"), c.teken);
        EXPECT_TRUE(program.as<platform::OptionButton>(w, c.gekozen).isChecked());
        EXPECT_EQ(aan("opt1"), c.laagAan);
        EXPECT_EQ(aan("opt2"), c.laagAan);
        EXPECT_EQ(koppen(), grid) << "the grid waits for the next";
        EXPECT_EQ(tekst(antwoord(1)), eerste);
        // A fresh window for the next case.
        klik("imgSluiten");
        program.click("frmMenu", "imgOefening6");
    }
}

TEST_F(Invulvenster, TheCheckComparesExactlyColoursCorrectsAndGrades)
{
    // Columns 3 5 7 9 2, rows 4 1 6 8: the first row reads 7 9 11 13 6.
    openMet(6, optelRooster({3, 5, 7, 9, 2}, {4, 1, 6, 8}));
    ASSERT_EQ(koppen(), (QStringList{"3", "5", "7", "9", "2", "4", "1", "6", "8"}));
    for (int k = 5; k <= 20; ++k)
        typ(cel(k), tekst(antwoord(k)));
    // The cells are compared as exact text, so "07", " 9" and "11 " count wrong like the empty
    // cell 4: 16 of 20 are right, which is 80 %.
    typ(cel(1), "07");
    typ(cel(2), " 9");
    typ(cel(3), "11 ");
    klik("cmdControle");

    EXPECT_EQ(cellen().mid(0, 5), (QStringList{"7", "9", "11", "13", "6"})) << "the wrong ones corrected";
    for (int k = 1; k <= 20; ++k) {
        EXPECT_EQ(program.backColor(w, cel(k)), k <= 4 ? roze : groen) << k;
        EXPECT_FALSE(aan(cel(k))) << k;
    }
    EXPECT_EQ(tekst("lblScoreJuist"), "16");
    EXPECT_EQ(tekst("lblScoreFout"), "4");
    EXPECT_EQ(tekst("txtResultaat"), "16");
    EXPECT_EQ(tekst("lblNiveau"), "80 %") << "the percentage at once";
    EXPECT_EQ(tekst("lblControle"), "zeer goed");
    EXPECT_EQ(program.foreColor(w, "lblControle"), donkergroen);
    EXPECT_EQ(beeld("imgControle").cacheKey(), beeld("imgGoed2").cacheKey());
    EXPECT_FALSE(zichtbaar("cmdControle"));
    EXPECT_TRUE(zichtbaar("cmdVolgende") && aan("cmdVolgende"));

    // A disabled cell keeps its colours: the child reads the correction there.
    auto& vak = program.as<platform::TextBox>(w, cel(1));
    EXPECT_EQ(vak.palette().color(QPalette::Disabled, QPalette::Base), roze);
    EXPECT_EQ(vak.palette().color(QPalette::Disabled, QPalette::Text), donkerblauw);
    program.screenshot(w, "invullen-gecontroleerd.png");

    // Judged once: typing and Enter change nothing now.
    program.pressKey(w, Qt::Key_5);
    program.pressKey(w, Qt::Key_Return);
    EXPECT_EQ(tekst(cel(1)), "7");
    EXPECT_EQ(tekst("lblScoreJuist"), "16");
    EXPECT_EQ(tekst("txtAantalOefn"), "0");
}

TEST_F(Invulvenster, TheNumberOfRightCellsChoosesTheGradeWordAndPicture)
{
    // The bands are 18 to 20, 15 to 17, 11 to 14, 7 to 10 and 0 to 6, and each band is tested at
    // both of its ends.
    const struct { int juist; const char* woord; const char* beeld; } cases[] = {
        {20, "uitstekend", "imgGoed"}, {18, "uitstekend", "imgGoed"}, {17, "zeer goed", "imgGoed2"},
        {15, "zeer goed", "imgGoed2"}, {14, "goed", "imgGoed3"},      {11, "goed", "imgGoed3"},
        {10, "slecht", "imgFout"},     {7, "slecht", "imgFout"},       {6, "foei", "imgFout2"},
        {0, "foei", "imgFout2"},
    };
    open(6);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.juist);
        vul(c.juist);
        klik("cmdControle");
        EXPECT_EQ(tekst("lblControle"), c.woord);
        EXPECT_EQ(program.foreColor(w, "lblControle"), donkergroen) << "green for every grade";
        // On one line and whole, descenders included.
        const auto& woord = program.as<platform::Label>(w, "lblControle");
        // With word wrap, text that fits only on two lines or whose descenders are cut off gives a
        // rectangle larger than the label's contents.
        const QRectF nodig = QFontMetricsF(woord.font(), &woord)
                                 .boundingRect(QRectF(woord.contentsRect()), int(woord.alignment()) | Qt::TextWordWrap,
                                               woord.text());
        EXPECT_TRUE(QRectF(woord.contentsRect()).contains(nodig)) << nodig.width() << " x " << nodig.height();
        program.screenshot(w, QStringLiteral("invullen-%1.png").arg(QString(c.woord).replace(' ', '-')));
        EXPECT_EQ(beeld("imgControle").cacheKey(), beeld(c.beeld).cacheKey());
        klik("cmdVolgende");
        // Volgende clears the grade word and picture before the next grid.
        EXPECT_EQ(tekst("lblControle"), "");
        EXPECT_TRUE(beeld("imgControle").isNull());
    }
}

TEST_F(Invulvenster, TabWalksTheCellsAndEnterChecks)
{
    open(6);
    QStringList order, wanted;
    // Starting from cell 1, nineteen tabs must reach cells 2 to 20 in order.
    for (int k = 2; k <= 20; ++k) {
        program.tab(w);
        order << program.focusedName(w);
        wanted << cel(k);
    }
    EXPECT_EQ(order, wanted);

    // Enter in a cell presses "Controleer".
    vul(20);
    program.pressKey(w, Qt::Key_Return);
    EXPECT_EQ(tekst("lblScoreJuist"), "20");
    EXPECT_EQ(tekst("lblControle"), "uitstekend");

    // "Volgende": a new grid, the cells empty, yellow, open, cell 1 focused.
    const QStringList oud = koppen();
    klik("cmdVolgende");
    EXPECT_TRUE(allesOpen());
    EXPECT_EQ(program.focusedName(w), cel(1));
    EXPECT_NE(koppen(), oud);
    EXPECT_TRUE(zichtbaar("cmdControle") && aan("cmdControle"));
    EXPECT_EQ(tekst("txtResultaat"), "0");
    program.typeFocused(w, "4");
    EXPECT_EQ(tekst(cel(1)), "4");
}

TEST_F(Invulvenster, SluitenAfterACheckGivesAFreshGridOpenForTyping)
{
    open(6);
    vul(3);
    klik("cmdControle");
    // The settings close here with no option changed, and that alone gives a fresh grid and zero
    // scores.
    kies({});
    klik("cmdInstellen");
    EXPECT_TRUE(allesOpen());
    EXPECT_EQ(tekst("lblScoreJuist"), "0");
    EXPECT_EQ(tekst("lblScoreFout"), "0");
    EXPECT_TRUE(zichtbaar("cmdControle") && aan("cmdControle"));
    EXPECT_FALSE(zichtbaar("cmdVolgende"));
}

TEST_F(Invulvenster, TheCalculatorIconAboveLevelFourAndTheLevelItLowers)
{
    open(6);
    kies({"opt3"}); // "+" with 99: level 5
    EXPECT_FALSE(zichtbaar("imgRekenen")) << "only when the settings close";
    klik("cmdInstellen");
    EXPECT_TRUE(zichtbaar("imgRekenen"));
    // With the icon showing, the settings icon sits at 2640 twips.
    EXPECT_EQ(program.twips(w, "imgInstellen").x(), 2640);

    kies({"opt8", "opt3"}); // "-" with 99: level 6
    klik("cmdInstellen");
    program.as<platform::TextBox>(w, "txtRekenapp").setText("1");
    // A grid answered with txtRekenapp at 1 lowers level 6 to 5 and resets the flag to 0.
    beantwoord(6, true);
    EXPECT_EQ(tekst("lblNiveau2"), "5");
    EXPECT_EQ(tekst("txtRekenapp"), "0");
    // Choosing the same pair again shows its full level, 6.
    kies({"opt3"}); // the same pair again: its full level
    EXPECT_EQ(tekst("lblNiveau2"), "6");

    kies({"opt2"}); // "-" with 50: level 4, no icon after "Sluiten"
    klik("cmdInstellen");
    EXPECT_FALSE(zichtbaar("imgRekenen"));
    program.as<platform::TextBox>(w, "txtRekenapp").setText("1");
    // At level 4 no lower level is used, so the flag stays set.
    beantwoord(6, true);
    EXPECT_EQ(tekst("lblNiveau2"), "4");
    EXPECT_EQ(tekst("txtRekenapp"), "1") << "kept for a later step above 4";
}

TEST_F(Invulvenster, MultiplicationGridsStayWithinNinetyNine)
{
    open(6);
    kies({"opt9"});
    klik("cmdInstellen");
    for (int grid = 0; grid < 10; ++grid) {
        EXPECT_EQ(tekst("lblBewerking"), "x");
        for (int k = 1; k <= 20; ++k) {
            // The header indexes follow the same cell layout as cel, so c · r must equal the
            // hidden answer.
            const int c = tekst(kop((k - 1) % 5 + 1)).toInt(), r = tekst(kop((k - 1) / 5 + 6)).toInt();
            EXPECT_EQ(tekst(antwoord(k)), QString::number(c * r)) << k;
            EXPECT_LE(c * r, 99);
        }
        // Right and wrong grids alternate, and after ten grids the series ends whatever the score.
        beantwoord(6, grid % 2 == 0);
    }
    EXPECT_EQ(berichten(eindeTitel), 1);
}

TEST_F(Invulvenster, TheEndOfASeriesLeavesEmptyCellsAndOnlyOpnieuw)
{
    open(6);
    // Nine full grids give 180 right, and the tenth adds 15, for 195 of 200.
    for (int grid = 1; grid < 10; ++grid)
        beantwoord(6, true);
    vul(15);
    klik("cmdControle");
    const QStringList laatste = koppen();
    klik("cmdVolgende");
    EXPECT_EQ(berichten(eindeTitel), 1);
    EXPECT_TRUE(allesOpen());
    EXPECT_EQ(program.focusedName(w), cel(1));
    EXPECT_EQ(koppen(), laatste) << "the last grid's numbers stay";
    EXPECT_TRUE(zichtbaar("cmdOpnieuw") && aan("cmdOpnieuw"));
    EXPECT_FALSE(zichtbaar("cmdControle"));
    EXPECT_FALSE(zichtbaar("cmdVolgende"));
    EXPECT_EQ(tekst("lblScoreJuist"), "195");
    // 195 / 200 is 97.5 %, shown as 97, so the fraction is dropped.
    EXPECT_EQ(tekst("lblNiveau"), "97 %");
    // The cells emptied at the end are not judged, so the score stays at 195.
    program.pressKey(w, Qt::Key_Return);
    EXPECT_EQ(tekst("lblScoreJuist"), "195") << "the emptied cells cannot be judged";
}
