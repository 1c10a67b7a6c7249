// Exercise window 5, RIJTJES, as the child meets it: the row on the board,
// the options and their level, the typed answer on Enter with its countdown,
// a whole series, and the cat stepping through its frames.
#include "tests/exercises/Kans.h"
#include "tests/frame/Oefenvenster.h"

#include "animgif/AnimGif.h"
#include "platform/core/Controls.h"
#include "platform/core/Twips.h"

#include <QImage>

#include <QTemporaryDir>
#include <vector>

namespace {

using exercises::test::deel;
using oefenvenster::eindeTitel;
using oefenvenster::foutTitel;
using oefenvenster::Venster;

// The fractions that draw the top number g up to m, the step s below g, and
// the direction r of a mixed row (1 to 5 rising, 6 to 9 falling).
constexpr double top(int g, int m) { return deel(g - 1, m); }
constexpr double stap(int s, int g) { return (s - 0.5) * 4 / g; }
constexpr double richting(int r) { return deel(r - 1, 9); }

const QString kater = QStringLiteral("imgAnimGif");
const QColor donkergroen(0x00, 0x80, 0x00), rood(0xFF, 0x00, 0x00);

struct Rijtjesvenster : Venster {
    void openMet(const std::vector<double>& fracties)
    {
        for (double f : fracties)
            program.chance().script({f});
        open(5);
    }
    // The settings: these options, then "Sluiten".
    void kies(const std::vector<const char*>& opties)
    {
        klik("imgInstellen");
        for (const char* optie : opties)
            klik(optie);
        klik("cmdInstellen");
    }
    QStringList rij() const
    {
        QStringList r;
        for (int i = 1; i <= 5; ++i)
            r << tekst(QStringLiteral("lblGetal%1").arg(i));
        return r;
    }
    // The row with its missing number, as the wrong-answer message shows it.
    QString uitkomst() const
    {
        QStringList r = rij();
        r[3] = tekst("txtGetal4");
        return r.join(" - ");
    }
    bool rijZichtbaar() const
    {
        for (int i = 1; i <= 5; ++i)
            if (!zichtbaar(QStringLiteral("lblGetal%1").arg(i)))
                return false;
        return zichtbaar("txtAntwoord");
    }
    int beelden() const { return program.window(w)->elementCount(kater); }
    std::vector<int> katerZichtbaar() const
    {
        std::vector<int> op;
        for (int i = 0; i < beelden(); ++i)
            if (zichtbaar(kater, i))
                op.push_back(i);
        return op;
    }
    int vertraging(int beeld) const { return platform::tag(program.control(w, kater, beeld)).toInt(); }
    int katerInterval() const { return program.window(w)->timer("tmrAnimGif")->interval(); }
    std::vector<QString> berichtenMet(const QString& titel)
    {
        std::vector<QString> teksten;
        for (const auto& b : program.boxes().shown())
            if (b.title == titel)
                teksten.push_back(b.text);
        return teksten;
    }
};

} // namespace

