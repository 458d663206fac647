/*
 * Checks Decimal, a number made of a 96-bit whole part, a sign and a scale from 0 to 28 that says
 * how many of its digits follow the point. Tables of cases drive arithmetic, parsing, conversion
 * from floating point and rounding; single tests cover limits, raw parts and comparison. Most
 * results are compared as text, because the scale shows up as trailing zeros there while ==
 * ignores it. When a result has too many digits, it is rounded half to even, and an error is
 * raised only when the whole part itself does not fit.
 */
#include "engine/numeric/Decimal.hpp"

#include "engine/numeric/NumericErrors.hpp"

#include <cmath>
#include <gtest/gtest.h>

#include <ostream>
#include <limits>

namespace {

using Engine::Decimal;

// Keeps the cases short; text that Parse refuses throws from here, which the tests of malformed
// input rely on.
Decimal D(const char* text) {
    return Decimal::Parse(text);
}

// Operands and result are text, so that a case can state the exact scale, which a double could not
// carry.
struct OperationCase {
    const char* a;
    char op;
    const char* b;
    const char* result;
};

// Readable cases in failure messages (the default prints raw bytes, pointers included).
void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.a << " " << c.op << " " << c.b; }

class DecimalOperation : public testing::TestWithParam<OperationCase> {};

TEST_P(DecimalOperation, FollowsTheScaleRules) {
    const Decimal a = D(GetParam().a);
    const Decimal b = D(GetParam().b);
    Decimal result;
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
    // Any operator other than the three above is treated as a division, so a new one needs its own
    // case.
    default:
        result = a / b;
        break;
    }
    // Comparing text also checks the scale: 2.50 and 2.5 are equal as numbers but would differ
    // here.
    EXPECT_EQ(result.ToString(), GetParam().result);
}

// Ties are worth tracing: 0.00000000000005 * 0.000000000000005 is 2.5 units of the 28th decimal
// and goes down to the even 2, while 1.5 units go up to 2. For quotients the natural scale is that
// of the dividend less that of the divisor, so 1.00 / 1 keeps two decimals, and 1 / 8 gets more
// because it needs them. The largest value divided by 3 comes out whole and so has no decimals.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalOperation,
    testing::Values(
        // A sum keeps the larger scale.
        OperationCase{"1.50", '+', "1", "2.50"}, OperationCase{"1.10", '-', "0.10", "1.00"},
        OperationCase{"1.5", '+', "1.25", "2.75"}, OperationCase{"1.50", '-', "1.50", "0.00"},
        // A product adds the scales, rounded half to even beyond 28.
        OperationCase{"1.10", '*', "2.0", "2.200"}, OperationCase{"-1.5", '*', "1.5", "-2.25"},
        OperationCase{"0.00000000000001", '*', "0.00000000000001", "0.0000000000000000000000000001"},
        OperationCase{"0.000000000000001", '*', "0.0000000000000015", "0.0000000000000000000000000000"},
        OperationCase{"0.00000000000005", '*', "0.000000000000005", "0.0000000000000000000000000002"},
        OperationCase{"0.00000000000015", '*', "0.000000000000001", "0.0000000000000000000000000002"},
        // A quotient is exact when it terminates, at no less than the natural scale.
        OperationCase{"1", '/', "8", "0.125"}, OperationCase{"10", '/', "4", "2.5"},
        OperationCase{"1.00", '/', "1", "1.00"}, OperationCase{"1", '/', "0.5", "2"},
        OperationCase{"1.000", '/', "8", "0.125"}, OperationCase{"-7", '/', "2", "-3.5"},
        // Otherwise 28 or 29 significant digits, rounded half to even.
        OperationCase{"1", '/', "3", "0.3333333333333333333333333333"},
        OperationCase{"2", '/', "3", "0.6666666666666666666666666667"},
        OperationCase{"10", '/', "3", "3.3333333333333333333333333333"},
        OperationCase{"100", '/', "3", "33.333333333333333333333333333"},
        OperationCase{"1", '/', "3600", "0.0002777777777777777777777778"},
        OperationCase{"79228162514264337593543950335", '/', "10", "7922816251426433759354395033.5"},
        OperationCase{"79228162514264337593543950335", '/', "3", "26409387504754779197847983445"}));

TEST(Decimal, InterestStepKeepsTwentyEightDigits) {
    const Decimal perSecond = D("1") / D("3600");
    // The quotient was already rounded to 0.0002777777777777777777777778, and multiplying by 60
    // enlarges that error, so the text ends in 680 and not in 667. The steps are rounded one by
    // one, not the formula as a whole.
    EXPECT_EQ((perSecond * D("60")).ToString(), "0.0166666666666666666666666680");
    EXPECT_EQ((perSecond * D("60")).Scale(), 28);
}

