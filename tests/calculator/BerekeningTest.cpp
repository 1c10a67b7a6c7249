// The calculators' arithmetic: strictly left to right, the display, the
// operation label, the font rule and which keys can be pressed.
#include "calculator/Berekening.h"
#include "tests/support/Harness.h"

#include "platform/numbers/Numbers.h"

#include <QLocale>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <vector>

using calculator::Berekening;
using calculator::Bewerking;
using calculator::Toetsen;
using Getallen = Berekening::Getallen;

namespace {

// Presses keys written as in "12 + 3 =": each digit is one key, "W" is
// "Wissen". Pressing a key that cannot be pressed fails the test.
void druk(Berekening& b, const QString& toetsen)
{
    // Splits the keys on spaces. An ASSERT that fails here returns from druk only, so the caller's
    // checks still run on whatever state the keys left.
    for (const QString& woord : toetsen.split(u' ', Qt::SkipEmptyParts)) {
        const QString ops = QStringLiteral("+-x:");
        if (woord == u"=") {
            ASSERT_TRUE(b.toetsen().uitkomst) << "\"=\" pressed while disabled in " << toetsen.toStdString();
            b.uitkomst();
        } else if (woord == u"W") {
            b.wissen();
        } else if (woord.size() == 1 && ops.contains(woord)) {
            ASSERT_TRUE(b.toetsen().bewerkingen) << "operation pressed while disabled in " << toetsen.toStdString();
            // The position in "+-x:" is the Bewerking value: 0 for +, 1 for -, 2 for x and 3 for
            // :.
            b.bewerking(Bewerking(ops.indexOf(woord)));
        } else {
            for (QChar c : woord) {
                ASSERT_TRUE(c.isDigit());
                ASSERT_TRUE(b.toetsen().cijfers) << "digit pressed while disabled in " << toetsen.toStdString();
                b.cijfer(c.digitValue());
            }
        }
    }
}

// Puts the system locale's decimal separator in place of '.', so the expected displays hold under
// any locale.
QString komma(const char* getal) { return QString::fromLatin1(getal).replace(u'.', QLocale::system().decimalPoint()); }

struct Geval {
    Getallen getallen;
    QString toetsen;
    QString display;
    QString teken; // the operation label
};

} // namespace

TEST(Berekening, KeySequencesFromLeftToRight)
{
    const QString veertigNegens(40, u'9');
    const QString vierhonderdNegens(400, u'9');
    const Getallen een = Getallen::EenCijfer, meer = Getallen::Onbeperkt;
    // Each case gives the keys, the display afterwards and the operation label afterwards; the
    // label is "=" before any key and empty after a result. Chains go strictly left to right, so 2
    // + 3 x 4 is (2 + 3) x 4 = 20. "7 + 3 = + 2 =" gives 2 because a result starts a fresh chain
    // whose first number, never typed, counts as 0. Typed text shows as typed ("007") until "="
    // reads it as a number.
    const Geval gevallen[] = {
        {meer, "", "0", "="},
        {meer, "2 + 3 x 4 =", "20", ""},
        {een, "2 + 3 x 4 =", "20", ""},
        {meer, "2 + 3 x", "5", "x"},
        {meer, "2 +", "2", "+"},
        {meer, "8 - 5 x 2 =", "6", ""},
        {meer, "9 : 3 - 1 =", "2", ""},
        {meer, "5 - 5 x", "0", "x"},
        {meer, "5 - 5 x 3 + 2 =", "2", ""},
        {meer, "7 : 2 x", komma("3.5"), "x"},
        {meer, "7 : 2 x 2 =", "7", ""},
        {meer, "7 : 3 =", komma("2.33333333333333"), ""},
        {meer, "6 : 0 =", "0", ""},
        {meer, "6 : 0 + 4 =", "4", ""},
        {meer, "6 : =", "0", ""},
        {meer, "7 + 3 =", "10", ""},
        {meer, "7 + 3 = + 2 =", "2", ""},
        {meer, "7 + 3 = + 2", "2", "+"},
        {meer, "7 + 3 = 4", "4", ""},
        {meer, "7 + 3 = 45 + 5 =", "50", ""},
        {meer, "5 =", "5", ""},
        {meer, "=", "0", ""},
        {meer, "0 0 7", "007", "="},
        {meer, "0 0 7 +", "007", "+"},
        {meer, "0 0 7 =", "7", ""},
        {meer, "9 x 9 x 9 x 9 =", "6561", ""},
        {meer, "9 x 9 x 9 x 9 x", "6561", "x"},
        {meer, "1234567 x 1000 =", "1234567000", ""},
        {meer, "5 - 9 =", "-4", ""},
        {meer, "0 - 5 x 0 =", "0", ""},  // -0
        {meer, "0 - 5 : 7 x 0 =", "0", ""},
        {meer, "9999999999999999 x 10 =", "1E+17", ""},
        {meer, "3 + 4 W", "0", ""},
        {meer, "3 + W 2 =", "2", ""},
        {meer, "3 + 4 = W", "0", ""},
        // Overflow is 0, as a division by zero is.
        {meer, veertigNegens + " x " + veertigNegens + " x " + veertigNegens + " x " + veertigNegens + " x "
                   + veertigNegens + " x " + veertigNegens + " x " + veertigNegens + " x " + veertigNegens + " =",
         "0", ""},
        {meer, vierhonderdNegens + " x 2 =", "0", ""},
        {meer, vierhonderdNegens + " - " + vierhonderdNegens + " x 2 + 1 =", "1", ""},
    };
    // SCOPED_TRACE names only the first 60 keys of a failing case, since the long runs of nines
    // would swamp the output.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.toetsen.left(60).toStdString());
        Berekening b(g.getallen);
        druk(b, g.toetsen);
        EXPECT_EQ(b.display(), g.display);
        EXPECT_EQ(b.bewerkingTeken(), g.teken);
    }
}