TEST_F(Rijtjesvenster, OpensWithTheRowHiddenAndTheCatOnItsPlace)
{
    open(5);
    EXPECT_EQ(tekst("Label3"), "Er ontbreekt een getal in het rijtje.");
    EXPECT_EQ(tekst("Label1"), "Tik dit getal in het GELE vakje.");
    EXPECT_EQ(tekst("Label2"), "Gebruik daarna de Enter-toets.");
    EXPECT_FALSE(rijZichtbaar());
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(zichtbaar(QStringLiteral("lblGetal%1").arg(i))) << i;
    EXPECT_EQ(tekst("txtMaxGetal"), "20");
    EXPECT_EQ(tekst("txtBewerking"), "1");
    EXPECT_EQ(tekst("txtStart"), "0");
    EXPECT_TRUE(program.as<platform::OptionButton>(w, "opt7").isChecked());
    EXPECT_TRUE(program.as<platform::OptionButton>(w, "opt1").isChecked());
    EXPECT_TRUE(tekst("txtAnimGif").endsWith("/Beeld2/kater.gif"));

    const struct { const char* naam; QRect plaats; } plaatsen[] = {
        {"lblGetal1", {360, 1560, 1155, 1125}},   {"lblGetal4", {5040, 1560, 1155, 1125}},
        {"lblGetal5", {6600, 1560, 1155, 1125}},  {"txtAntwoord", {3360, 2760, 1455, 1185}},
        {"imgTallimore2", {360, 2760, 2895, 1545}}, {"cmdStarten", {3240, 1800, 1695, 735}},
        {"cmdPauze", {3240, 3000, 1695, 735}},     {"cmdOpnieuw", {5040, 3000, 1695, 735}},
        {"cmdVolgende", {2880, 3840, 75, 315}},
        {"fraInstellen2", {360, 5520, 3735, 855}}, {"fraInstellen3", {360, 6360, 3735, 975}},
        {"opt3", {1800, 360, 690, 375}},          {"cmdInstellen", {2520, 360, 1095, 495}},
    };
    for (const auto& p : plaatsen) {
        const QRect r = program.twips(w, p.naam);
        EXPECT_NEAR(r.x(), p.plaats.x(), 15) << p.naam;
        EXPECT_NEAR(r.y(), p.plaats.y(), 15) << p.naam;
        EXPECT_NEAR(r.width(), p.plaats.width(), 15) << p.naam;
        EXPECT_NEAR(r.height(), p.plaats.height(), 15) << p.naam;
    }
    // The options lie apart and clear of "Sluiten".
    EXPECT_LE(program.twips(w, "opt3").right(), program.twips(w, "cmdInstellen").left());
    EXPECT_EQ(program.foreColor(w, "lblGetal4"), rood);
    EXPECT_EQ(program.backColor(w, "txtAntwoord"), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(program.as<platform::TextBox>(w, "txtAntwoord").maxLength(), 4);

    // Every frame of the cat loaded, all of them showing until the first round is over.
    ASSERT_GE(beelden(), 6);
    EXPECT_EQ(animgif::LaatsteBeeld, beelden() - 1);
    EXPECT_EQ(int(katerZichtbaar().size()), beelden());
    for (int i = 0; i < beelden(); ++i) {
        EXPECT_EQ(program.twips(w, kater, i), QRect(5400, 5280, 2295, 3060)) << i;
        EXPECT_FALSE(program.window(w)->control<platform::Picture>(kater, i).image().isNull()) << i;
        EXPECT_GT(vertraging(i), 0) << i;
    }
    EXPECT_TRUE(program.timerRunning(w, "tmrAnimGif"));
    EXPECT_EQ(katerInterval(), vertraging(0));
    EXPECT_EQ(berichtenMet("Tallimore").size(), 0u);
}

TEST_F(Rijtjesvenster, TheCatStepsThroughItsFramesAndWrapsAfterTheLast)
{
    open(5);
    const int laatste = animgif::LaatsteBeeld;
    ASSERT_GE(laatste, 2);
    std::vector<int> alle;
    for (int i = 0; i <= laatste; ++i)
        alle.push_back(i);

    // The first round: each frame hides in turn, the ones not reached yet still show.
    program.advance(vertraging(0) - 1);
    EXPECT_EQ(katerZichtbaar(), alle);
    for (int i = 0; i < laatste; ++i) {
        program.advance(i == 0 ? 1 : vertraging(i));
        EXPECT_EQ(katerZichtbaar(), std::vector<int>(alle.begin() + i + 1, alle.end())) << i;
        EXPECT_EQ(katerInterval(), vertraging(i + 1)) << i;
    }
    // After the last, back to the first: from now on one frame at a time.
    program.advance(vertraging(laatste) - 1);
    EXPECT_EQ(katerZichtbaar(), std::vector<int>{laatste});
    program.advance(1);
    EXPECT_EQ(katerZichtbaar(), std::vector<int>{0});
    EXPECT_EQ(katerInterval(), vertraging(0));
    for (int ronde = 0; ronde < 2; ++ronde)
        for (int i = 1; i <= laatste + 1; ++i) {
            program.advance(vertraging(i - 1));
            EXPECT_EQ(katerZichtbaar(), std::vector<int>{i % (laatste + 1)}) << ronde << ' ' << i;
        }

    // The series, the settings and the help pause leave it running.
    klik("cmdStarten");
    klik("imgHelp");
    klik("imgInstellen");
    EXPECT_TRUE(program.timerRunning(w, "tmrAnimGif"));
    program.advance(vertraging(0));
    EXPECT_EQ(katerZichtbaar(), std::vector<int>{1});

    // A frame without delay stops the cat on it; the clock goes on untroubled.
    platform::setTag(program.control(w, kater, 2), "0");
    program.advance(vertraging(1));
    EXPECT_EQ(katerZichtbaar(), std::vector<int>{2});
    EXPECT_FALSE(program.timerRunning(w, "tmrAnimGif"));
    program.advance(60000);
    EXPECT_EQ(katerZichtbaar(), std::vector<int>{2});
}

TEST_F(Rijtjesvenster, WithoutItsFileTheCatIsMissingAndTheExerciseWorks)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    program.advance(3000);
    platform::services().setProgramFolder(map.path());
    program.chance().script({top(8, 20), stap(2, 8), top(8, 20), stap(2, 8)});
    program.click("frmMenu", "imgOefening5");
    w = oefenvenster::naam(5);
    ASSERT_TRUE(program.shown(w));
    const auto bericht = berichtenMet("Tallimore");
    ASSERT_EQ(bericht.size(), 1u);
    EXPECT_EQ(bericht[0], "File " + map.path() + "/Beeld2/kater.gif not found");
    EXPECT_EQ(program.boxes().shown().back().icon, platform::Icon::Critical);
    EXPECT_EQ(beelden(), 1);
    EXPECT_TRUE(program.window(w)->control<platform::Picture>(kater, 0).image().isNull());
    EXPECT_FALSE(program.timerRunning(w, "tmrAnimGif"));

    klik("cmdStarten");
    EXPECT_EQ(rij(), QStringList({"0", "2", "4", "?", "8"}));
    typ("txtAntwoord", "6");
    enter("txtAntwoord");
    EXPECT_EQ(tekst("lblJuist"), "1");
}

