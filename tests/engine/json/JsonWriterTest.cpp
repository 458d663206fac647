#include "engine/json/JsonValue.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using Engine::JsonError;
using Engine::JsonValue;

TEST(JsonWriter, IndentsByFourSpacesWithEmptyContainersInline) {
    const JsonValue document =
        JsonValue::Parse(R"({"metadata":{"version":1},"content":{},"list":[1,[],{"a":null}],"flag":false})");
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
    EXPECT_EQ(JsonValue::Parse(document.DumpIndented()), document);
}

TEST(JsonWriter, EscapesStringsAndKeepsNonAsciiAsUtf8) {
    const JsonValue text(std::string("q\"b\\s/\b\f\n\r\t\x01\x1f\x7f é 🙂"));
    EXPECT_EQ(text.Dump(), "\"q\\\"b\\\\s/\\b\\f\\n\\r\\t\\u0001\\u001f\x7f é 🙂\"");
    EXPECT_EQ(JsonValue::Parse(text.Dump()), text);
}

TEST(JsonWriter, InvalidUtf8IsWrittenAsReplacementSoTheTextReadsBack) {
    for (const char* bytes : {"\xFF", "a\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        const std::string dumped = JsonValue(bytes).Dump();
        const std::optional<JsonValue> back = JsonValue::TryParse(dumped);
        ASSERT_TRUE(back.has_value()) << dumped;
        EXPECT_NE(back->AsString().find("\xEF\xBF\xBD"), std::string::npos);
    }
}

TEST(JsonWriter, DoublesAsShortestRoundTripTextThatStaysFractional) {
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
        EXPECT_EQ(JsonValue::Parse(value.Dump()).ToDouble(), c.value) << c.text;
    }
    EXPECT_EQ(JsonValue(0.1f).NumberLiteral(), "0.1");
    EXPECT_THROW(JsonValue(std::numeric_limits<double>::quiet_NaN()), JsonError);
    EXPECT_THROW(JsonValue(std::numeric_limits<double>::infinity()), JsonError);
}

TEST(JsonWriter, IntegersAndLiteralsAsGiven) {
    EXPECT_EQ(JsonValue(std::numeric_limits<long long>::min()).Dump(), "-9223372036854775808");
    EXPECT_EQ(JsonValue(std::numeric_limits<unsigned long long>::max()).Dump(), "18446744073709551615");
    EXPECT_EQ(JsonValue::NumberFromLiteral("-123456789012345678901234567890").Dump(),
              "-123456789012345678901234567890");
    for (const char* bad : {"", "-", "1.", ".5", "01", "1e", "+1", "0x10", "1 ", "NaN"}) {
        EXPECT_THROW(JsonValue::NumberFromLiteral(bad), JsonError) << bad;
    }
}

} // namespace
