/*
 * Checks what JsonValue::Parse and TryParse accept and what the resulting document keeps of the
 * source text. Number literals and key order must survive, which is tested by writing documents
 * back with Dump and comparing text. Broken input is reported through both routes: Parse throws
 * JsonError, while TryParse returns an empty optional and fills the error string when one is
 * passed.
 */
#include "engine/json/JsonValue.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

using Engine::JsonError;
using Engine::JsonKind;
using Engine::JsonValue;

TEST(JsonReader, KeepsEveryNumberLiteralsDigits) {
    // Written without spaces between tokens, because Dump is compared with this very text and
    // writes none.
    const std::string text = R"({"big":123456789012345678901234567890,"neg":-98765432109876543210987654321,)"
                             R"("max":18446744073709551615,"min":-9223372036854775808,"half":3.5,"exp":1.5E+20,)"
                             R"("tiny":1e-400,"zeroes":2.50})";
    const JsonValue document = JsonValue::Parse(text);
    EXPECT_EQ(document.Dump(), text);
    EXPECT_EQ(document.Find("big")->NumberLiteral(), "123456789012345678901234567890");
    EXPECT_TRUE(document.Find("big")->IsInteger());
    EXPECT_TRUE(document.Find("neg")->IsInteger());
    EXPECT_TRUE(document.Find("min")->IsInteger());
    // A fraction or an exponent in the literal makes a number a non-integer, even where the value
    // is whole, as 1.5E+20 is.
    for (const char* key : {"half", "exp", "tiny", "zeroes"}) {
        EXPECT_TRUE(document.Find(key)->IsNumber()) << key;
        EXPECT_FALSE(document.Find(key)->IsInteger()) << key;
    }
}

TEST(JsonReader, IntegerOfHundredsOfDigitsSurvives) {
    // Far beyond any built-in number type, so the digits can be right only if the literal itself
    // is stored.
    const std::string digits = std::string(400, '7');
    const JsonValue document = JsonValue::Parse("[" + digits + "]");
    EXPECT_EQ(document.AsArray().At(0).NumberLiteral(), digits);
    EXPECT_TRUE(document.AsArray().At(0).IsInteger());
}

TEST(JsonReader, NumberAndStringAreDifferentKinds) {
    const JsonValue document = JsonValue::Parse(R"({"a":7,"b":"7","c":null,"d":true,"e":[],"f":{}})");
    EXPECT_EQ(document.Find("a")->Kind(), JsonKind::Number);
    EXPECT_EQ(document.Find("b")->Kind(), JsonKind::String);
    EXPECT_EQ(document.Find("c")->Kind(), JsonKind::Null);
    EXPECT_EQ(document.Find("d")->Kind(), JsonKind::Bool);
    EXPECT_EQ(document.Find("e")->Kind(), JsonKind::Array);
    EXPECT_EQ(document.Find("f")->Kind(), JsonKind::Object);
}

TEST(JsonReader, KeepsKeyOrderAndLastDuplicateWinsInPlace) {
    const JsonValue document = JsonValue::Parse(R"({"z":1,"a":2,"m":3,"a":4})");
    // The second "a" overwrites the value but keeps the first one's slot: a stays between z and m
    // and now holds 4.
    EXPECT_EQ(document.Dump(), R"({"z":1,"a":4,"m":3})");
}

TEST(JsonReader, LargeObjectsFindEveryKey) {
    std::string text = "{";
    for (int i = 0; i < 200; ++i) {
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    }
    // Repeats a key from the loop, so the object must still hold 200 entries, with k7 changed from
    // 7 to -1.
    text += ",\"k7\":-1}";
    const JsonValue document = JsonValue::Parse(text);
    EXPECT_EQ(document.AsObject().Size(), 200u);
    EXPECT_EQ(document.Find("k7")->ToInteger<int>(), -1);
    EXPECT_EQ(document.Find("k199")->ToInteger<int>(), 199);
    EXPECT_EQ(document.Find("k200"), nullptr);
}

TEST(JsonReader, DecodesEscapesAndKeepsUtf8) {
    const JsonValue document = JsonValue::Parse(R"(["a\"b\\c\n\u00e9\ud83d\ude00", "Grüße 🙂"])");
    EXPECT_EQ(document.AsArray().At(0).AsString(), "a\"b\\c\n\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(document.AsArray().At(1).AsString(), "Grüße 🙂");
}

TEST(JsonReader, MalformedTextIsAClearError) {
    // Besides broken syntax, the list has a byte that is not UTF-8 and a number whose exponent is
    // refused although its form is valid.
    for (const char* text :
         {"", "   ", "{", "[1,]", "{\"a\" 1}", "{} {}", "nul", "01", "\"\xFF\"", "{\"a\":1e99999}"}) {
        std::string error;
        EXPECT_FALSE(JsonValue::TryParse(text, &error).has_value()) << text;
        EXPECT_TRUE(error.starts_with("Invalid JSON: ")) << error;
        EXPECT_THROW(JsonValue::Parse(text), JsonError) << text;
    }
    std::string error;
    JsonValue::TryParse("{\"a\": [1, 2", &error);
    EXPECT_NE(error.find("column"), std::string::npos) << error;
}

TEST(JsonReader, RefusesNestingBeyondTheLimitWithoutRecursing) {
    // Builds balanced arrays, for example [[[]]] for a depth of 3, so depth is the one thing that
    // can make them fail.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(JsonValue::TryParse(nested(JsonValue::MaxDepth)).has_value());
    std::string error;
    EXPECT_FALSE(JsonValue::TryParse(nested(JsonValue::MaxDepth + 1), &error).has_value());
    EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
    // Unclosed brackets would be refused anyway; the point is that the call returns, where one
    // recursive call per bracket could exhaust the stack.
    EXPECT_FALSE(JsonValue::TryParse(std::string(1'000'000, '[')).has_value());
}

} // namespace