// Pinned rows for every direction and a level of each maximum; the option
// clicks show the level at once.
TEST_F(Rijtjesvenster, TheOptionsChooseTheRowsAndTheLevel)
{
    const struct {
        std::vector<const char*> opties;
        const char* niveau;
        std::vector<double> fracties;
        QStringList rij;
        const char* antwoord;
        const char* uitkomst;
    } gevallen[] = {
        {{}, "1", {top(8, 20), stap(2, 8)}, {"0", "2", "4", "?", "8"}, "6", "0 - 2 - 4 - 6 - 8"},
        {{"opt8"}, "2", {top(8, 20), stap(2, 8)}, {"8", "6", "4", "?", "0"}, "2", "8 - 6 - 4 - 2 - 0"},
        // A top of 1 to 3 holds no row: drawn again.
        {{"opt9"}, "3", {richting(5), top(3, 20), stap(1, 3), top(8, 20), stap(2, 8)}, {"0", "2", "4", "?", "8"},
         "6", "0 - 2 - 4 - 6 - 8"},
        {{"opt9", "opt2"}, "6", {richting(6), top(50, 50), stap(12, 50)}, {"50", "38", "26", "?", "2"}, "14",
         "50 - 38 - 26 - 14 - 2"},
        {{"opt3"}, "7", {top(99, 99), stap(24, 99)}, {"3", "27", "51", "?", "99"}, "75", "3 - 27 - 51 - 75 - 99"},
        {{"opt8", "opt3"}, "8", {top(99, 99), stap(24, 99)}, {"99", "75", "51", "?", "3"}, "27",
         "99 - 75 - 51 - 27 - 3"},
    };
    program.advance(3000);
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.niveau);
        if (!w.isEmpty())
            klik("imgSluiten");
        program.click("frmMenu", "imgOefening5");
        w = oefenvenster::naam(5);
        klik("imgInstellen");
        for (const char* optie : g.opties)
            klik(optie);
        EXPECT_EQ(tekst("lblNiveau2"), g.niveau);
        klik("cmdInstellen");
        // The row twice: answered wrong, the same draws make the next.
        for (int keer = 0; keer < 2; ++keer)
            for (double f : g.fracties)
                program.chance().script({f});
        klik("cmdStarten");
        EXPECT_EQ(rij(), g.rij);
        EXPECT_EQ(tekst("txtGetal4"), g.antwoord);
        EXPECT_EQ(tekst("txtUitkomst"), g.uitkomst);
        program.boxes().forget();
        typ("txtAntwoord", QString::number(QString(g.antwoord).toInt() + 1));
        enter("txtAntwoord");
        ASSERT_EQ(berichtenMet(foutTitel).size(), 1u);
        EXPECT_EQ(berichtenMet(foutTitel)[0], QString("Het juiste antwoord is : ") + g.uitkomst);
        EXPECT_EQ(program.boxes().shown().back().icon, platform::Icon::Exclamation);
        EXPECT_EQ(tekst("txtAantalOefn"), "2");
        EXPECT_EQ(tekst("lblNiveau2"), g.niveau);
    }
}

