/*
 * Checks the JSON forms of money, numbers and dates, both the exact text written and what is
 * accepted on reading. Two money forms are compared with opposite habits: MoneyConverter keeps
 * digits as text and reads incomplete input as zero, while PlainMoneyConverter keeps them as a
 * JSON number and throws on null. Plain values accept numbers given as text but reject null. Long
 * integers go through text to show that they never pass through a narrower number type.
 */
#include "game/save_system/MoneyConverter.hpp"
#include "game/save_system/PlainMoneyConverter.hpp"
#include "game/save_system/PlainValueConverter.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::JsonError;
using Engine::JsonValue;
using Quelt::BigRational;
using Quelt::SaveSystem::MoneyConverter;
using Quelt::SaveSystem::PlainMoneyConverter;
using Quelt::SaveSystem::PlainValueConverter;

// Lets a test start from JSON text as it would stand in a file, which matters for number spelling
// such as 1.5E+3.
JsonValue Read(const char* text) {
    return JsonValue::Parse(text);
}

TEST(MoneyConverter, WritesDigitsAsTextAndReadsBackEqual) {
    const BigRational value("-0.5");
    const JsonValue written = MoneyConverter::Write(value);
    // The value is the unscaled number divided by ten to the scale: -5 / 10 = -0.5.
    EXPECT_EQ(written.Dump(), R"({"unscaledValueStr":"-5","scale":1})");
    EXPECT_EQ(MoneyConverter::Read(written), value);
    // 302 digits in all, beyond the range of double, so an exact result rules out a detour through
    // floating point.
    const BigRational huge(std::string(300, '9') + ".25");
    EXPECT_EQ(MoneyConverter::Read(JsonValue::Parse(MoneyConverter::Write(huge).Dump())), huge);
    EXPECT_TRUE(MoneyConverter::Write(std::nullopt).IsNull());
}

TEST(MoneyConverter, AnythingButACompleteMoneyObjectReadsAsZero) {
    // The first two objects lack one of the two members; the rest aren't objects at all.
    for (const char* text : {R"({"scale":2})", R"({"unscaledValueStr":"12"})", "3", "null", R"("12")", "[]"}) {
        EXPECT_EQ(MoneyConverter::Read(Read(text)), BigRational(0)) << text;
    }
    // Each member may come as a number or as text: 1250 with scale 2 is 12.50, equal to 12.5.
    EXPECT_EQ(MoneyConverter::Read(Read(R"({"unscaledValueStr":1250,"scale":"2"})")), BigRational("12.5"));
    // Once both members are present, bad contents throw and don't fall back to zero. The exception
    // type is left open here.
    EXPECT_ANY_THROW(MoneyConverter::Read(Read(R"({"unscaledValueStr":"12x","scale":2})")));
    EXPECT_ANY_THROW(MoneyConverter::Read(Read(R"({"unscaledValueStr":"12","scale":null})")));
}

TEST(PlainMoneyConverter, KeepsIntegersOfAnyLength) {
    const BigRational value(Engine::BigInteger::Parse("-123456789012345678901234567891"), 2);
    const JsonValue written = PlainMoneyConverter::Write(value);
    EXPECT_EQ(written.Dump(), R"({"UnscaledValue":-123456789012345678901234567891,"Scale":2})");
    EXPECT_EQ(PlainMoneyConverter::Read(JsonValue::Parse(written.Dump())), value);
    // Member names match whatever their case, and 15 with scale 1 is 1.5.
    EXPECT_EQ(PlainMoneyConverter::Read(Read(R"({"unscaledvalue":15,"scale":1})")), BigRational("1.5"));
    // A missing unscaled value counts as zero, but null in place of the object is an error, unlike
    // in MoneyConverter.
    EXPECT_EQ(PlainMoneyConverter::Read(Read(R"({"Scale":3})")), BigRational(0));
    EXPECT_THROW(PlainMoneyConverter::Read(Read("null")), JsonError);
    EXPECT_THROW(PlainMoneyConverter::Read(Read(R"({"UnscaledValue":1.5,"Scale":0})")), JsonError);
}

