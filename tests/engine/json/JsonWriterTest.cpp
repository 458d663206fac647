/*
 * Checks the text that JsonValue writes: compact, indented, escaped, and for numbers made from
 * doubles, integers or ready literals. Many cases also parse the output again, so writer and
 * reader must agree on the value and not just on the layout. The tests at the end cover object
 * order, lookup, deep copies and strict access, where Dump again serves to compare contents.
 */
#include "engine/json/JsonValue.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using Engine::JsonArray;
using Engine::JsonError;
using Engine::JsonObject;
using Engine::JsonValue;

TEST(JsonWriter, IndentsByFourSpacesWithEmptyContainersInline) {
    const JsonValue document =
        JsonValue::Parse(R"({"metadata":{"version":1},"content":{},"list":[1,[],{"a":null}],"flag":false})");
    // Each nesting level adds four spaces, and empty containers stay on one line at any depth, as
    // content and the inner [] show.
    EXPECT_EQ(document.DumpIndented(), "{\n"
                                       "    \"metadata\": {\n"
                                       "        \"version\": 1\n"
                                       "    },\n"
                                       "    \"content\": {},\n"
                                       "    \"list\": [\n"
                                       "        1,\n"
                                       "        [],\n"
                                       "        {\n"
                                       "            \"a\": null\n"
                                       "        }\n"
                                       "    ],\n"
                                       "    \"flag\": false\n"
                                       "}");
    // Indentation is only white space between tokens, so reading it back must give an equal
    // document.
    EXPECT_EQ(JsonValue::Parse(document.DumpIndented()), document);
}

TEST(JsonWriter, EscapesStringsAndKeepsNonAsciiAsUtf8) {
    const JsonValue text(std::string("q\"b\\s/\b\f\n\r\t\x01\x1f\x7f é 🙂"));
    EXPECT_EQ(text.Dump(), "\"q\\\"b\\\\s/\\b\\f\\n\\r\\t\\u0001\\u001f\x7f é 🙂\"");
    EXPECT_EQ(JsonValue::Parse(text.Dump()), text);
}

TEST(JsonWriter, InvalidUtf8IsWrittenAsReplacementSoTheTextReadsBack) {
    // Five ways to break UTF-8: a byte that cannot occur, a sequence cut short, an overlong form,
    // an encoded surrogate, and a code point above U+10FFFF.
    for (const char* bytes : {"\xFF", "a\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        const std::string dumped = JsonValue(bytes).Dump();
        const std::optional<JsonValue> back = JsonValue::TryParse(dumped);
        ASSERT_TRUE(back.has_value()) << dumped;
        // These three bytes are U+FFFD, the replacement character. Without the replacement, the
        // reader would refuse the text, as it does not accept invalid UTF-8.
        EXPECT_NE(back->AsString().find("\xEF\xBF\xBD"), std::string::npos);
    }
}

TEST(JsonWriter, DoublesAsShortestRoundTripTextThatStaysFractional) {
    // Whole doubles keep ".0" or an exponent, so 3.0 does not turn into the integer 3 when the
    // text is read again.
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.1, "0.1"},
                 {12.5, "12.5"},
                 {3.0, "3.0"},
                 {-0.0, "-0.0"},
                 {1e21, "1e+21"},
                 {1e-7, "1e-07"},
                 {0.30000000000000004, "0.30000000000000004"},
                 {123456789.0, "123456789.0"}};
    for (const auto& c : cases) {
        const JsonValue value(c.value);
        EXPECT_EQ(value.NumberLiteral(), c.text);
        EXPECT_FALSE(value.IsInteger()) << c.text;
        // -0.0 and 0.0 compare equal, so this round trip cannot notice a lost sign; the literal
        // check above does that.
        EXPECT_EQ(JsonValue::Parse(value.Dump()).ToDouble(), c.value) << c.text;
    }
    // The shortest text is found for the float itself. Widened to double first, 0.1f would come
    // out as 0.10000000149011612.
    EXPECT_EQ(JsonValue(0.1f).NumberLiteral(), "0.1");
    // JSON has no notation for NaN or infinity, so the value is refused on construction and not
    // when it is written.
    EXPECT_THROW(JsonValue(std::numeric_limits<double>::quiet_NaN()), JsonError);
    EXPECT_THROW(JsonValue(std::numeric_limits<double>::infinity()), JsonError);
}