TEST_F(Rijtjesvenster, TheAnswerBoxTakesFourDigitsAndEnterJudgesIt)
{
    open(5);
    klik("cmdStarten");
    EXPECT_TRUE(rijZichtbaar());
    EXPECT_FALSE(zichtbaar("cmdStarten"));
    EXPECT_EQ(program.focusedName(w), "txtAntwoord");
    program.boxes().forget();
    typ("txtAntwoord", "123456");
    EXPECT_EQ(tekst("txtAntwoord"), "1234");
    EXPECT_TRUE(program.boxes().shown().empty());
    program.as<platform::TextBox>(w, "txtAntwoord").clear();

    // Right, typed as the child types: into the box that has the focus.
    program.typeFocused(w, tekst("txtGetal4"));
    program.pressKey(w, Qt::Key_Return);
    EXPECT_EQ(tekst("lblJuist"), "1");
    EXPECT_EQ(tekst("lblControle"), "juist");
    EXPECT_EQ(program.foreColor(w, "lblControle"), donkergroen);
    EXPECT_EQ(tekst("lblNiveau"), "100%");
    EXPECT_EQ(tekst("txtAntwoord"), "");
    EXPECT_EQ(program.focusedName(w), "txtAntwoord");
    EXPECT_EQ(tekst("lblGetal4"), "?");
    EXPECT_EQ(tekst("txtAantalOefn"), "2");

    // Only the same text counts: an empty box and a leading zero are wrong,
    // and the message shows the whole row.
    for (bool leeg : {true, false}) {
        const QString fout = leeg ? QString() : "0" + tekst("txtGetal4");
        const QString rijtje = uitkomst();
        program.boxes().forget();
        typ("txtAntwoord", fout);
        enter("txtAntwoord");
        ASSERT_EQ(berichtenMet(foutTitel).size(), 1u);
        EXPECT_EQ(berichtenMet(foutTitel)[0], "Het juiste antwoord is : " + rijtje);
        EXPECT_EQ(tekst("lblControle"), "");
        EXPECT_TRUE(program.window(w)->control<platform::Picture>("imgControle").image().isNull());
    }
    EXPECT_EQ(tekst("lblFout"), "2");
    EXPECT_EQ(tekst("lblNiveau"), "33%");

    // With the settings open, Enter does nothing.
    klik("imgInstellen");
    EXPECT_FALSE(aan("txtAntwoord"));
    enter("txtAntwoord");
    EXPECT_EQ(tekst("txtAantalOefn"), "4");
    EXPECT_FALSE(program.timerRunning(w, "tmrTijd"));
}

