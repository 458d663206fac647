/*
 * Pins down how a parsed JSON value converts to C++ integers, floating-point numbers, booleans and
 * text. Each case goes through Read, which parses a literal, and then through one conversion that
 * must give an exact value or throw JsonError. Conversions are lenient about the JSON kind, so a
 * quoted number or a boolean can become a number, but null, containers and results out of range
 * are refused.
 */
#include "engine/json/JsonValue.hpp"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Engine::JsonError;
using Engine::JsonValue;

JsonValue Read(const char* text) {
    return JsonValue::Parse(text);
}

TEST(JsonConversion, IntegersIntoEveryIntegerTypeWithRangeChecks) {
    // The cases come in pairs around a limit: the last value that fits converts, and its neighbour
    // one step further throws instead of wrapping.
    EXPECT_EQ(Read("127").ToInteger<std::int8_t>(), 127);
    EXPECT_THROW(Read("128").ToInteger<std::int8_t>(), JsonError);
    EXPECT_EQ(Read("-128").ToInteger<std::int8_t>(), -128);
    EXPECT_THROW(Read("-129").ToInteger<std::int8_t>(), JsonError);
    EXPECT_EQ(Read("2147483647").ToInteger<int>(), 2147483647);
    EXPECT_THROW(Read("2147483648").ToInteger<int>(), JsonError);
    EXPECT_EQ(Read("-9223372036854775808").ToInteger<long long>(), std::numeric_limits<long long>::min());
    EXPECT_THROW(Read("-9223372036854775809").ToInteger<long long>(), JsonError);
    EXPECT_EQ(Read("18446744073709551615").ToInteger<std::uint64_t>(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_THROW(Read("18446744073709551616").ToInteger<std::uint64_t>(), JsonError);
    EXPECT_THROW(Read("123456789012345678901234567890").ToInteger<long long>(), JsonError);
    EXPECT_THROW(Read("-1").ToInteger<unsigned>(), JsonError);
    // Has a minus sign but the value zero, so it fits an unsigned type where -1 does not.
    EXPECT_EQ(Read("-0").ToInteger<unsigned>(), 0u);
}

TEST(JsonConversion, OtherFormsIntoIntegers) {
    EXPECT_EQ(Read(R"("7")").ToInteger<int>(), 7);
    EXPECT_EQ(Read(R"(" -12 ")").ToInteger<int>(), -12);
    EXPECT_EQ(Read("true").ToInteger<int>(), 1);
    EXPECT_EQ(Read("false").ToInteger<long>(), 0);
    EXPECT_EQ(Read("3.0").ToInteger<int>(), 3);
    EXPECT_EQ(Read("2.5").ToInteger<int>(), 2); // nearest, ties to even
    EXPECT_EQ(Read("3.5").ToInteger<int>(), 4);
    EXPECT_EQ(Read("-7.6").ToInteger<int>(), -8);
    EXPECT_EQ(Read("1e3").ToInteger<short>(), 1000);
    EXPECT_THROW(Read("1e10").ToInteger<int>(), JsonError);
    // Lies between the largest int and 2147483648; the tie goes to the even neighbour 2147483648,
    // which no longer fits.
    EXPECT_THROW(Read("2147483647.5").ToInteger<int>(), JsonError);
    EXPECT_THROW(Read("9.3e18").ToInteger<long long>(), JsonError);
    EXPECT_THROW(Read("1e300").ToInteger<std::uint64_t>(), JsonError);
    // A quoted fraction such as "7.5" is refused although the bare number 2.5 is rounded: text
    // must hold a whole number.
    for (const char* bad : {"null", R"("")", R"("7.5")", R"("seven")", R"("0x10")", "[]", "{}", "[7]"}) {
        EXPECT_THROW(Read(bad).ToInteger<int>(), JsonError) << bad;
    }
}

TEST(JsonConversion, FloatsBooleansAndText) {
    EXPECT_EQ(Read("12.5").ToDouble(), 12.5);
    EXPECT_EQ(Read("3").ToDouble(), 3.0);
    EXPECT_EQ(Read(R"("0.25")").ToDouble(), 0.25);
    EXPECT_EQ(Read("true").ToFloat(), 1.0f);
    EXPECT_EQ(Read("0.1").ToFloat(), 0.1f);
    // Too small for a double gives zero, whereas too large, as in the next line, is an error.
    EXPECT_EQ(Read("1e-400").ToDouble(), 0.0);
    EXPECT_THROW(Read("1e400").ToDouble(), JsonError);
    // Fits a double but is above the largest float, about 3.4e38, so the range check is made
    // against the target type.
    EXPECT_THROW(Read("1e39").ToFloat(), JsonError);
    for (const char* bad : {"null", R"("nan")", R"("inf")", R"("1,5")", "[]"}) {
        EXPECT_THROW(Read(bad).ToDouble(), JsonError) << bad;
    }
    EXPECT_TRUE(Read("true").ToBoolean());
    EXPECT_TRUE(Read("2").ToBoolean());
    EXPECT_FALSE(Read("-0").ToBoolean());
    EXPECT_FALSE(Read("0.0").ToBoolean());
    // Letter case does not matter here, but other words such as "yes" are not taken as booleans.
    EXPECT_TRUE(Read(R"("True")").ToBoolean());
    EXPECT_THROW(Read(R"("yes")").ToBoolean(), JsonError);
    EXPECT_THROW(Read("null").ToBoolean(), JsonError);
    EXPECT_EQ(Read(R"("job_1")").ToText(), "job_1");
    EXPECT_EQ(Read("42").ToText(), "42");
    EXPECT_THROW(Read("null").ToText(), JsonError);
    EXPECT_EQ(Read("5").Get<int>(), 5);
    EXPECT_EQ(Read(R"("x")").Get<std::string>(), "x");
}

} // namespace
