/*
 * Pins down the exact behaviour of the game's money number, which is stored as an integer of
 * unscaled digits and a scale, so 1234 with scale 2 is 12.34. Constructors and arithmetic bring
 * values to a normal form without trailing zeros and with at most 15 decimals, while setters and
 * the asset mirror keep the fields as given. The tests go from reading text, decimals and doubles,
 * through arithmetic, division by zero and comparison, to the written forms. Many cases sit in
 * tables run by parameterised tests, so a new rule usually needs just another row.
 */
#include "game/money/BigRational.hpp"

#include "game/money/MoneyErrors.hpp"

#include <cmath>
#include <gtest/gtest.h>

#include <ostream>
#include <limits>
#include <optional>

namespace {

using Engine::BigInteger;
using Engine::Decimal;
using Quelt::BigRational;

// The stored fields, as (unscaled digits, scale).
void ExpectFields(const BigRational& value, const char* unscaled, int scale) {
    // Both fields are compared, not just the value: 1000 with scale 3 equals 1 but would fail
    // against "1" and 0.
    EXPECT_EQ(value.UnscaledValue().ToString(), unscaled);
    EXPECT_EQ(value.Scale(), scale);
}

struct TextCase {
    const char* text;
    const char* unscaled;
    int scale;
};

// Readable cases in failure messages (the default prints raw bytes, pointers included).
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.text; }

class BigRationalText : public testing::TestWithParam<TextCase> {};

TEST_P(BigRationalText, ReadsTheNumberInNormalForm) {
    ExpectFields(BigRational(GetParam().text), GetParam().unscaled, GetParam().scale);
}

// The scale is the number of decimals left after the exponent is applied and zeros are stripped.
// "12.3400" is 123400 with scale 4 and loses two zeros to become 1234 with scale 2; "1.6E-05" has
// one decimal and five more from the exponent, giving 16 with scale 6. Text with more than 15
// decimals is rounded half away from zero, so "0.0000000000000005" becomes 1 with scale 15.
INSTANTIATE_TEST_SUITE_P(
    Texts, BigRationalText,
    testing::Values(TextCase{"12.3400", "1234", 2}, TextCase{"0.000", "0", 0}, TextCase{"-0.5", "-5", 1},
                    TextCase{"12.34", "1234", 2}, TextCase{"-0.005", "-5", 3}, TextCase{"1000", "1000", 0},
                    TextCase{"0.12345678901234567", "123456789012346", 15},
                    TextCase{"-0.12345678901234565", "-123456789012346", 15},
                    // A carry into trailing zeros, and a rounding to zero, keep scale 15.
                    TextCase{"0.99999999999999999", "1000000000000000", 15}, TextCase{"0.0000000000000004", "0", 15},
                    TextCase{"1.5E+20", "150000000000000000000", 0}, TextCase{"1.6E-05", "16", 6},
                    TextCase{"1E-05", "1", 5}, TextCase{" 1,234.5 ", "12345", 1}, TextCase{"2.5-", "-25", 1},
                    TextCase{".5", "5", 1}, TextCase{"5.", "5", 0}, TextCase{"1,.5", "15", 1},
                    TextCase{"1.E2", "100", 0}, TextCase{"-.5e1", "-5", 0}, TextCase{"1.25E1", "125", 1},
                    TextCase{"123456789012345678901234567890.1", "1234567890123456789012345678901", 1},
                    TextCase{"1e-400", "0", 15}, TextCase{"0.0000000000000005", "1", 15},
                    // Runs of zeros longer than a machine word's powers of ten, and zeros
                    // beyond the point that stay.
                    TextCase{"1.00000000000000000000000000000000000000", "1", 0},
                    TextCase{"-12.3450000000000000000000000000000000000", "-12345", 3},
                    TextCase{"-1234567890.12345000000000000000000000", "-123456789012345", 5},
                    TextCase{"0.20000000000000000000", "2", 1}, TextCase{"0.0400000000000000000000", "4", 2},
                    TextCase{"1000000000000000000000000000000.000000000000000000000000",
                             "1000000000000000000000000000000", 0}));

