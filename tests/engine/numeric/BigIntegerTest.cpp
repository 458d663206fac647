/*
 * Checks BigInteger as an integer without a fixed size: construction, arithmetic, comparison,
 * hashing, conversion and three kinds of parsing. Results are mostly compared as decimal text,
 * since the values exceed the built-in types. The parsers differ in what they allow: Parse takes a
 * plain signed number, ParseWithExponent adds commas, a trailing sign and an exponent, and
 * ParseWithPointAndExponent also takes a decimal point. Failures are told apart by type:
 * FormatError for bad text, OverflowError for what is too large, DivideByZeroError for a zero
 * divisor.
 */
#include "engine/numeric/BigInteger.hpp"

#include "engine/numeric/NumericErrors.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <limits>
#include <unordered_set>

namespace {

using Engine::BigInteger;

TEST(BigInteger, ConstructsFromIntegersTextAndParts) {
    EXPECT_EQ(BigInteger(-42).ToString(), "-42");
    EXPECT_EQ(BigInteger(std::numeric_limits<std::int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_EQ(BigInteger::Parse("  -123456789012345678901234567890 ").ToString(), "-123456789012345678901234567890");
    // The parts are 32-bit words from lowest to highest, so three full words give 2^96 - 1.
    EXPECT_EQ(BigInteger::FromParts(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, false).ToString(),
              "79228162514264337593543950335");
    // One in the middle word counts 2^32, so this is 4294967296 + 5, made negative by the flag.
    EXPECT_EQ(BigInteger::FromParts(5, 1, 0, true).ToString(), "-4294967301");
    EXPECT_EQ(BigInteger::Pow10(0), BigInteger(1));
    EXPECT_EQ(BigInteger::Pow10(25).ToString(), "1" + std::string(25, '0'));
}

TEST(BigInteger, ArithmeticTruncatesTowardZero) {
    const BigInteger seven(7);
    const BigInteger two(2);
    EXPECT_EQ(seven + two, BigInteger(9));
    EXPECT_EQ(seven - two * seven, BigInteger(-7));
    // Quotient and remainder must fit together: -3 * 2 + -1 is -7. The remainder takes the sign of
    // the dividend, so 7 % -2 below is 1.
    EXPECT_EQ(BigInteger(-7) / two, BigInteger(-3));
    EXPECT_EQ(BigInteger(-7) % two, BigInteger(-1));
    EXPECT_EQ(seven % BigInteger(-2), BigInteger(1));
    EXPECT_THROW(seven / BigInteger(0), Engine::DivideByZeroError);
    EXPECT_THROW(seven % BigInteger(0), Engine::DivideByZeroError);
    EXPECT_TRUE(BigInteger(1230).IsDivisibleBy(BigInteger(10)));
    EXPECT_FALSE(BigInteger(1231).IsDivisibleBy(10UL));
    EXPECT_EQ(BigInteger(-123456).DivideByPow10(3), BigInteger(-123));
    EXPECT_EQ(BigInteger(-12).MultiplyByPow10(30).DivideByPow10(29), BigInteger(-120));
}

TEST(BigInteger, ComparesHashesAndTellsSign) {
    EXPECT_LT(BigInteger(-5), BigInteger(3));
    EXPECT_GT(BigInteger::Pow10(30), BigInteger::Pow10(29));
    EXPECT_EQ(BigInteger::Parse("1000"), BigInteger(1000));
    // Equal numbers must hash alike however they were made, here by parsing and by subtraction, or
    // unordered containers would miss them.
    EXPECT_EQ(std::hash<BigInteger>{}(BigInteger::Parse("99999999999999999999")),
              std::hash<BigInteger>{}(BigInteger::Pow10(20) - BigInteger(1)));
    EXPECT_NE(std::hash<BigInteger>{}(BigInteger(5)), std::hash<BigInteger>{}(BigInteger(-5)));
    EXPECT_EQ(BigInteger(-3).Sign(), -1);
    EXPECT_EQ(BigInteger(0).Sign(), 0);
    EXPECT_TRUE(BigInteger().IsZero());
    // Zero counts as one digit, matching its text "0", and a minus sign is not counted.
    EXPECT_EQ(BigInteger(0).DigitCount(), 1u);
    EXPECT_EQ(BigInteger(999).DigitCount(), 3u);
    EXPECT_EQ(BigInteger(-1000).DigitCount(), 4u);
}

TEST(BigInteger, ConvertsToNearestDoubleAndFloat) {
    EXPECT_EQ(BigInteger(-7).ToDouble(), -7.0);
    // 2^53 + 1 lies halfway; 2^53 + 3 rounds up to 2^53 + 4.
    EXPECT_EQ(BigInteger::Parse("9007199254740995").ToDouble(), 9007199254740996.0);
    // Too large for a double becomes infinity, whereas ToInt64 below throws.
    EXPECT_EQ(BigInteger::Pow10(400).ToDouble(), std::numeric_limits<double>::infinity());
    // 2^24 + 1 lies halfway between two floats and goes to the even one, 2^24.
    EXPECT_EQ(BigInteger::Parse("16777217").ToFloat(), 16777216.0f);
    EXPECT_EQ(BigInteger::Pow10(20).ToFloat(), 1e20f);
    EXPECT_THROW(BigInteger::Pow10(19).ToInt64(), Engine::OverflowError);
    EXPECT_EQ(BigInteger(-9).ToInt64(), -9);
}

// One input with the result expected of it: the number read is value times ten to the power of
// exponent.
struct ExponentCase {
    const char* text;
    const char* value;
    std::int64_t exponent;
};

// Readable cases in failure messages (the default prints raw bytes, pointers included).
void PrintTo(const ExponentCase& c, std::ostream* os) { *os << c.text; }

class BigIntegerExponentParse : public testing::TestWithParam<ExponentCase> {};

TEST_P(BigIntegerExponentParse, ReadsValueAndExponent) {
    const auto [value, exponent] = BigInteger::ParseWithExponent(GetParam().text);
    EXPECT_EQ(value.ToString(), GetParam().value);
    EXPECT_EQ(exponent, GetParam().exponent);
}

// A positive exponent is multiplied into the value and reported as 0, while a negative one is
// handed back: 15E+20 becomes 15 followed by twenty zeros, but 16E-05 stays 16 with -5. After the
// first digit, commas are skipped wherever they stand. Zero accepts a huge exponent because it
// needs no further digits.
INSTANTIATE_TEST_SUITE_P(Texts, BigIntegerExponentParse,
                         testing::Values(ExponentCase{"16E-05", "16", -5},
                                         ExponentCase{"15E+20", "1500000000000000000000", 0},
                                         ExponentCase{" \t42\n", "42", 0}, ExponentCase{"42-", "-42", 0},
                                         ExponentCase{"+42", "42", 0}, ExponentCase{"1,000,000", "1000000", 0},
                                         ExponentCase{"1,,0,", "10", 0}, ExponentCase{"12e3 -", "-12000", 0},
                                         ExponentCase{"0E+99999999999", "0", 0}, ExponentCase{"-0", "0", 0},
                                         ExponentCase{"007e-2", "7", -2}));

class BigIntegerMalformedText : public testing::TestWithParam<const char*> {};

TEST_P(BigIntegerMalformedText, IsAFormatError) {
    EXPECT_THROW(BigInteger::ParseWithExponent(GetParam()), Engine::FormatError);
}

// A leading sign must touch its digits, so "- 1" fails, although a trailing sign may follow a
// space. A comma needs a digit before it, and two signs are refused.
INSTANTIATE_TEST_SUITE_P(Texts, BigIntegerMalformedText,
                         testing::Values("", " ", "-", "--1", "-1-", "(1)", ",1", "1E", "1e+", "1.5", "- 1", "1 2",
                                         "0x10", "1E5.", "\xef\xbc\x91", "1_000"));

TEST(BigInteger, RefusesExponentsNeedingThousandsOfDigits) {
    EXPECT_THROW(BigInteger::ParseWithExponent("1E5000"), Engine::OverflowError);
    // This exponent does not even fit 64 bits, yet it counts as an overflow and not as malformed
    // text.
    EXPECT_THROW(BigInteger::ParseWithExponent("1E-99999999999999999999"), Engine::OverflowError);
    // A one followed by 4095 zeros, hence 4096 digits.
    EXPECT_EQ(BigInteger::ParseWithExponent("1E4095").value.DigitCount(), 4096u);
}

TEST(BigInteger, PointBeforeTheExponentLowersIt) {
    const auto [value, exponent] = BigInteger::ParseWithPointAndExponent(" 1,234.50E-05 ");
    EXPECT_EQ(value, BigInteger(123450));
    // The two digits after the point lower the written exponent: -5 - 2 = -7.
    EXPECT_EQ(exponent, -7);
    // 1.5 is 15 with exponent -1; adding 3 leaves 2, and 15 * 100 is 1500.
    EXPECT_EQ(BigInteger::ParseWithPointAndExponent("1.5E+3").value, BigInteger(1500));
    // Commas are allowed before the point, as in the first case, but not after it.
    EXPECT_THROW(BigInteger::ParseWithPointAndExponent("1.5,000"), Engine::FormatError);
    EXPECT_THROW(BigInteger::ParseWithPointAndExponent("1E1.5"), Engine::FormatError);
    EXPECT_THROW(BigInteger::ParseWithPointAndExponent("1.2.3"), Engine::FormatError);
}

TEST(BigInteger, PlainParseAllowsOnlyWhiteSpaceAndLeadingSign) {
    EXPECT_EQ(BigInteger::Parse(" +17 "), BigInteger(17));
    // The looser forms that ParseWithExponent reads, a trailing sign, commas and an exponent, are
    // errors here.
    EXPECT_THROW(BigInteger::Parse("17-"), Engine::FormatError);
    EXPECT_THROW(BigInteger::Parse("1,7"), Engine::FormatError);
    EXPECT_THROW(BigInteger::Parse("1E3"), Engine::FormatError);
    EXPECT_FALSE(BigInteger::TryParse("abc"));
}

} // namespace