TEST(PlainValueConverter, NumbersOfEveryKind) {
    EXPECT_EQ(PlainValueConverter::Write(12).Dump(), "12");
    EXPECT_EQ(PlainValueConverter::Write(12.5).Dump(), "12.5");
    EXPECT_EQ(PlainValueConverter::Write(true).Dump(), "true");
    // Text holding a number and a boolean both convert to integers, true as 1.
    EXPECT_EQ(PlainValueConverter::Read<int>(Read(R"("7")")), 7);
    EXPECT_EQ(PlainValueConverter::Read<long>(Read("true")), 1);
    EXPECT_THROW(PlainValueConverter::Read<int>(Read("null")), JsonError);

    const Engine::Decimal hours = Engine::Decimal::Parse("12.50");
    // A parsed decimal keeps its trailing zero when written, and one made from an integer gets
    // ".0".
    EXPECT_EQ(PlainValueConverter::Write(hours).Dump(), "12.50");
    EXPECT_EQ(PlainValueConverter::Write(Engine::Decimal(3)).Dump(), "3.0");
    EXPECT_EQ(PlainValueConverter::ReadDecimal(Read("12.5")), Engine::Decimal::Parse("12.5"));
    EXPECT_EQ(PlainValueConverter::ReadDecimal(Read("4")), Engine::Decimal(4));
    EXPECT_EQ(PlainValueConverter::ReadDecimal(Read(R"("0.25")")), Engine::Decimal::Parse("0.25"));
    EXPECT_EQ(PlainValueConverter::ReadDecimal(Read("1.5E+3")), Engine::Decimal(1500));
    EXPECT_THROW(PlainValueConverter::ReadDecimal(Read("null")), JsonError);
    EXPECT_THROW(PlainValueConverter::ReadDecimal(Read(R"("many")")), JsonError);

    // Fifty digits, far beyond 64 bits, must come back digit for digit.
    const std::string digits = "98765432109876543210987654321098765432109876543210";
    EXPECT_EQ(PlainValueConverter::Write(Engine::BigInteger::Parse(digits)).Dump(), digits);
    EXPECT_EQ(PlainValueConverter::ReadBigInteger(Read(digits.c_str())).ToString(), digits);
    EXPECT_EQ(PlainValueConverter::ReadBigInteger(Read(R"("-42")")).ToString(), "-42");
    EXPECT_THROW(PlainValueConverter::ReadBigInteger(Read("3.5")), JsonError);
    EXPECT_THROW(PlainValueConverter::ReadBigInteger(Read("null")), JsonError);
}

TEST(PlainValueConverter, DatesAsUtcIsoText) {
    // The last argument counts units of 100 nanoseconds, so 1234567 becomes the seven fraction
    // digits .1234567.
    const Engine::DateTime date(2026, 12, 30, 5, 33, 50, 1234567);
    const JsonValue written = PlainValueConverter::Write(date);
    EXPECT_EQ(written.Dump(), R"("2026-12-30T05:33:50.1234567Z")");
    EXPECT_EQ(PlainValueConverter::ReadDateTime(written), date);
    EXPECT_EQ(PlainValueConverter::ReadDateTime(Read(R"("2026-12-30T05:33:50Z")")),
              Engine::DateTime(2026, 12, 30, 5, 33, 50));
    // An unset date has a written form too and must come back as unset.
    EXPECT_EQ(PlainValueConverter::ReadDateTime(PlainValueConverter::Write(Engine::DateTime())), Engine::DateTime());
    // The last text has the right shape but names a day that doesn't exist, so the calendar is
    // checked as well as the format.
    for (const char* bad : {"null", "0", R"("yesterday")", R"("2026-02-30T00:00:00Z")"}) {
        EXPECT_THROW(PlainValueConverter::ReadDateTime(Read(bad)), JsonError) << bad;
    }
}

} // namespace