class BigRationalMalformedText : public testing::TestWithParam<const char*> {};

TEST_P(BigRationalMalformedText, IsAFormatError) {
    // Braces are needed here: with parentheses the statement could be read as a declaration
    // instead of building a value from the parameter.
    EXPECT_THROW(BigRational{GetParam()}, Quelt::FormatError);
}

INSTANTIATE_TEST_SUITE_P(Texts, BigRationalMalformedText,
                         testing::Values("abc", "1.2.3", "(5)", "1E", "$5", "1 000", "--5", ".", "-", "5..", "NaN",
                                         // A group separator after the point, a point inside the exponent.
                                         "1.000,5", "1.5,000", "1.,5", "1E1.5"));

TEST(BigRational, BlankTextIsAnAbsentValue) {
    for (const char* text : {"", "   ", "\t\n"}) {
        try {
            BigRational{text};
            // Reached only when the constructor accepts the text; an exception of another type is
            // not caught here and fails the test too.
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const Quelt::ArgumentNullError& error) {
            EXPECT_EQ(error.ParamName(), "value");
        }
    }
    // The cast makes the argument a text pointer, since a bare nullptr would not say which
    // overload is meant.
    EXPECT_THROW(BigRational(static_cast<const char*>(nullptr)), Quelt::ArgumentNullError);
}