TEST_F(Rijtjesvenster, EveryRowGetsTheFullFiveSecondsAndAnOpenMessageStopsThem)
{
    open(5);
    klik("cmdStarten");
    program.advance(3000);
    EXPECT_EQ(tekst("lblTijd"), "2");
    typ("txtAntwoord", tekst("txtGetal4"));
    enter("txtAntwoord");
    EXPECT_EQ(tekst("lblTijd"), "5");
    EXPECT_TRUE(program.timerRunning(w, "tmrTijd"));
    program.advance(4000);
    EXPECT_EQ(tekst("lblTijd"), "1");
    EXPECT_EQ(tekst("lblJuist"), "1");

    // A wrong answer whose message stays open for a long time: counted once,
    // no time-out behind it, while the cat goes on.
    bool katerLiep = false;
    program.boxes().whileOpen = [&](const platform::MessageRequest& r) {
        if (r.title != foutTitel)
            return;
        const std::vector<int> voor = katerZichtbaar();
        for (int t = 0; t < 12000; t += 100) {
            program.advance(100);
            katerLiep = katerLiep || katerZichtbaar() != voor;
        }
    };
    typ("txtAntwoord", QString::number(tekst("txtGetal4").toInt() + 1));
    enter("txtAntwoord");
    program.boxes().whileOpen = nullptr;
    EXPECT_EQ(tekst("lblFout"), "1");
    EXPECT_EQ(berichtenMet(foutTitel).size(), 1u);
    EXPECT_TRUE(katerLiep);
    EXPECT_EQ(tekst("lblTijd"), "5");
    EXPECT_TRUE(program.timerRunning(w, "tmrTijd"));
    EXPECT_EQ(tekst("lblNiveau"), "50%");

    // A right verdict stays under the next row until the time runs out on it.
    typ("txtAntwoord", tekst("txtGetal4"));
    enter("txtAntwoord");
    program.advance(4000);
    EXPECT_EQ(tekst("lblControle"), "juist");
    program.advance(1000);
    EXPECT_EQ(tekst("lblFout"), "2");
    EXPECT_EQ(tekst("lblControle"), "");
    EXPECT_EQ(tekst("lblNiveau"), "50%");
    EXPECT_EQ(tekst("txtAantalOefn"), "5");
    EXPECT_EQ(tekst("lblTijd"), "5");
}

TEST_F(Rijtjesvenster, VerderOverTheAnswerBoxEndsTheHelpPause)
{
    open(5);
    klik("cmdStarten");
    program.advance(1000);
    klik("imgHelp");
    EXPECT_FALSE(aan("txtAntwoord"));
    EXPECT_FALSE(zichtbaar("cmdVolgende"));
    // The middle of "Verder" lies over the answer box.
    const QRect verder = program.twips(w, "cmdPauze");
    EXPECT_TRUE(program.twips(w, "txtAntwoord").contains(verder.center()));
    klik("cmdPauze");
    EXPECT_FALSE(zichtbaar("cmdPauze"));
    EXPECT_TRUE(aan("txtAntwoord"));
    EXPECT_TRUE(zichtbaar("cmdVolgende") && aan("cmdVolgende"));
    EXPECT_EQ(program.focusedName(w), "txtAntwoord");
    EXPECT_TRUE(program.timerRunning(w, "tmrTijd"));
    EXPECT_EQ(tekst("lblTijd"), "4");
}