TEST(Decimal, OverflowAndDivisionByZeroAreErrors) {
    EXPECT_THROW(Decimal::MaxValue() + Decimal(1), Engine::OverflowError);
    EXPECT_THROW(Decimal::MinValue() - Decimal(1), Engine::OverflowError);
    EXPECT_THROW(Decimal::MaxValue() * D("1.1"), Engine::OverflowError);
    // Dividing by a half doubles the value, which leaves the range just as a product would.
    EXPECT_THROW(Decimal::MaxValue() / D("0.5"), Engine::OverflowError);
    EXPECT_THROW(Decimal(1) / Decimal(), Engine::DivideByZeroError);
    // A zero with decimals is still a zero divisor.
    EXPECT_THROW(Decimal(1) / D("0.000"), Engine::DivideByZeroError);
    // The sum fits once the larger scale gives up digits.
    EXPECT_EQ((Decimal::MaxValue() + D("0.4")).ToString(), "79228162514264337593543950335");
    // The scale may not exceed 28.
    EXPECT_THROW(Decimal(1, 0, 0, false, 29), Engine::OverflowError);
}

// The value is the text that the parsed number must print, including its trailing zeros.
struct ParseCase {
    const char* text;
    const char* value;
};

// Readable cases in failure messages (the default prints raw bytes, pointers included).
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.text; }

class DecimalParse : public testing::TestWithParam<ParseCase> {};