TEST(BigRational, RefusesExponentsThatWouldNeedUnboundedDigits) {
    // These must fail before any digits are built. A small exponent such as that of "1e-400" is
    // different: it is accepted in the table above and rounds to zero.
    EXPECT_THROW(BigRational("1E999999999"), Quelt::OverflowError);
    EXPECT_THROW(BigRational("1E-999999999"), Quelt::OverflowError);
    EXPECT_THROW(BigRational("1", 1'000'000'000), Quelt::OverflowError);
}

TEST(BigRational, OtherConstructorsNormalise) {
    ExpectFields(BigRational(), "0", 0);
    // With a separate scale the text gives only the unscaled digits: -1500 at scale 3 is -1.500,
    // which normalises to -15 at scale 1.
    ExpectFields(BigRational("  -1500", 3), "-15", 1);
    ExpectFields(BigRational(BigInteger(1000), 3), "1", 0);
    ExpectFields(BigRational(BigInteger(0), 7), "0", 0);
    // Scale 20 is five digits too fine, so 1234567 becomes 12.34567 at scale 15 and rounds to 12.
    // At scale 22 seven digits go, 0.1234567 rounds to 0, and the scale stays 15.
    ExpectFields(BigRational(1234567, 20), "12", 15);
    ExpectFields(BigRational(1234567, 22), "0", 15);
    // A negative scale multiplies: 25 at scale -2 is 2500, stored with scale 0.
    ExpectFields(BigRational(25, -2), "2500", 0);
    ExpectFields(BigRational(7), "7", 0);
    ExpectFields(BigRational(std::int64_t{-9'000'000'000}), "-9000000000", 0);
    ExpectFields(BigRational(BigInteger::Pow10(30)), "1000000000000000000000000000000", 0);
    // The digits passed beside a scale must be a plain integer, so a point or group separator that
    // the one-argument form accepts is refused here.
    EXPECT_THROW(BigRational("12.5", 1), Quelt::FormatError);
    EXPECT_THROW(BigRational("1,000", 1), Quelt::FormatError);
}

TEST(BigRational, FromDecimalIsExact) {
    ExpectFields(BigRational(Decimal::Parse("12.3400")), "1234", 2);
    ExpectFields(BigRational(Decimal::Parse("-79228162514264337593543950335")), "-79228162514264337593543950335", 0);
    // A tiny value rounded away leaves zero at scale 15, whereas the true zero on the next line
    // normalises to scale 0.
    ExpectFields(BigRational(Decimal::Parse("0.0000000000000000000000000001")), "0", 15);
    ExpectFields(BigRational(Decimal::Parse("0.0000000000000000000000000000")), "0", 0);
}

struct DoubleCase {
    double value;
    const char* text;
};

// Readable cases in failure messages (the default prints raw bytes, pointers included).
void PrintTo(const DoubleCase& c, std::ostream* os) { *os << c.text; }

class BigRationalFromDouble : public testing::TestWithParam<DoubleCase> {};

TEST_P(BigRationalFromDouble, TakesTheRoundTripDigits) {
    EXPECT_EQ(BigRational(GetParam().value).ToString(), GetParam().text);
}

// The double goes through its shortest round-trip digits and is then rounded to 15 decimals. The
// float 1.1 widened to double therefore shows its float error, one third loses its sixteenth 3,
// and 5e-324 becomes a zero that still prints fifteen decimals.
INSTANTIATE_TEST_SUITE_P(Doubles, BigRationalFromDouble,
                         testing::Values(DoubleCase{0.1, "0.1"}, DoubleCase{0.00001, "0.00001"},
                                         DoubleCase{1e20, "100000000000000000000"}, DoubleCase{-2.5, "-2.5"},
                                         DoubleCase{static_cast<double>(1.1f), "1.100000023841858"},
                                         DoubleCase{1.0 / 3.0, "0.333333333333333"}, DoubleCase{1.6e-5, "0.000016"},
                                         DoubleCase{0.0, "0"}, DoubleCase{-0.0, "0"},
                                         DoubleCase{5e-324, "0.000000000000000"}));

TEST(BigRational, NonFiniteDoublesAreOverflowErrors) {
    for (const double bad :
         {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        try {
            BigRational{bad};
            ADD_FAILURE();
        } catch (const Quelt::OverflowError& error) {
            // The text is compared exactly, so rewording the message in the class breaks this
            // test.
            EXPECT_STREQ(error.what(), "Cannot convert NaN or Infinity to BigDecimal.");
        }
    }
}

TEST(BigRational, ConvertsTheIntegerPartToFloatingPoint) {
    // The fraction is cut toward zero and not rounded, so 2.75 gives 2, -2.75 gives -2 and -0.5
    // gives 0.
    EXPECT_EQ(static_cast<double>(BigRational("2.75")), 2.0);
    EXPECT_EQ(static_cast<double>(BigRational("-2.75")), -2.0);
    EXPECT_EQ(static_cast<double>(BigRational("-0.5")), 0.0);
    EXPECT_EQ(static_cast<float>(BigRational("-7.9")), -7.0f);
    EXPECT_EQ(static_cast<double>(BigRational("1E300")), 1e300);
    EXPECT_EQ(BigRational("-12.99").GetIntegerPart(), BigInteger(-12));
    EXPECT_EQ(BigRational(42).GetIntegerPart(), BigInteger(42));
}

TEST(BigRational, ConvertsToDecimalThroughTwentyEightDigits) {
    // The division has already stopped at 15 decimals, so the conversion to 28 can only add zeros,
    // not more threes.
    const Decimal third = static_cast<Decimal>(BigRational(1) / BigRational(3));
    EXPECT_EQ(third.ToString(), "0.3333333333333330000000000000");
    // 12.34 with 28 digits has 30 significant digits: the decimal keeps 29.
    EXPECT_EQ(static_cast<Decimal>(BigRational("12.34")).ToString(), "12.340000000000000000000000000");
    EXPECT_EQ(static_cast<Decimal>(BigRational("-5")).ToString(), "-5.0000000000000000000000000000");
    // The largest value a Decimal can hold must come through whole, although it leaves no room for
    // 28 decimals; 1E40 is beyond that range and throws.
    EXPECT_EQ(static_cast<Decimal>(BigRational("79228162514264337593543950335")),
              Decimal::Parse("79228162514264337593543950335"));
    EXPECT_THROW(static_cast<void>(static_cast<Decimal>(BigRational("1E40"))), Quelt::OverflowError);
}

struct ArithmeticCase {
    const char* a;
    char op;
    const char* b;
    const char* result;
    int scale;
};

// Readable cases in failure messages (the default prints raw bytes, pointers included).
void PrintTo(const ArithmeticCase& c, std::ostream* os) { *os << c.a << " " << c.op << " " << c.b; }

class BigRationalArithmetic : public testing::TestWithParam<ArithmeticCase> {};

TEST_P(BigRationalArithmetic, GivesNormalFormWithinFifteenDigits) {
    const BigRational a(GetParam().a);
    const BigRational b(GetParam().b);
    BigRational result;
    switch (GetParam().op) {
    case '+':
        result = a + b;
        break;
    case '-':
        result = a - b;
        break;
    case '*':
        result = a * b;
        break;
    // Any operator character other than the three above is treated as division, so a mistyped one
    // in the table would divide without warning.
    default:
        result = a / b;
        break;
    }
    EXPECT_EQ(result.ToString(), GetParam().result);
    // The scale is checked beside the text because it shows whether the result was stripped to
    // normal form or kept at 15 decimals.
    EXPECT_EQ(result.Scale(), GetParam().scale);
    EXPECT_EQ(a, BigRational(GetParam().a)) << "operands are never changed";
}

// Products and quotients lose digits differently. 0.00000001 times 0.00000005 is 5E-16 and rounds
// up to 1E-15, but 2 divided by 3 ends in 6 because quotients are cut. Zeros differ as well: a
// product rounded to zero keeps scale 15, while 0.000000000000001 divided by 2 gives a zero with
// scale 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, BigRationalArithmetic,
    testing::Values(ArithmeticCase{"1.25", '+', "0.75", "2", 0}, ArithmeticCase{"1.5", '-', "0.25", "1.25", 2},
                    ArithmeticCase{"0.1", '-', "0.1", "0", 0}, ArithmeticCase{"-3", '+', "0.001", "-2.999", 3},
                    ArithmeticCase{"0.1", '*', "0.1", "0.01", 2}, ArithmeticCase{"2.5", '*', "4", "10", 0},
                    // Products beyond 15 digits round half away from zero, they are not cut.
                    ArithmeticCase{"0.00000001", '*', "0.00000005", "0.000000000000001", 15},
                    ArithmeticCase{"-0.00000001", '*', "0.00000005", "-0.000000000000001", 15},
                    ArithmeticCase{"0.00000001", '*', "0.00000004", "0.000000000000000", 15},
                    ArithmeticCase{"1", '/', "3", "0.333333333333333", 15},
                    ArithmeticCase{"2", '/', "3", "0.666666666666666", 15},
                    ArithmeticCase{"-2", '/', "3", "-0.666666666666666", 15}, ArithmeticCase{"10", '/', "4", "2.5", 1},
                    ArithmeticCase{"1", '/', "0.001", "1000", 0}, ArithmeticCase{"0.000000000000001", '/', "2", "0", 0},
                    ArithmeticCase{"123456789012345678901234567890", '/', "0.5", "246913578024691357802469135780", 0},
                    ArithmeticCase{"99999999999999999999.123", '+', "0.877", "100000000000000000000", 0},
                    // 5^21 and 5^22 times 2^21 and 2^22: products of 10^21 and 10^22 at scale 30.
                    ArithmeticCase{"0.476837158203125", '*', "-0.000000002097152", "-0.000000001", 9},
                    ArithmeticCase{"2.384185791015625", '*', "0.000000004194304", "0.00000001", 8}));

TEST(BigRational, ArithmeticWithIntegersDecimalsAndDoubles) {
    // One price is run through each operand type on both sides, since the mixed operators must
    // agree with the pure ones: 2.5 times 0.1 is 0.25 whether the factor is a Decimal or a double.
    const BigRational price("2.5");
    EXPECT_EQ((price * 4).ToString(), "10");
    EXPECT_EQ((3 * price).ToString(), "7.5");
    EXPECT_EQ((price * std::int64_t{-2}).ToString(), "-5");
    EXPECT_EQ((price * Decimal::Parse("0.10")).ToString(), "0.25");
    EXPECT_EQ((Decimal::Parse("3") * price).ToString(), "7.5");
    EXPECT_EQ((price / Decimal::Parse("0.5")).ToString(), "5");
    EXPECT_EQ((Decimal::Parse("1") / BigRational(3)).ToString(), "0.333333333333333");
    EXPECT_EQ((price * 0.1).ToString(), "0.25");
    EXPECT_EQ((0.1 * price).ToString(), "0.25");
    EXPECT_EQ((price / 0.5).ToString(), "5");
    EXPECT_EQ((1.0 / BigRational(8)).ToString(), "0.125");
    EXPECT_EQ((price / 2).ToString(), "1.25");
}

// The message of an OverflowError thrown by the action, or "" when none is thrown.
template <typename Action> std::string OverflowMessage(Action action) {
    try {
        action();
    } catch (const Quelt::OverflowError& error) {
        return error.what();
    }
    // None of the expected messages is empty, so an action that does not throw fails the
    // comparison instead of passing unnoticed.
    return "";
}

TEST(BigRational, NonFiniteDoubleOperandsNameTheirSide) {
    const BigRational x(3);
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    // The wording depends on the side of the bad operand: on the right it is named alone, on the
    // left the message also names the type it was combined with.
    EXPECT_EQ(OverflowMessage([&] { return x * nan; }), "Cannot multiply by NaN or Infinity.");
    EXPECT_EQ(OverflowMessage([&] { return inf * x; }), "Cannot multiply NaN or Infinity by BigDecimal.");
    EXPECT_EQ(OverflowMessage([&] { return x / -inf; }), "Cannot divide by NaN or Infinity.");
    EXPECT_EQ(OverflowMessage([&] { return nan / x; }), "Cannot divide NaN or Infinity by BigDecimal.");
}

TEST(BigRational, DivisionByZeroFailsInTheOrderOfItsChecks) {
    const BigRational zero;
    EXPECT_THROW(BigRational(1) / zero, Quelt::DivideByZeroError);
    EXPECT_THROW(BigRational(1) / 0.0, Quelt::DivideByZeroError);
    EXPECT_THROW(BigRational(1) / -0.0, Quelt::DivideByZeroError);
    EXPECT_THROW(BigRational(1) / Decimal(), Quelt::DivideByZeroError);
    EXPECT_THROW(Decimal(5) / zero, Quelt::DivideByZeroError);
    // The integer zero must raise the library's own error, like the other divisors, rather than
    // reach a built-in division.
    EXPECT_THROW(BigRational(1) / 0, Quelt::DivideByZeroError);
    // double / b tests the zero divisor before the NaN; a / double the NaN before the zero.
    EXPECT_THROW(std::nan("") / zero, Quelt::DivideByZeroError);
    EXPECT_THROW(zero / std::nan(""), Quelt::OverflowError);
}

TEST(BigRational, ComparesByValue) {
    EXPECT_EQ(BigRational("1.50"), BigRational("1.5"));
    EXPECT_EQ(BigRational("1.50").GetHashCode(), BigRational("1.5").GetHashCode());
    EXPECT_EQ(std::hash<BigRational>{}(BigRational("1.50")), BigRational("1.5").GetHashCode());
    EXPECT_LT(BigRational("-0.001"), BigRational(0));
    // The scales differ, so the raw digits mislead: 1001 is less than 10009 although 10.01 is
    // greater than 10.009. Comparison has to bring both to one scale first.
    EXPECT_GT(BigRational("10.01"), BigRational("10.009"));
    EXPECT_LE(BigRational("2"), BigRational("2.0"));
    EXPECT_EQ(BigRational("1.001").CompareTo(BigRational(1)), 1);
    EXPECT_EQ(BigRational(1).CompareTo(BigRational("1.001")), -1);
    // A missing value sorts below any number and is not equal to zero, as the next line shows.
    EXPECT_EQ(BigRational(1).CompareTo(std::optional<BigRational>()), 1);
    EXPECT_FALSE(BigRational(0).Equals(std::optional<BigRational>()));
    EXPECT_TRUE(BigRational(0).Equals(std::optional<BigRational>(BigRational("0.0"))));
    const std::optional<BigRational> absent;
    EXPECT_TRUE(absent == std::optional<BigRational>());
    EXPECT_TRUE(absent != std::optional<BigRational>(BigRational(1)));
    EXPECT_TRUE(BigRational(5) > 3);
}

TEST(BigRational, MinAndMaxGiveTheFirstArgumentOnTies) {
    // The setters turn 2.5 into 2500 at scale 3, equal in value to the second number but different
    // in form. The scale of the result then reveals which argument was returned on a tie.
    BigRational first("2.50");
    first.SetScale(3);
    first.SetUnscaledValue(BigInteger(2500));
    const BigRational second("2.5");
    EXPECT_EQ(BigRational::Min(first, second).Scale(), 3);
    EXPECT_EQ(BigRational::Max(first, second).Scale(), 3);
    EXPECT_EQ(BigRational::Min(BigRational(1), BigRational(2)), BigRational(1));
    EXPECT_EQ(BigRational::Max(BigRational(1), BigRational(2)), BigRational(2));
}

TEST(BigRational, RoundingCarryKeepsTrailingZerosAndItsOwnHash) {
    const BigRational carried("0.99999999999999999");
    EXPECT_EQ(carried, BigRational(1));
    // The hash follows the stored digits and scale, so the carried value, 1000000000000000 at
    // scale 15, hashes apart from a plain 1 although the two compare equal.
    EXPECT_NE(carried.GetHashCode(), BigRational(1).GetHashCode());
    EXPECT_EQ(carried.ToString(), "1.000000000000000");
    // The next operation brings it back to normal form.
    ExpectFields(carried + BigRational(0), "1", 0);
}

TEST(BigRational, AssetMirrorKeepsTheStoredForm) {
    BigRational stored;
    stored.unscaledValueStr = "1000";
    stored.scaleSerialized = 3;
    // Reading copies the two serialized fields into the number without normalising, so 1000 at
    // scale 3 prints as 1.000 until the first operation reduces it to 1.
    stored.AfterAssetRead();
    ExpectFields(stored, "1000", 3);
    EXPECT_EQ(stored, BigRational(1));
    EXPECT_EQ(stored.ToString(), "1.000");
    ExpectFields(stored * 1, "1", 0);

    BigRational price("-12.5");
    // The mirror fields are filled only by this call, which must therefore come before they are
    // read or written out.
    price.BeforeAssetStore();
    EXPECT_EQ(price.unscaledValueStr, "-125");
    EXPECT_EQ(price.scaleSerialized, 1);

    BigRational damaged;
    damaged.unscaledValueStr = "12x";
    EXPECT_THROW(damaged.AfterAssetRead(), Quelt::FormatError);
    damaged.unscaledValueStr = "12";
    damaged.scaleSerialized = 2'000'000'000;
    // The digits are valid this time and only the scale is out of range. The value must still be 0
    // with scale 0 afterwards, so neither field may be taken over until both have passed.
    EXPECT_THROW(damaged.AfterAssetRead(), Quelt::OverflowError);
    ExpectFields(damaged, "0", 0);
}

TEST(BigRational, SettersTakeFieldsAsGivenWithinTheScaleLimit) {
    BigRational value;
    value.SetUnscaledValue(BigInteger(5));
    // A negative scale is kept as given: 5 at scale -2 means 500, and the text and the integer
    // part must add the two zeros themselves. The next arithmetic step returns to scale 0.
    value.SetScale(-2);
    EXPECT_EQ(value.ToString(), "500");
    EXPECT_EQ(value.ToFixedString(1), "500.0");
    EXPECT_EQ(value.GetIntegerPart(), BigInteger(500));
    ExpectFields(value + BigRational(1), "501", 0);
    ExpectFields(value / BigRational(4), "125", 0);
    EXPECT_THROW(value.SetScale(BigRational::kScaleLimit + 1), Quelt::OverflowError);
    // A refused scale leaves the old one in place, so the value is still usable after the
    // exception.
    EXPECT_EQ(value.Scale(), -2);
}

struct FormatCase {
    const char* value;
    const char* format;
    const char* text;
};

// Readable cases in failure messages (the default prints raw bytes, pointers included).
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value << " as " << c.format; }

class BigRationalFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(BigRationalFormat, WritesTheTextForm) {
    EXPECT_EQ(BigRational(GetParam().value).ToString(GetParam().format), GetParam().text);
}

// The fixed form rounds half away from zero and drops the minus from a zero result, so -0.004 as
// F2 is 0.00. A missing or unreadable digit count means two, a negative one acts as none, and N
// writes no group separators. The scientific form cuts instead: 19.99 as E1 is 1.9E1, where
// rounding would give 2.0E1. Without a count it keeps up to six decimals, and values below one
// keep exponent 0. Other letters, such as C, give the plain form.
INSTANTIATE_TEST_SUITE_P(
    Formats, BigRationalFormat,
    testing::Values(
        // Plain form.
        FormatCase{"12.34", "", "12.34"}, FormatCase{"0.005", "", "0.005"}, FormatCase{"-5", "", "-5"},
        FormatCase{"0", "", "0"}, FormatCase{"1234.5", "G", "1234.5"}, FormatCase{"1234.5", "C", "1234.5"},
        // Fixed form.
        FormatCase{"12.345", "F2", "12.35"}, FormatCase{"-12.345", "F2", "-12.35"}, FormatCase{"12", "F2", "12.00"},
        FormatCase{"0.004", "F2", "0.00"}, FormatCase{"-0.004", "F2", "0.00"}, FormatCase{"0.5", "F3", "0.500"},
        FormatCase{"1.2345", "f3", "1.235"}, FormatCase{"1.2345", "F", "1.23"}, FormatCase{"1.2345", "Fx", "1.23"},
        FormatCase{"1234567.891", "N", "1234567.89"}, FormatCase{"1234567.891", "N2", "1234567.89"},
        FormatCase{"12.5", "F0", "13"}, FormatCase{"-0.015", "F2", "-0.02"}, FormatCase{"12.5", "F-3", "13"},
        // Scientific form.
        FormatCase{"12345", "E", "1.2345E4"}, FormatCase{"12345", "E2", "1.23E4"}, FormatCase{"-12.5", "e", "-1.25E1"},
        FormatCase{"7", "E", "7.E0"}, FormatCase{"0", "E", "0.E0"}, FormatCase{"0.005", "E", "0.005E0"},
        FormatCase{"0.00012", "E2", "0.00E0"}, FormatCase{"1234567890123", "E", "1.234567E12"},
        FormatCase{"19.99", "E1", "1.9E1"}));

TEST(BigRational, FixedFormRefusesUnboundedPadding) {
    EXPECT_THROW(BigRational(1).ToString("F2000000000"), Quelt::OverflowError);
    // The largest accepted request yields the digit 1, the point and kScaleLimit zeros, hence the
    // 2 added to the limit.
    EXPECT_EQ(BigRational(1).ToFixedString(BigRational::kScaleLimit).size(), 2u + BigRational::kScaleLimit);
}

TEST(BigRational, ScientificFormOfTheStoredZeroAndCarry) {
    // The scientific form strips the zeros that rounding left in storage, so both values look like
    // ordinary ones; the plain form in the last check still prints all fifteen.
    EXPECT_EQ(BigRational("0.0000000000000004").ToScientificString(6), "0.E0");
    EXPECT_EQ(BigRational("0.99999999999999999").ToScientificString(6), "1.E0");
    EXPECT_EQ(BigRational("0.0000000000000004").ToString(), "0.000000000000000");
}

} // namespace
