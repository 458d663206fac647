/*
 * Exercises JSON values built or changed in code instead of merely read. Objects must keep
 * insertion order through Set and Remove, copies must share nothing with their source, and
 * accessors for the wrong kind must throw JsonError. Most order and copy checks compare the text
 * from Dump, which shows contents and order at once.
 */
#include "engine/json/JsonValue.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::JsonArray;
using Engine::JsonError;
using Engine::JsonObject;
using Engine::JsonValue;

TEST(JsonObject, SetReplacesInPlaceAndAppendsNewKeys) {
    JsonObject object;
    object.Set("b", 1);
    object.Set("a", 2);
    // Replaces a number with a string: the kind may change, but b keeps its place before a.
    object.Set("b", "x");
    EXPECT_EQ(JsonValue(object).Dump(), R"({"b":"x","a":2})");
    EXPECT_TRUE(object.Remove("b"));
    EXPECT_FALSE(object.Remove("b"));
    // After removal the old place is forgotten, so b is appended behind a.
    object.Set("b", 3);
    EXPECT_EQ(JsonValue(object).Dump(), R"({"a":2,"b":3})");
}

TEST(JsonObject, LookUpIsCaseSensitiveWithACaseInsensitiveChoice) {
    const JsonValue document = JsonValue::Parse(R"({"lifeGamesReward":1,"ID":"a","id":"b"})");
    const JsonObject& object = document.AsObject();
    EXPECT_EQ(object.Find("LifeGamesReward"), nullptr);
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
    // Changes a list two levels down, which would show up in the original if nested containers
    // were shared.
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
    // Find on a value that is not an object answers null, unlike the As accessors, which throw.
    EXPECT_EQ(number.Find("x"), nullptr);
    EXPECT_THROW(JsonArray().At(0), JsonError);
}

} // namespace
