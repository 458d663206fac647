#include "engine/numeric/InvariantFormat.hpp"

#include "engine/numeric/InvariantParse.hpp"
#include "engine/numeric/NumericErrors.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <limits>
#include <string>

namespace {

using Engine::BigInteger;
using Engine::InvariantFormat::Format;
using Engine::InvariantFormat::FormatValue;

TEST(InvariantFormat, PlainItemsOfEachKind) {
    EXPECT_EQ(Format("{0} of {1}", 3, std::int64_t{-9'000'000'000}), "3 of -9000000000");
    EXPECT_EQ(Format("{0}", BigInteger::Pow10(25)), "10000000000000000000000000");
    EXPECT_EQ(Format("Level {0}: {1}", 7, std::string("Chef")), "Level 7: Chef");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Format("{{{0}}}", 5), "{5}");
    EXPECT_EQ(Format("{0}", 0.1), "0.1");
    EXPECT_EQ(Format("{0}", 1.1f), "1.1");
    EXPECT_EQ(Format("{0,4}|{1,-3}|", 7, 8), "   7|8  |");
    EXPECT_EQ(Format("{0}", 18446744073709551615ULL), "18446744073709551615");
}

struct ValueCase {
    Engine::FormatArgument value;
    const char* format;
    const char* text;
};

// Readable cases in failure messages (the default prints raw bytes, pointers included).
void PrintTo(const ValueCase& c, std::ostream* os) { *os << "{" << c.format << "} -> " << c.text; }

class InvariantFormatValue : public testing::TestWithParam<ValueCase> {};

TEST_P(InvariantFormatValue, WritesTheInvariantText) {
    EXPECT_EQ(FormatValue(GetParam().value, GetParam().format), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InvariantFormatValue,
    testing::Values(ValueCase{5, "D2", "05"}, ValueCase{-5, "D2", "-05"}, ValueCase{123, "D2", "123"},
                    ValueCase{0, "D2", "00"}, ValueCase{BigInteger(7), "D3", "007"}, ValueCase{5, "0.00", "5.00"},
                    ValueCase{-12, "0.00", "-12.00"}, ValueCase{3.14159, "0.00", "3.14"},
                    ValueCase{2.5f, "0.00", "2.50"},
                    // Halves away from zero on the rounded digits.
                    ValueCase{1500.75, "0.", "1501"}, ValueCase{1500.5, "0.", "1501"}, ValueCase{2.5, "0.", "3"},
                    ValueCase{-2.5, "0.", "-3"}, ValueCase{1499.49, "0.", "1499"}, ValueCase{0.125, "0.00", "0.13"},
                    // A float is first rounded to 7 significant digits: 1.005f is 1.00499999523...
                    ValueCase{1.005f, "0.00", "1.01"}, ValueCase{0.125f, "0.00", "0.13"},
                    ValueCase{1.005, "0.00", "1.01"}, ValueCase{16777217.0f, "0.", "16777220"},
                    ValueCase{99.996f, "0.00", "100.00"}, ValueCase{-0.001, "0.00", "0.00"},
                    ValueCase{0.5, "#.##", ".5"}, ValueCase{1234567.891, "#,##0.0#", "1,234,567.89"},
                    ValueCase{12.0, "0.0#", "12.0"}, ValueCase{0.000001, "0.00", "0.00"},
                    ValueCase{1e20, "0.", "100000000000000000000"}, ValueCase{42.0, "0.00 pts", "42.00 pts"},
                    ValueCase{2.345, "F2", "2.35"}, ValueCase{1234.5, "N1", "1,234.5"},
                    ValueCase{std::numeric_limits<double>::infinity(), "0.00", "Infinity"}));

TEST(InvariantFormat, MalformedPatternsAreFormatErrors) {
    for (const char* pattern : {"{", "}", "{x}", "{0", "{0:0.00", "{1}", "{0,x}", "{99999999999}"}) {
        EXPECT_THROW(Format(pattern, 1), Engine::FormatError) << pattern;
    }
    EXPECT_THROW(FormatValue(1.5, "D2"), Engine::FormatError);
    EXPECT_THROW(FormatValue(1, "X"), Engine::FormatError);
    EXPECT_THROW(FormatValue(1, "D99999"), Engine::FormatError);
}

TEST(InvariantParse, IntegersWithinTheirRange) {
    EXPECT_EQ(Engine::InvariantParse::ParseInt(" -42 "), -42);
    EXPECT_EQ(Engine::InvariantParse::ParseInt("+2147483647"), 2147483647);
    EXPECT_EQ(Engine::InvariantParse::ParseInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_THROW(Engine::InvariantParse::ParseInt("2147483648"), Engine::OverflowError);
    EXPECT_THROW(Engine::InvariantParse::ParseInt("12a"), Engine::FormatError);
    EXPECT_EQ(Engine::InvariantParse::TryParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(Engine::InvariantParse::TryParseInt64("9223372036854775808"));
}

class IntTryParseOfTypedText : public testing::TestWithParam<const char*> {};

TEST_P(IntTryParseOfTypedText, GivesNoValueAndNeverThrows) {
    EXPECT_FALSE(Engine::InvariantParse::TryParseInt(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Texts, IntTryParseOfTypedText,
                         testing::Values("", " ", "-", "+-1", "1.5", "1,000", "99999999999999999999999999999",
                                         "2147483648", "-2147483649", "12 3", "0x1F", "1e3",
                                         "\xe2\x88\x92"
                                         "1",
                                         "１２"));

TEST(InvariantParse, TypedTextThatIsANumber) {
    EXPECT_EQ(Engine::InvariantParse::TryParseInt("000000000000000000000000000123"), 123);
    EXPECT_EQ(Engine::InvariantParse::TryParseInt("\t7\n"), 7);
    EXPECT_EQ(Engine::InvariantParse::TryParseInt("-0"), 0);
}

struct DoubleCase {
    const char* text;
    double value;
};

// Readable cases in failure messages (the default prints raw bytes, pointers included).
void PrintTo(const DoubleCase& c, std::ostream* os) { *os << c.text; }

class InvariantParseDouble : public testing::TestWithParam<DoubleCase> {};

TEST_P(InvariantParseDouble, ReadsPointAndThousands) {
    EXPECT_EQ(Engine::InvariantParse::ParseDouble(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, InvariantParseDouble,
                         testing::Values(DoubleCase{"1,500.75", 1500.75}, DoubleCase{" -0.5 ", -0.5},
                                         DoubleCase{"1E+20", 1e20}, DoubleCase{"1.6E-05", 1.6e-5},
                                         DoubleCase{"0.1", 0.1},
                                         DoubleCase{"1e400", std::numeric_limits<double>::infinity()},
                                         DoubleCase{"1e-400", 0.0}, DoubleCase{"12,345", 12345.0}));

TEST(InvariantParse, MalformedDoubleText) {
    for (const char* text : {"", "1,5.5.5", "abc", "1.5e", "(1)", ",5", "1.5-"}) {
        EXPECT_FALSE(Engine::InvariantParse::TryParseDouble(text)) << text;
    }
    EXPECT_THROW(Engine::InvariantParse::ParseDouble("x"), Engine::FormatError);
}

} // namespace