TEST(JsonWriter, IntegersAndLiteralsAsGiven) {
    EXPECT_EQ(JsonValue(std::numeric_limits<long long>::min()).Dump(), "-9223372036854775808");
    EXPECT_EQ(JsonValue(std::numeric_limits<unsigned long long>::max()).Dump(), "18446744073709551615");
    // Has more digits than a 64-bit integer can hold, so the literal has to be kept as text.
    EXPECT_EQ(JsonValue::NumberFromLiteral("-123456789012345678901234567890").Dump(),
              "-123456789012345678901234567890");
    // The literal must follow the JSON number grammar exactly; even a trailing space is refused,
    // since it would end up in the output.
    for (const char* bad : {"", "-", "1.", ".5", "01", "1e", "+1", "0x10", "1 ", "NaN"}) {
        EXPECT_THROW(JsonValue::NumberFromLiteral(bad), JsonError) << bad;
    }
}

TEST(JsonObject, SetReplacesInPlaceAndAppendsNewKeys) {
    JsonObject object;
    object.Set("b", 1);
    object.Set("a", 2);
    // The key exists already, so its value is swapped in place and b stays first.
    object.Set("b", "x");
    EXPECT_EQ(JsonValue(object).Dump(), R"({"b":"x","a":2})");
    EXPECT_TRUE(object.Remove("b"));
    EXPECT_FALSE(object.Remove("b"));
    object.Set("b", 3);
    EXPECT_EQ(JsonValue(object).Dump(), R"({"a":2,"b":3})");
}

TEST(JsonObject, LookUpIsCaseSensitiveWithACaseInsensitiveChoice) {
    const JsonValue document = JsonValue::Parse(R"({"lifeGamesReward":1,"ID":"a","id":"b"})");
    const JsonObject& object = document.AsObject();
    EXPECT_EQ(object.Find("LifeGamesReward"), nullptr);
    // An assertion that ends the test, because the next line dereferences the result.
    ASSERT_NE(object.FindIgnoreCase("LifeGamesReward"), nullptr);
    EXPECT_EQ(object.FindIgnoreCase("LifeGamesReward")->ToInteger<int>(), 1);
    EXPECT_EQ(object.FindIgnoreCase("id")->AsString(), "b"); // the exact key is preferred
    EXPECT_EQ(object.FindIgnoreCase("Id")->AsString(), "a"); // otherwise the first match
    EXPECT_EQ(object.FindIgnoreCase("missing"), nullptr);
    EXPECT_THROW(object.At("missing"), JsonError);
}

TEST(JsonValue, CopiesAreDeep) {
    JsonValue original = JsonValue::Parse(R"({"inner":{"list":[1,2]},"k":"v"})");
    JsonValue copy = original;
    // Alters a nested list and then, below, a top-level key, so sharing at either depth would
    // change the original.
    copy.Find("inner")->Find("list")->AsArray().Append(3);
    copy.AsObject().Set("k", "changed");
    EXPECT_EQ(original.Dump(), R"({"inner":{"list":[1,2]},"k":"v"})");
    EXPECT_EQ(copy.Dump(), R"({"inner":{"list":[1,2,3]},"k":"changed"})");
    EXPECT_NE(original, copy);
}

TEST(JsonValue, StrictAccessOfAnotherKindIsAnError) {
    const JsonValue number(5);
    EXPECT_THROW(number.AsString(), JsonError);
    EXPECT_THROW(number.AsObject(), JsonError);
    EXPECT_THROW(number.AsArray(), JsonError);
    EXPECT_THROW(JsonValue("5").NumberLiteral(), JsonError);
    EXPECT_THROW(JsonValue().AsBool(), JsonError);
    // A lookup on a number finds nothing and does not throw, so callers can probe a value of
    // unknown kind.
    EXPECT_EQ(number.Find("x"), nullptr);
    EXPECT_THROW(JsonArray().At(0), JsonError);
}

} // namespace
