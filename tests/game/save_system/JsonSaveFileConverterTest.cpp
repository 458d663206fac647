/*
 * Checks the step that brings a loaded save document to a wanted version. The converter writes new
 * metadata and hands the content, with the version found and the version wanted, to a function
 * supplied by the caller, whose result becomes the new content. One test records the versions
 * passed, the other changes the content.
 */
#include "game/save_system/JsonSaveFileConverter.hpp"

#include "engine/log/LogCapture.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Engine::JsonObject;
using Engine::JsonValue;
using Quelt::SaveSystem::JsonSaveFileConverter;

// Returns the content unchanged and notes each call, so the tests can check both the versions and
// the number of calls.
struct ContentStep {
    std::vector<std::pair<int, int>> versions;
    JsonObject operator()(const JsonObject& content, int source, int target) {
        versions.emplace_back(source, target);
        return content;
    }
};

// Extra metadata such as x is dropped, and metadata comes first even if the source had it last.
// Without a usable version the content step is told -1; 99999999999 ends up there as it does not
// fit a 32-bit int. Content that is not an object becomes an empty one, while its version is still
// passed on.
TEST(JsonSaveFileConverter, RebuildsMetadataAndPassesBothVersionsToTheContentStep) {
    const struct {
        const char* document;
        int sourceVersion;
        const char* processed;
    } cases[] = {
        {R"({"metadata":{"version":3,"x":1},"content":{"a":1}})", 3, R"({"metadata":{"version":1},"content":{"a":1}})"},
        {R"({"content":{"b":[2]},"metadata":{"version":5}})", 5, R"({"metadata":{"version":1},"content":{"b":[2]}})"},
        {R"({"content":{"c":3}})", -1, R"({"metadata":{"version":1},"content":{"c":3}})"},
        {R"({"metadata":7,"content":{}})", -1, R"({"metadata":{"version":1},"content":{}})"},
        {R"({"metadata":{"version":1},"content":"lost"})", 1, R"({"metadata":{"version":1},"content":{}})"},
        {R"({})", -1, R"({"metadata":{"version":1},"content":{}})"},
        // A version that is not an integer is read as none, and the rest of the save still loads.
        {R"({"metadata":{"version":null},"content":{"d":4}})", -1, R"({"metadata":{"version":1},"content":{"d":4}})"},
        {R"({"metadata":{"version":"two"},"content":{}})", -1, R"({"metadata":{"version":1},"content":{}})"},
        {R"({"metadata":{"version":2.5},"content":{}})", -1, R"({"metadata":{"version":1},"content":{}})"},
        {R"({"metadata":{"version":99999999999},"content":{}})", -1, R"({"metadata":{"version":1},"content":{}})"},
    };
    for (const auto& c : cases) {
        Engine::LogCapture log;
        ContentStep step;
        // The reference wrapper makes the converter call this very object. A copy would keep the
        // noted versions to itself, and step.versions would stay empty.
        JsonSaveFileConverter converter(1, std::ref(step));
        const JsonObject processed = converter.ProcessGameData(JsonValue::Parse(c.document).AsObject());
        EXPECT_EQ(JsonValue(processed).Dump(), c.processed) << c.document;
        // Must stop the test on failure, since the next check reads element 0. The content step
        // runs once even for an empty document.
        ASSERT_EQ(step.versions.size(), 1u);
        EXPECT_EQ(step.versions[0], std::make_pair(c.sourceVersion, 1)) << c.document;
    }
}

TEST(JsonSaveFileConverter, ContentStepResultIsWhatTheDocumentHolds) {
    JsonSaveFileConverter converter(4, [](const JsonObject& content, int, int) {
        JsonObject converted = content;
        converted.Set("converted", true);
        return converted;
    });
    // The target 2 given here goes into the metadata, not the 4 from the constructor, and
    // CurrentVersion stays at 4.
    const JsonObject processed = converter.ConvertSave(JsonValue::Parse(R"({"content":{"a":1}})").AsObject(), 2);
    EXPECT_EQ(JsonValue(processed).Dump(), R"({"metadata":{"version":2},"content":{"a":1,"converted":true}})");
    EXPECT_EQ(converter.CurrentVersion(), 4);
}

} // namespace