TEST_F(Rijtjesvenster, AWholeSeriesOfRowsThenOnlyOpnieuw)
{
    program.chance().seed(20240605);
    open(5);
    kies({"opt9", "opt2"});
    EXPECT_EQ(tekst("lblNiveau2"), "6");
    klik("cmdStarten");
    int stijgend = 0;
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(tekst("txtAantalOefn"), QString::number(k));
        EXPECT_EQ(tekst("lblGetal4"), "?");
        QList<int> getallen;
        for (const QString& t : uitkomst().split(" - "))
            getallen << t.toInt();
        ASSERT_EQ(getallen.size(), 5);
        const int s = getallen[1] - getallen[0];
        for (int i = 2; i < 5; ++i)
            EXPECT_EQ(getallen[i] - getallen[i - 1], s);
        EXPECT_NE(s, 0);
        EXPECT_LE(std::max(getallen[0], getallen[4]), 50);
        EXPECT_GE(std::min(getallen[0], getallen[4]), 0);
        EXPECT_EQ(tekst("txtUitkomst"), uitkomst());
        stijgend += s > 0;
        if (k == 7)
            program.advance(5000);
        else
            beantwoord(5, k != 3);
    }
    EXPECT_TRUE(stijgend > 0 && stijgend < 10);
    EXPECT_EQ(berichtenMet(eindeTitel).size(), 1u);
    EXPECT_EQ(tekst("lblJuist"), "8");
    EXPECT_EQ(tekst("lblFout"), "2");
    EXPECT_EQ(tekst("lblNiveau"), "80%");
    EXPECT_EQ(tekst("txtAantalOefn"), "10");
    EXPECT_EQ(tekst("txtStart"), "0");
    // The last row stays with its "?"; only "Opnieuw" can be used.
    EXPECT_TRUE(rijZichtbaar());
    EXPECT_EQ(tekst("lblGetal4"), "?");
    EXPECT_FALSE(aan("txtAntwoord"));
    EXPECT_FALSE(zichtbaar("cmdVolgende"));
    EXPECT_FALSE(zichtbaar("cmdStarten"));
    EXPECT_TRUE(zichtbaar("cmdOpnieuw") && aan("cmdOpnieuw"));
    EXPECT_EQ(tekst("lblControle"), "");
    EXPECT_FALSE(program.timerRunning(w, "tmrTijd"));
    program.advance(30000);
    EXPECT_EQ(tekst("lblFout"), "2");

    // "Sluiten" hides the row and offers both ways to a new series.
    kies({"opt1"});
    EXPECT_FALSE(rijZichtbaar());
    EXPECT_TRUE(zichtbaar("cmdStarten") && aan("cmdStarten"));
    EXPECT_TRUE(zichtbaar("cmdOpnieuw") && aan("cmdOpnieuw"));
    EXPECT_EQ(tekst("lblNiveau2"), "3");
    klik("cmdOpnieuw");
    EXPECT_TRUE(rijZichtbaar());
    EXPECT_TRUE(aan("txtAntwoord"));
    // The child types straight on, as after "Starten".
    EXPECT_EQ(program.focusedName(w), "txtAntwoord");
    EXPECT_EQ(tekst("txtAantalOefn"), "1");
    EXPECT_EQ(tekst("lblJuist"), "0");
    EXPECT_EQ(tekst("lblNiveau"), "0 %");
    EXPECT_LE(std::max(tekst("lblGetal1").toInt(), tekst("lblGetal5").toInt()), 20);
    EXPECT_TRUE(program.timerRunning(w, "tmrTijd"));
}

// Pictures to look at: the row on the board during a series, and the settings.
TEST_F(Rijtjesvenster, Screenshots)
{
    openMet({top(19, 20), stap(4, 19)});
    klik("cmdStarten");
    typ("txtAntwoord", "1");
    const QImage rij(program.screenshot(w, "rijtjes.png"));
    klik("imgInstellen");
    const QImage instellingen(program.screenshot(w, "rijtjes-instellingen.png"));

    // Both show the whole window; the second has the grey settings over it.
    ASSERT_FALSE(rij.isNull());
    ASSERT_EQ(instellingen.size(), rij.size());
    const QRect twips = program.twips(w, "fraInstellen");
    const QRect kader = platform::toPixels(twips.x(), twips.y(), twips.width(), twips.height());
    ASSERT_TRUE(QRect(QPoint(0, 0), rij.size()).contains(kader));
    const QPoint binnen(kader.center().x(), kader.bottom() - 4); // below the options
    // The style shades the frame's face a little: a light grey, not the exact colour.
    const QColor grijs = instellingen.pixelColor(binnen);
    EXPECT_TRUE(grijs.red() == grijs.green() && grijs.green() == grijs.blue() && grijs.red() >= 0xC0)
        << grijs.name().toStdString();
    EXPECT_NE(rij.pixelColor(binnen), grijs);
}