TEST(Berekening, WhichKeysCanBePressedAfterEachKind)
{
    struct Stand {
        Getallen getallen;
        const char* toetsen;
        Toetsen verwacht; // digits, operations, "="
    };
    const Getallen een = Getallen::EenCijfer, meer = Getallen::Onbeperkt;
    // After one digit, EenCijfer disables digits and Onbeperkt does not. After an operation, only
    // operations are disabled; after "=", only "=" is.
    const Stand standen[] = {
        {een, "", {true, true, true}},       {meer, "", {true, true, true}},
        {een, "4", {false, true, true}},     {meer, "4", {true, true, true}},
        {meer, "44", {true, true, true}},    {een, "4 +", {true, false, true}},
        {meer, "4 +", {true, false, true}},  {een, "4 + 5", {false, true, true}},
        {een, "4 + 5 =", {true, true, false}}, {meer, "=", {true, true, false}},
        {een, "4 = W", {true, true, false}}, // "Wissen" leaves "=" as it was
        {een, "4 W", {true, true, true}},    {meer, "4 + W", {true, true, true}},
        {een, "4 = 3", {false, true, true}}, {een, "4 = +", {true, false, true}},
    };
    for (const Stand& s : standen) {
        SCOPED_TRACE(s.toetsen);
        Berekening b(s.getallen);
        druk(b, s.toetsen);
        EXPECT_EQ(b.toetsen().cijfers, s.verwacht.cijfers);
        EXPECT_EQ(b.toetsen().bewerkingen, s.verwacht.bewerkingen);
        EXPECT_EQ(b.toetsen().uitkomst, s.verwacht.uitkomst);
    }
}

TEST(Berekening, MoreThanTenTypedCharactersShrinkTheDisplayUntilTheNextDigit)
{
    // displayPunten is 24 while the number being typed has at most ten characters, and 18 beyond
    // that.
    Berekening b(Getallen::Onbeperkt);
    druk(b, "1234567890");
    EXPECT_EQ(b.displayPunten(), 24);
    druk(b, "1");
    EXPECT_EQ(b.displayPunten(), 18);
    EXPECT_EQ(b.display(), "12345678901");
    druk(b, "+ 1 =");
    EXPECT_EQ(b.displayPunten(), 24) << "the 1 after + is a new number";

    // Eleven zeros make the typed number long again, hence 18, even though "=" then shows "0".
    druk(b, "00000000000 =");
    EXPECT_EQ(b.display(), "0");
    EXPECT_EQ(b.displayPunten(), 18) << "a result keeps the size";
    druk(b, "W");
    EXPECT_EQ(b.displayPunten(), 18) << "Wissen keeps the size";
    druk(b, "5");
    EXPECT_EQ(b.displayPunten(), 24);
}

namespace {

// A second way to the same answers: keeps the chain of numbers and
// operations since the last "=" or "Wissen" and works it out afresh.
class Referentie {
public:
    // Mirrors Berekening's key methods and public state, so the random test can compare the two
    // after every key.
    explicit Referentie(Getallen getallen) : eenCijfer_(getallen == Getallen::EenCijfer) {}

