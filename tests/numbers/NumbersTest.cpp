// Number/text conversions: each function checked against a table of cases.
#include "platform/numbers/Numbers.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <climits>
#include <cmath>
#include <limits>

using namespace platform;

namespace {
// These serve as inputs for the formatting and rounding tables.
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
}

TEST(Numbers, LeesGetalTakesLongestLeadingNumber)
{
    // Leading spaces and tabs are skipped, but a newline is not ("\n12" gives 0). Only "." is a
    // decimal sign ("3,5" gives 3), and no exponent is read ("1e3" gives 1). The sign must touch
    // the digits ("- 7" gives 0). Text without digits gives 0.
    const struct { const char* text; double expected; } cases[] = {
        {"", 0}, {"abc", 0}, {"   ", 0},
        {"42", 42}, {"  \t 42", 42}, {"3.5", 3.5}, {"3,5", 3}, {"3.5.7", 3.5},
        {"12abc", 12}, {"x12", 0}, {"\n12", 0},
        {"-7", -7}, {"+7", 7}, {"- 7", 0}, {"-", 0}, {"+", 0}, {"--7", 0}, {"7-", 7},
        {".5", 0.5}, {"-.5", -0.5}, {"5.", 5}, {".", 0}, {"-.", 0}, {".x", 0},
        {"1e3", 1}, {"2E5", 2}, {"007", 7}, {"12 34", 12},
        {"-0", 0}, {"-0.000", 0},
        {"99999999999999999999999", 1e23},
        {"0.1", 0.1},
    };
    for (const auto& c : cases) {
        const double got = leesGetal(QString::fromUtf8(c.text));
        EXPECT_EQ(got, c.expected) << '"' << c.text << '"';
        // No input may come out as negative zero, so "-0" and "-0.000" must give +0.
        EXPECT_FALSE(std::signbit(got) && got == 0) << '"' << c.text << "\" gave -0";
    }

    // Beyond the double range: still the largest finite value, never inf or 0.
    const QString huge = QString(400, u'9');
    EXPECT_EQ(leesGetal(huge), std::numeric_limits<double>::max());
    EXPECT_EQ(leesGetal(QStringLiteral("-") + huge + QStringLiteral(".5")), -std::numeric_limits<double>::max());
    EXPECT_EQ(leesGetal(QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("1")), 0.0);
}

TEST(Numbers, LeesGetalStriktNeedsTheWholeText)
{
    // The whole text must be one number. Spaces and tabs around it are allowed, but a trailing
    // newline ("7\n") is not. Anything else gives nullopt.
    const struct { const char* text; std::optional<double> expected; } cases[] = {
        {"", std::nullopt}, {"  ", std::nullopt}, {"abc", std::nullopt},
        {"42", 42}, {" \t42\t ", 42}, {"-7", -7}, {"+7", 7}, {".5", 0.5}, {"5.", 5},
        {"-0", 0},
        {"3,5", std::nullopt}, {"12abc", std::nullopt}, {"1e3", std::nullopt},
        {"- 7", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt},
        {"1 2", std::nullopt}, {"3.5.7", std::nullopt}, {"7\n", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = leesGetalStrikt(QString::fromUtf8(c.text));
        EXPECT_EQ(got, c.expected) << '"' << c.text << '"';
        // The sign of zero is checked only when a number was read.
        if (got) {
            EXPECT_FALSE(std::signbit(*got) && *got == 0) << '"' << c.text << "\" gave -0";
        }
    }
}

TEST(Numbers, TekstVanIntegerWritesPlainDigits)
{
    // The extremes of long long are written in full, with no group separators.
    const struct { long long value; const char* expected; } cases[] = {
        {0, "0"}, {7, "7"}, {-3, "-3"}, {1234567, "1234567"},
        {LLONG_MAX, "9223372036854775807"}, {LLONG_MIN, "-9223372036854775808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tekstVan(c.value), QString::fromLatin1(c.expected)) << c.value;
}

TEST(Numbers, TekstVanDoubleWritesShortestForm)
{
    // At most 15 significant digits are kept, so 7/3 gives "2.33333333333333" and 0.1 + 0.2 gives
    // "0.3". Below 0.0001 the exponent form appears with a sign and at least two digits ("1E-05").
    // 1e15 is written in full, but 1e15 + 0.5 becomes "1E+15". The point argument also replaces
    // the decimal sign in exponent form ("-1,5E-07").
    const struct { double value; const char* point; const char* expected; } cases[] = {
        {7.0, ".", "7"}, {-3.0, ".", "-3"}, {0.0, ".", "0"}, {-0.0, ".", "0"},
        {1e15, ".", "1000000000000000"}, {-1e15, ".", "-1000000000000000"},
        {123456789012345.0, ".", "123456789012345"},
        {7.0 / 3.0, ".", "2.33333333333333"}, {-7.0 / 3.0, ".", "-2.33333333333333"},
        {0.1 + 0.2, ".", "0.3"}, {1.0 / 3.0 * 3.0, ".", "1"}, {0.5, ".", "0.5"},
        {2.9999999999999996, ".", "3"}, {1234567.25, ".", "1234567.25"},
        {0.0001, ".", "0.0001"}, {0.00001, ".", "1E-05"}, {1e-20, ".", "1E-20"},
        {-1.5e-7, ".", "-1.5E-07"},
        {1e20, ".", "1E+20"}, {-1e20, ".", "-1E+20"}, {1e100, ".", "1E+100"},
        {1e15 + 0.5, ".", "1E+15"}, {1.2345e20, ".", "1.2345E+20"},
        {3.5, ",", "3,5"}, {-1.5e-7, ",", "-1,5E-07"}, {1234567.25, ",", "1234567,25"},
        {notANumber, ".", "geen getal"}, {infinity, ".", "oneindig"}, {-infinity, ".", "-oneindig"},
    };
    // The one-argument form must match the two-argument form given the system locale's decimal
    // point.
    const QString systemPoint = QLocale::system().decimalPoint();
    for (const auto& c : cases) {
        EXPECT_EQ(tekstVan(c.value, QString::fromLatin1(c.point)), QString::fromLatin1(c.expected))
            << c.value;
        // The one-argument form is the user's locale's decimal sign.
        EXPECT_EQ(tekstVan(c.value), tekstVan(c.value, systemPoint)) << c.value;
    }
}

TEST(Numbers, NaarIntegerRoundsHalvesToEvenWithin16Bits)
{
    // Halves round to even: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The range check is made
    // after rounding, so 32767.5 (which rounds to 32768) is refused. -32768.5 rounds to -32768 and
    // is kept, while -32768.6 rounds to -32769 and is refused. NaN and both infinities give
    // nullopt.
    const struct { double value; std::optional<std::int16_t> expected; } cases[] = {
        {0.0, 0}, {-0.0, 0}, {2.4, 2}, {2.6, 3}, {-2.6, -3},
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {0.49999999999999994, 0}, {-0.49999999999999994, 0},
        {32767.0, 32767}, {32767.4, 32767}, {32767.5, std::nullopt}, {32768.0, std::nullopt},
        {-32768.0, -32768}, {-32768.5, -32768}, {-32768.6, std::nullopt},
        {-32769.0, std::nullopt}, {1e300, std::nullopt}, {-1e300, std::nullopt},
        {notANumber, std::nullopt}, {infinity, std::nullopt}, {-infinity, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(naarInteger(c.value), c.expected) << c.value;
}
