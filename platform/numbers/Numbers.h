#pragma once
// Numbers read from and written to text, the way the program's controls hold them.
#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

// Lenient: leading blanks skipped, then the longest leading part that forms a
// decimal number (optional sign, digits, optional point and digits; the point
// is the only decimal sign) is taken; text without one reads as 0.
// Never throws or overflows: a huge number reads as a large value.
//
// Grammar of a number, shared with leesGetalStrikt:
//   blanks  = space or tab
//   number  = [+|-] ( digits [ "." [digits] ] | "." digits )
// so "5." is 5, ".5" is 0.5, "-" alone is no number, the sign must touch the
// digits ("- 5" is no number) and there is no exponent ("1e3" reads as 1).
// Only ASCII digits count. A value beyond the double range reads as the
// largest double of that sign; a result of -0 reads as 0.
double leesGetal(const QString& text);

// Strict: the whole text (blanks around it allowed) must be a number.
// Empty or blank text is no number.
std::optional<double> leesGetalStrikt(const QString& text);

// An integer as its decimal digits, minus sign when negative, no blank.
QString tekstVan(long long value);
// A number: integers as above, fractions in their shortest decimal form of at
// most 15 significant digits with the locale's decimal sign; never "-0".
//
// Whole numbers within +-1e15 are written as integers ("7", "-3").
// Others are rounded to 15 significant digits; when the decimal exponent of
// that is below -4 or at least 15 the E form is used, with a signed exponent
// of at least two digits: "1E+20", "-1.5E-07", "1E+100".
// No group separators. Not-a-number writes as "geen getal", infinities as
// "oneindig" and "-oneindig".
QString tekstVan(double value);
// The same with an explicit decimal sign; tekstVan(double) passes
// QLocale::system().decimalPoint().
QString tekstVan(double value, const QString& decimalPoint);

// Rounds to the nearest whole number, halves to even; nullopt when the result
// does not fit in 16 bits (or the value is not a number).
std::optional<std::int16_t> naarInteger(double value);

} // namespace platform