    void cijfer(int d)
    {
        // tikt_ is true while a number is being typed; the first digit after an operation, "=" or
        // Wissen opens a new number.
        if (!tikt_) {
            getallen_.push_back(QString());
            tikt_ = true;
        }
        getallen_.back() += QChar(u'0' + d);
        display = getallen_.back();
        punten = getallen_.back().size() > 10 ? 18 : 24;
        toetsen = {!eenCijfer_, true, true};
    }
    void bewerking(int k)
    {
        // An operation with no number typed before it, as at the start or straight after "=", adds
        // an empty number that counts as 0.
        if (!tikt_)
            getallen_.push_back(QString());
        tikt_ = false;
        bewerkingen_.push_back(k);
        // From the second operation on, the display shows the chain up to but not including the
        // new operation: "2 + 3 x" works out 2 + 3 = 5.
        if (bewerkingen_.size() > 1)
            display = platform::tekstVan(uitrekenen(bewerkingen_.size() - 1));
        teken = QString(QStringLiteral("+-x:").at(k));
        toetsen = {true, false, true};
    }
    void uitkomst()
    {
        // The same holds for "=" pressed right after an operation: "6 : =" works out 6 : 0, which
        // gives 0.
        if (!tikt_)
            getallen_.push_back(QString());
        display = platform::tekstVan(uitrekenen(bewerkingen_.size()));
        getallen_.clear();
        bewerkingen_.clear();
        tikt_ = false;
        teken.clear();
        toetsen = {true, true, false};
    }
    void wissen()
    {
        getallen_.clear();
        bewerkingen_.clear();
        tikt_ = false;
        display = "0";
        teken.clear();
        // uitkomst is left as it was, which matches the "4 = W" case.
        toetsen.cijfers = toetsen.bewerkingen = true;
    }

    QString display = "0";
    QString teken = "=";
    double punten = 24;
    Toetsen toetsen;

private:
    // The first number combined with the next ones by the first `stappen` operations.
    double uitrekenen(size_t stappen) const
    {
        double r = waarde(0);
        for (size_t i = 0; i < stappen; ++i) {
            const double b = waarde(i + 1);
            switch (bewerkingen_[i]) {
            case 0: r += b; break;
            case 1: r -= b; break;
            case 2: r *= b; break;
            // Division by zero gives 0, as does any overflow caught below, and later steps go on
            // from that 0.
            default: r = b == 0 ? 0 : r / b; break;
            }
            if (!std::isfinite(r))
                r = 0;
        }
        // Because -0 == 0 holds, a negative zero such as 0 - 5 x 0 comes back as +0 and never
        // shows as "-0".
        return r == 0 ? 0 : r;
    }
    // Numbers not yet added to the list count as 0.
    double waarde(size_t i) const { return qsizetype(i) < getallen_.size() ? platform::leesGetal(getallen_[i]) : 0; }

    bool eenCijfer_;
    QStringList getallen_;
    std::vector<int> bewerkingen_;
    bool tikt_ = false;
};

} // namespace

TEST(Berekening, RandomKeysAgreeWithAChainWorkedOutAfresh)
{
    // The fixed seed makes a failure repeat on every run.
    std::mt19937 kans(20240601);
    for (Getallen getallen : {Getallen::EenCijfer, Getallen::Onbeperkt}) {
        for (int reeks = 0; reeks < 3000; ++reeks) {
            Berekening b(getallen);
            Referentie r(getallen);
            QString gedrukt;
            // Each sequence has 1 to 40 keys.
            const int lengte = 1 + int(kans() % 40);
            for (int i = 0; i < lengte; ++i) {
                // Mostly digits, so that long numbers and overflow come up too.
                std::vector<char> mogelijk;
                // Among the enabled keys, digits are weighted 6, operations 3 and "=" 1; Wissen,
                // always allowed, is weighted 1.
                if (b.toetsen().cijfers)
                    mogelijk.insert(mogelijk.end(), 6, 'd');
                if (b.toetsen().bewerkingen)
                    mogelijk.insert(mogelijk.end(), 3, 'o');
                if (b.toetsen().uitkomst)
                    mogelijk.push_back('=');
                mogelijk.push_back('W');
                switch (mogelijk[kans() % mogelijk.size()]) {
                case 'd': {
                    const int d = int(kans() % 10);
                    b.cijfer(d);
                    r.cijfer(d);
                    gedrukt += QString::number(d);
                    break;
                }
                case 'o': {
                    const int k = int(kans() % 4);
                    b.bewerking(Bewerking(k));
                    r.bewerking(k);
                    gedrukt += QStringLiteral(" %1 ").arg(QStringLiteral("+-x:").at(k));
                    break;
                }
                case '=':
                    b.uitkomst();
                    r.uitkomst();
                    gedrukt += QStringLiteral(" = ");
                    break;
                default:
                    b.wissen();
                    r.wissen();
                    gedrukt += QStringLiteral(" W ");
                    break;
                }
                // Checked after every key; gedrukt lists the keys so far, so a failure can be
                // reproduced.
                ASSERT_EQ(b.display(), r.display) << gedrukt.toStdString();
                ASSERT_EQ(b.bewerkingTeken(), r.teken) << gedrukt.toStdString();
                ASSERT_EQ(b.displayPunten(), r.punten) << gedrukt.toStdString();
                ASSERT_TRUE(b.toetsen() == r.toetsen) << gedrukt.toStdString();
                for (const char* nooit : {"inf", "nan", "oneindig", "geen getal"})
                    ASSERT_FALSE(b.display().contains(QLatin1String(nooit), Qt::CaseInsensitive)) << gedrukt.toStdString();
                ASSERT_FALSE(b.display() == u"-0") << gedrukt.toStdString();
            }
        }
    }
}
