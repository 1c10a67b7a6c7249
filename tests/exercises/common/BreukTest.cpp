// Exact fractions: the arithmetic the chain exercises judge by, and how a value is written.
#include "exercises/common/Breuk.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

using exercises::Breuk;
using exercises::Bewerking;
using exercises::bewerkingVan;
using exercises::reken;
using exercises::teken;
using exercises::tekstVan;

// Values are kept in lowest terms with the sign in the numerator, so 2/-4 equals -1/2 with
// denominator 2, and 7/3 times 3 is whole again.
TEST(Breuk, KeepsLowestTermsSoEqualValuesAreEqual)
{
    EXPECT_EQ(Breuk(2, -4), Breuk(-1, 2));
    EXPECT_EQ(Breuk(2, -4).noemer(), 2);
    EXPECT_EQ(Breuk(0, -5), Breuk(0));
    EXPECT_EQ(Breuk(1, 10) + Breuk(2, 10), Breuk(3, 10));
    EXPECT_EQ(Breuk(7) / 3 * 3, Breuk(7));
    EXPECT_EQ(Breuk(2) / 3 + 1, Breuk(5, 3));
    EXPECT_TRUE((Breuk(1) / 3 * 3).isGeheel());
    EXPECT_LT(Breuk(-1, 3), Breuk(0));
    EXPECT_LT(Breuk(1, 3), Breuk(1, 2));
    EXPECT_GT(Breuk(7, 2), Breuk(3));
    // A zero denominator and division by zero throw domain_error; overflow past long long throws
    // overflow_error.
    EXPECT_THROW(Breuk(1, 0), std::domain_error);
    EXPECT_THROW(Breuk(1) / Breuk(0), std::domain_error);
    EXPECT_THROW(Breuk(std::numeric_limits<long long>::max()) * 2, std::overflow_error);
}

TEST(Breuk, RekenDividesByZeroIntoNothing)
{
    // reken gives nothing only for division by zero; 7 : 2 stays exact as 7/2, and 0 : 3 is 0.
    const struct { Breuk l; Bewerking op; Breuk r; std::optional<Breuk> uit; } cases[] = {
        {7, Bewerking::Plus, 2, 9},
        {7, Bewerking::Min, 9, -2},
        {7, Bewerking::Maal, 2, 14},
        {7, Bewerking::Deel, 2, Breuk(7, 2)},
        {0, Bewerking::Deel, 3, 0},
        {7, Bewerking::Deel, 0, std::nullopt},
    };
    // The left operand's numerator and denominator name a failing case.
    for (const auto& c : cases)
        EXPECT_EQ(reken(c.l, c.op, c.r), c.uit) << c.l.teller() << '/' << c.l.noemer();
}

TEST(Breuk, WrittenAsTheProgramWritesNumbers)
{
    // Whole values show no decimal mark; others use the mark given and 15 significant digits, so
    // 7/3 gives 2.33333333333333 and -2/3 rounds to -0,666666666666667.
    const struct { Breuk waarde; const char* punt; const char* tekst; } cases[] = {
        {15, ".", "15"}, {-6, ",", "-6"}, {0, ".", "0"}, {59049, ",", "59049"},
        {Breuk(7, 2), ".", "3.5"}, {Breuk(7, 2), ",", "3,5"},
        {Breuk(7, 3), ".", "2.33333333333333"}, {Breuk(-2, 3), ",", "-0,666666666666667"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tekstVan(c.waarde, QString::fromLatin1(c.punt)), QString::fromLatin1(c.tekst));
    EXPECT_EQ(tekstVan(Breuk(12)), QStringLiteral("12"));
}

// The one way the signs are written: the option buttons and WISSELEN's
// buttons with "x", the chains and REEKSEN's boxes with "X"; each writing
// reads back only its own signs.
TEST(Bewerking, EachSignReadsBackInItsOwnWriting)
{
    // Both tables follow the order of exercises::bewerkingen.
    const char* const klein[] = {"+", "-", "x", ":"};
    const char* const groot[] = {"+", "-", "X", ":"};
    for (int i = 0; i < 4; ++i) {
        const Bewerking b = exercises::bewerkingen[i];
        EXPECT_EQ(teken(b), QString::fromLatin1(klein[i]));
        EXPECT_EQ(teken(b, u'X'), QString::fromLatin1(groot[i]));
        EXPECT_EQ(bewerkingVan(teken(b)), b);
        EXPECT_EQ(bewerkingVan(teken(b, u'X'), u'X'), b);
        EXPECT_EQ(int(b), i + 1) << "the values of the exercises' txtBewerking";
    }
    // A sign from the other writing, or an empty text, reads as nothing.
    EXPECT_EQ(bewerkingVan(QStringLiteral("X")), std::nullopt);
    EXPECT_EQ(bewerkingVan(QStringLiteral("x"), u'X'), std::nullopt);
    EXPECT_EQ(bewerkingVan(QString()), std::nullopt);
}
