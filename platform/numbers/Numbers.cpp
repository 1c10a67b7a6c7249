#include "platform/numbers/Numbers.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace platform {
namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

struct Scan {
    qsizetype end = 0;   // one past the number; equals start when none
    bool found = false;
};

// Matches the longest number starting at `start`.
Scan scanNumber(const QString& text, qsizetype start)
{
    const qsizetype n = text.size();
    qsizetype i = start;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype intDigits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++intDigits;
    }
    qsizetype fracDigits = 0;
    if (i < n && text[i] == u'.') {
        qsizetype j = i + 1;
        while (j < n && isDigit(text[j])) {
            ++j;
            ++fracDigits;
        }
        // A lone point only belongs to the number when digits came before it.
        if (intDigits > 0 || fracDigits > 0)
            i = j;
    }
    if (intDigits == 0 && fracDigits == 0)
        return {start, false};
    return {i, true};
}

// Converts a matched number. from_chars ignores the C library locale, which
// Qt sets from the environment, so a Dutch locale cannot turn "." into ",".
double convert(const QString& text, qsizetype start, qsizetype end)
{
    std::string s;
    s.reserve(std::size_t(end - start));
    bool negative = false;
    bool hasNonZeroInteger = false;
    bool inFraction = false;
    for (qsizetype i = start; i < end; ++i) {
        const char c = char(text[i].unicode());
        if (c == '-') {
            negative = true;
            continue;
        }
        if (c == '+')
            continue;  // from_chars takes no plus sign
        if (c == '.')
            inFraction = true;
        else if (!inFraction && c != '0')
            hasNonZeroInteger = true;
        s.push_back(c);
    }
    double value = 0.0;
    const auto [ptr, ec] =
        std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range)
        value = hasNonZeroInteger ? std::numeric_limits<double>::max() : 0.0;
    else if (ec != std::errc() || ptr != s.data() + s.size())
        value = 0.0;  // cannot happen for text the scanner accepted
    if (value == 0.0)
        return 0.0;  // never -0
    return negative ? -value : value;
}

qsizetype skipBlanks(const QString& text, qsizetype i)
{
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i;
}

} // namespace

double leesGetal(const QString& text)
{
    const qsizetype start = skipBlanks(text, 0);
    const Scan scan = scanNumber(text, start);
    return scan.found ? convert(text, start, scan.end) : 0.0;
}

std::optional<double> leesGetalStrikt(const QString& text)
{
    const qsizetype start = skipBlanks(text, 0);
    const Scan scan = scanNumber(text, start);
    if (!scan.found || skipBlanks(text, scan.end) != text.size())
        return std::nullopt;
    return convert(text, start, scan.end);
}

QString tekstVan(long long value)
{
    return QString::number(value);
}

QString tekstVan(double value)
{
    return tekstVan(value, QLocale::system().decimalPoint());
}

QString tekstVan(double value, const QString& decimalPoint)
{
    if (std::isnan(value))
        return QStringLiteral("geen getal");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("oneindig") : QStringLiteral("-oneindig");
    // Whole numbers up to 1e15 have at most 16 digits and fit a long long
    // exactly; the cast is safe inside that range.
    if (std::trunc(value) == value && std::fabs(value) <= 1e15)
        return tekstVan(static_cast<long long>(value));

    // General format with 15 significant digits: trailing zeros dropped,
    // exponent form below 1e-4 and from 1e15, exactly like printf's %.15g.
    // Fifteen digits always round-trip a decimal, so this is also the
    // shortest form that rounds to the same 15 digits (0.1 + 0.2 gives 0.3).
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    QString out;
    out.reserve(int(res.ptr - buf));
    for (const char* p = buf; p != res.ptr; ++p) {
        if (*p == '.')
            out += decimalPoint;
        else if (*p == 'e')
            out += u'E';
        else
            out += QLatin1Char(*p);
    }
    return out;
}

std::optional<std::int16_t> naarInteger(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Done by hand so the result does not depend on the floating-point
    // rounding mode. Halves-to-even is symmetric, so work on the magnitude:
    // for a non-negative double, m - floor(m) is exact.
    const double m = std::fabs(value);
    const double below = std::floor(m);
    const double rest = m - below;
    double rounded = below;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1.0;
    if (value < 0)
        rounded = -rounded;
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

} // namespace platform