TEST_P(DecimalParse, RoundsToWhatItHolds) {
    EXPECT_EQ(D(GetParam().text).ToString(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DecimalParse,
    testing::Values(ParseCase{"12.3400000000000000000000000000", "12.340000000000000000000000000"},
                    ParseCase{"0.33333333333333333333333333333333", "0.3333333333333333333333333333"},
                    ParseCase{"0.66666666666666666666666666666666", "0.6666666666666666666666666667"},
                    ParseCase{"0.00000000000000000000000000005", "0.0000000000000000000000000000"},
                    ParseCase{"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
                    ParseCase{"0.000000000000000000000000000051", "0.0000000000000000000000000001"},
                    ParseCase{" 1,234.50- ", "-1234.50"}, ParseCase{"+.5", "0.5"}, ParseCase{"-0", "0"},
                    ParseCase{"79228162514264337593543950335", "79228162514264337593543950335"},
                    ParseCase{"7922816251426433759354395033.46", "7922816251426433759354395033.5"}));

TEST(Decimal, MalformedOrTooLargeTextIsRefused) {
    for (const char* text : {"", "-", "1.2.3", "1e5", "(1)", "abc", ",5", "1 2"}) {
        EXPECT_THROW(D(text), Engine::FormatError) << text;
        // TryParse turns the same failures into an empty result instead of an exception.
        EXPECT_FALSE(Decimal::TryParse(text)) << text;
    }
    // One more than the largest value: the text is well formed, so this is an overflow and not a
    // format error.
    EXPECT_THROW(D("79228162514264337593543950336"), Engine::OverflowError);
    EXPECT_FALSE(Decimal::TryParse("79228162514264337593543950336"));
}

// The flag chooses between FromFloat and FromDouble, which keep different numbers of digits.
struct FloatCase {
    double value;
    bool isFloat;
    const char* decimal;
};

// Readable cases in failure messages (the default prints raw bytes, pointers included).
void PrintTo(const FloatCase& c, std::ostream* os) { *os << c.value << (c.isFloat ? "f" : ""); }

class DecimalFromFloatingPoint : public testing::TestWithParam<FloatCase> {};

TEST_P(DecimalFromFloatingPoint, KeepsItsSignificantDigits) {
    // The cast comes first, so the value has already lost what a float cannot hold before it is
    // converted.
    const Decimal value = GetParam().isFloat ? Decimal::FromFloat(static_cast<float>(GetParam().value))
                                             : Decimal::FromDouble(GetParam().value);
    EXPECT_EQ(value.ToString(), GetParam().decimal);
}

// A float keeps seven significant digits and a double fifteen. 16777217 is first stored as the
// float 16777216 and then cut to seven digits, giving 16777220. Digits beyond the 28th decimal are
// lost as well, so 1e-30 becomes 0, and the last case keeps nine digits.
INSTANTIATE_TEST_SUITE_P(Values, DecimalFromFloatingPoint,
                         testing::Values(FloatCase{0.1, true, "0.1"}, FloatCase{1.1, true, "1.1"},
                                         FloatCase{0.0001, true, "0.0001"}, FloatCase{16777217.0, true, "16777220"},
                                         FloatCase{0.123456789, true, "0.1234568"}, FloatCase{-2.5, true, "-2.5"},
                                         FloatCase{0.1, false, "0.1"}, FloatCase{1.0 / 3.0, false, "0.333333333333333"},
                                         FloatCase{1e20, false, "100000000000000000000"}, FloatCase{1e-30, false, "0"},
                                         FloatCase{0.0, false, "0"},
                                         FloatCase{1.23456789012345678e-20, false, "0.0000000000000000000123456789"}));

TEST(Decimal, NonFiniteOrHugeFloatingPointIsAnOverflow) {
    // NaN has no decimal form either and is reported as the same error as a value out of range.
    EXPECT_THROW(Decimal::FromDouble(std::nan("")), Engine::OverflowError);
    EXPECT_THROW(Decimal::FromDouble(std::numeric_limits<double>::infinity()), Engine::OverflowError);
    // The largest value is about 7.9e28, so this one has too many digits before the point.
    EXPECT_THROW(Decimal::FromDouble(1e29), Engine::OverflowError);
    EXPECT_THROW(Decimal::FromFloat(std::numeric_limits<float>::max()), Engine::OverflowError);
}

TEST(Decimal, ConvertsToFloatingPointAndIntegers) {
    EXPECT_EQ(D("0.1").ToDouble(), 0.1);
    EXPECT_EQ(D("0.1").ToFloat(), 0.1f);
    EXPECT_EQ(D("-79228162514264337593543950335").ToDouble(), -7.922816251426434e28);
    // The fraction is cut off toward zero, unlike Decimal::Round, which would give -13.
    EXPECT_EQ(D("-12.9").ToInt64(), -12);
    EXPECT_EQ(Decimal(std::numeric_limits<long long>::min()).ToString(), "-9223372036854775808");
    EXPECT_EQ(Decimal(-42).ToInt64(), -42);
}

// Both sides are text, so the result must also have lost its decimals.
struct RoundCase {
    const char* value;
    const char* rounded;
};

// Readable cases in failure messages (the default prints raw bytes, pointers included).
void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.value; }

class DecimalRound : public testing::TestWithParam<RoundCase> {};

TEST_P(DecimalRound, HalvesGoToEven) {
    EXPECT_EQ(Decimal::Round(D(GetParam().value)).ToString(), GetParam().rounded);
}

// Only exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, but 2.51 is past the
// half and gives 3. Negative values mirror the positive ones.
INSTANTIATE_TEST_SUITE_P(Values, DecimalRound,
                         testing::Values(RoundCase{"2.5", "2"}, RoundCase{"3.5", "4"}, RoundCase{"-2.5", "-2"},
                                         RoundCase{"-3.5", "-4"}, RoundCase{"2.51", "3"}, RoundCase{"2.49", "2"},
                                         RoundCase{"0.5", "0"}, RoundCase{"7", "7"}));

TEST(Decimal, RawPartsAndComparison) {
    const auto bits = D("-1.5").GetBits();
    // The digits are stored without the point: -1.5 is 15 with scale 1, all in the lowest word.
    EXPECT_EQ(bits[0], 15);
    EXPECT_EQ(bits[1], 0);
    EXPECT_EQ(bits[2], 0);
    // The last word holds the sign in its top bit and the scale from bit 16 on: 0x80000000 for
    // minus plus 0x00010000 for a scale of 1.
    EXPECT_EQ(static_cast<std::uint32_t>(bits[3]), 0x80010000u);
    const Decimal max = Decimal::MaxValue();
    EXPECT_EQ(max.Low(), 0xFFFFFFFFu);
    EXPECT_EQ(max.Mid(), 0xFFFFFFFFu);
    EXPECT_EQ(max.High(), 0xFFFFFFFFu);
    // Trailing zeros count, so this is 4 and not 2.
    EXPECT_EQ(D("123.4500").Scale(), 4);
    // The magnitude is 2^32, which is one in the middle word and zero in the lowest; the sign is
    // kept apart.
    EXPECT_EQ(D("-4294967296").Mid(), 1u);
    // Equality goes by value, even though the two have different scales and print differently.
    EXPECT_EQ(D("1.5"), D("1.50"));
    EXPECT_LT(D("-1"), Decimal());
    EXPECT_GT(D("0.0000000000000000000000000001"), Decimal());
    // Zero has no negative form, so negating it leaves the sign at 0.
    EXPECT_EQ((-D("0")).Sign(), 0);
    EXPECT_EQ(Decimal(5, 0, 0, true, 1).ToString(), "-0.5");
    // The sign flag is dropped when all three words are zero, whatever the scale.
    EXPECT_FALSE(Decimal(0, 0, 0, true, 2).IsNegative());
}

} // namespace
