/*
 * Pins how a slash-separated path finds, reads and writes a value in nested JSON objects, and how
 * a property joins such a path with a default. Reading is strict and throws where the path or the
 * type does not fit, while writing creates missing objects and replaces other values in its way.
 * Changed documents are compared as dumped text, which fixes their key order too.
 */
#include "game/save_system/JsonPath.hpp"

#include "game/save_system/JsonProperty.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

using Engine::JsonObject;
using Engine::JsonValue;
using JsonTreeUtility::JsonPath;

JsonObject Document(const char* text) {
    return JsonValue::Parse(text).AsObject();
}

// The value at the end may be anything, null and arrays included, and keys are case-sensitive. An
// empty step is a real key: a//b needs an object under the key "" inside a, so it does not match a
// plain a/b document.
TEST(JsonPath, ExistsOnlyWhereEveryStepIsAnObject) {
    const struct {
        const char* path;
        const char* document;
        bool exists;
    } cases[] = {
        {"metadata/version", R"({"metadata":{"version":1}})", true},
        {"metadata/version", R"({})", false},
        {"metadata/version", R"({"metadata":5})", false},
        {"metadata/version", R"({"metadata":{"version":null}})", true},
        {"version", R"({"version":null})", true},
        {"version", R"({"Version":1})", false},
        {"first/second/third", R"({"second":{"third":1}})", false},
        {"first/second/third", R"({"first":{"second":{"third":[]}}})", true},
        {"a//b", R"({"a":{"":{"b":1}}})", true},
        {"a//b", R"({"a":{"b":1}})", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonPath<int>(c.path).Exists(Document(c.document)), c.exists) << c.path << " on " << c.document;
    }
}

TEST(JsonPath, ReadsConvertedValuesAndRefusesMissingOnes) {
    EXPECT_EQ(JsonPath<int>("metadata/version").GetValue(Document(R"({"metadata":{"version":1}})")), 1);
    EXPECT_EQ(JsonPath<std::string>("a").GetValue(Document(R"({"a":"x"})")), "x");
    EXPECT_THROW(JsonPath<int>("metadata/version").GetValue(Document("{}")), Engine::JsonError);
    // A value of the wrong type raises the same error type as a missing one, so a caller cannot
    // tell them apart by type.
    EXPECT_THROW(JsonPath<int>("v").GetValue(Document(R"({"v":"one"})")), Engine::JsonError);
    // A path of one step names no parent, so the result is null although the key itself is
    // present.
    EXPECT_EQ(JsonPath<int>("version").GetParentTokenFromPath(Document(R"({"version":1})")), nullptr);
}

TEST(JsonPath, SetValueBuildsTheChainAndReplacesWhatIsInTheWay) {
    JsonObject document;
    const JsonPath<int> deep("first/second/third");
    deep.SetValue(document, 7);
    EXPECT_EQ(JsonValue(document).Dump(), R"({"first":{"second":{"third":7}}})");
    EXPECT_TRUE(deep.Exists(document));
    EXPECT_EQ(deep.GetValue(document), 7);
    deep.SetValue(document, 8);
    EXPECT_EQ(JsonValue(document).Dump(), R"({"first":{"second":{"third":8}}})");

    // The 5 gives way to an object at the same position, ahead of content, and content stays as it
    // was.
    JsonObject numberInTheWay = Document(R"({"metadata":5,"content":{}})");
    JsonPath<int>("metadata/version").SetValue(numberInTheWay, 1);
    EXPECT_EQ(JsonValue(numberInTheWay).Dump(), R"({"metadata":{"version":1},"content":{}})");
}

TEST(JsonProperty, CopiesTheValueOrWritesTheDefault) {
    const Quelt::SaveSystem::JsonProperty<int> property("settings/volume/level", 5);
    JsonObject target;
    // The source is empty, so the default 5 is written and the two objects around it are created.
    property.CopyOrSetDefault(JsonObject(), target);
    EXPECT_EQ(JsonValue(target).Dump(), R"({"settings":{"volume":{"level":5}}})");
    property.CopyOrSetDefault(Document(R"({"settings":{"volume":{"level":9}}})"), target);
    EXPECT_EQ(property.GetValue(target), 9);
    // Applying the default overwrites the 9 that is present; it does more than fill a gap.
    property.ApplyDefaultValue(target);
    EXPECT_EQ(property.GetValue(target), 5);
    const Quelt::SaveSystem::IJsonProperty& untyped = property;
    JsonObject other = Document(R"({"settings":3})");
    untyped.ApplyDefaultValue(other);
    EXPECT_EQ(JsonValue(other).Dump(), R"({"settings":{"volume":{"level":5}}})");
}

} // namespace
