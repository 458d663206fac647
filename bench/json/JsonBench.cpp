// Reading and writing a save-sized document, and storing it through the preference store.
#include "engine/files/TemporaryFolder.hpp"
#include "engine/json/JsonValue.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "game/save_system/JsonSaveFileConverter.hpp"
#include "game/save_system/JsonSaveFileSystem.hpp"
#include "game/save_system/PrefsSerializationContext.hpp"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using Engine::JsonArray;
using Engine::JsonObject;
using Engine::JsonValue;

// The digits of i are put in front of a fixed run: 1 gives 112345678901234567890 with scale 1.
// That is more than 64 bits hold, and it is kept as a string, so this amount passes through the
// string code and not the number code.
JsonObject Money(int i) {
    JsonObject money;
    money.Set("unscaledValueStr", std::to_string(i) + "12345678901234567890");
    money.Set("scale", i % 15);
    return money;
}

// About 50 KB indented, shaped like a late-game save: dictionaries keyed by item IDs, task records,
// trade histories and long integers.
JsonValue SaveDocument() {
    // The objects are filled from the inside out: each child is completed and then moved into its
    // parent, which avoids copying whole subtrees. A moved-from object is not used again.
    JsonObject content;
    content.Set("money", Money(1));
    content.Set("level", 57);
    content.Set("dead", false);
    JsonArray tasks;
    for (int i = 0; i < 16; ++i) {
        JsonObject implementation;
        implementation.Set("Type", "eat_x_food");
        implementation.Set("targetAmount", 25);
        implementation.Set("foodID", "food_" + std::to_string(i));
        JsonObject task;
        task.Set("ID", "task_" + std::to_string(i));
        task.Set("LifeGamesReward", 3);
        task.Set("Description", "Eat 25 portions of food number " + std::to_string(i));
        task.Set("Category", i % 4);
        task.Set("Claimed", i % 2 == 0);
        task.Set("Completed", false);
        // Runs from 0 to 3.75 in quarters, which a double holds exactly, so the written text stays
        // short.
        task.Set("Progress", 0.25 * i);
        task.Set("taskImplementation", std::move(implementation));
        tasks.Append(std::move(task));
    }
    content.Set("tasks", std::move(tasks));
    // Four tables of 60 entries give 240 long integers. The table name is part of each key, as in
    // food_storage_item_0, so keys differ between tables too.
    for (const char* table : {"owned_stock_shares", "food_storage", "educations_degree_levels", "businesses_levels"}) {
        JsonObject dictionary;
        for (int i = 0; i < 60; ++i) {
            // Made from text because the value is far beyond 64 bits and a double would not keep
            // all its digits.
            dictionary.Set(std::string(table) + "_item_" + std::to_string(i),
                           JsonValue::NumberFromLiteral(std::to_string(i + 1) + "000000000000000000000000"));
        }
        content.Set(table, std::move(dictionary));
    }
    JsonObject totals;
    for (int i = 0; i < 60; ++i) {
        JsonObject plain;
        // Here the long value is a JSON number, unlike the string in Money. Even the smallest, 7
        // followed by the fixed digits, is too large for 64 bits.
        plain.Set("UnscaledValue", JsonValue::NumberFromLiteral(std::to_string(i + 7) + "1234567890123456789"));
        plain.Set("Scale", 2);
        totals.Set("business_" + std::to_string(i), std::move(plain));
    }
    content.Set("businesses_total_earned", std::move(totals));
    JsonArray history;
    // Each entry is a pair of stock and price, with the stocks repeating after twelve: entry 13 is
    // stock_1 at 13.125.
    for (int i = 0; i < 200; ++i) {
        JsonArray entry;
        entry.Append("stock_" + std::to_string(i % 12));
        entry.Append(JsonValue::NumberFromLiteral(std::to_string(i) + ".125"));
        history.Append(std::move(entry));
    }
    content.Set("stock_buy_history", std::move(history));
    content.Set("last_money_evaluation_time", "2026-12-30T05:33:50.1234567Z");
    JsonObject metadata;
    // The same version number is given to the converter in SaveThroughPreferenceStore.
    metadata.Set("version", 1);
    JsonObject document;
    document.Set("metadata", std::move(metadata));
    document.Set("content", std::move(content));
    return JsonValue(std::move(document));
}

// The text is built on the first call and shared by the later ones. The benchmarks that measure
// parsing, dumping and copying all call it before their loops, so the building is not timed.
const std::string& SaveText() {
    static const std::string text = SaveDocument().DumpIndented();
    return text;
}

void Parse(benchmark::State& state) {
    const std::string& text = SaveText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(JsonValue::Parse(text));
    }
    // Iterations times the length of the text lets the library report bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(Parse)->Unit(benchmark::kMicrosecond);

void DumpIndented(benchmark::State& state) {
    // Parsed back from the text, so the document being written is one that came from reading, as a
    // loaded save does.
    const JsonValue document = JsonValue::Parse(SaveText());
    for (auto _ : state) {
        benchmark::DoNotOptimize(document.DumpIndented());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * SaveText().size()));
}
BENCHMARK(DumpIndented)->Unit(benchmark::kMicrosecond);

void DumpCompact(benchmark::State& state) {
    const JsonValue document = JsonValue::Parse(SaveText());
    for (auto _ : state) {
        // The same document as in DumpIndented, so the two times show what the indentation costs.
        benchmark::DoNotOptimize(document.Dump());
    }
}
BENCHMARK(DumpCompact)->Unit(benchmark::kMicrosecond);

void DeepCopy(benchmark::State& state) {
    const JsonValue document = JsonValue::Parse(SaveText());
    for (auto _ : state) {
        // The copy is destroyed at the end of each iteration, so the measured time holds its
        // release as well as its making.
        JsonValue copy = document;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(DeepCopy)->Unit(benchmark::kMicrosecond);

// One save as the game makes it: the writer refreshes the content, the document is written indented
// and committed to the preference file.
void SaveThroughPreferenceStore(benchmark::State& state) {
    // Declared before the store, so the folder is removed only after the store is gone.
    Engine::TemporaryFolder folder;
    Engine::PreferenceStore store(folder.Path());
    // Held by value: the document it is taken from is a temporary that ends with this statement,
    // and a reference into it would dangle.
    const JsonObject content = SaveDocument().AsObject().At("content").AsObject();
    // The arguments are the place the text goes to, the writer that fills the content, a function
    // that hands the content through as it is, and a converter at version 1 whose step returns its
    // input unchanged. No time goes into real conversion work.
    Quelt::SaveSystem::JsonSaveFileSystem<JsonObject> system(
        std::make_unique<Quelt::SaveSystem::PrefsSerializationContext>(store, "brindlewood_save_file"),
        [](JsonObject& target, const JsonObject& source) {
            // Sets the source's members one by one by key; members found only in the target are
            // left alone.
            for (const Engine::JsonMember& member : source) {
                target.Set(member.key, member.value);
            }
        },
        [](JsonObject& target) -> JsonObject& { return target; },
        std::make_unique<Quelt::SaveSystem::JsonSaveFileConverter>(1, [](const JsonObject& c, int, int) { return c; }));
    for (auto _ : state) {
        // Saves the same content each time; building it and setting up the system stay outside the
        // loop.
        system.Save(content);
    }
}
BENCHMARK(SaveThroughPreferenceStore)->Unit(benchmark::kMicrosecond);

} // namespace
