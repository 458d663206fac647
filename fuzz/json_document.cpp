// Reads arbitrary bytes as a save document: reading, the version step, writing and reading back must
// never crash, and what is written must read back to the same document.
#include "engine/json/JsonValue.hpp"
#include "engine/log/Log.hpp"
#include "game/save_system/JsonSaveFileConverter.hpp"
#include "game/save_system/JsonSaveFileSystem.hpp"
#include "game/save_system/MoneyConverter.hpp"
#include "game/save_system/PlainMoneyConverter.hpp"
#include "game/save_system/PlainValueConverter.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Keeps the stored text in memory.
class MemoryContext final : public Quelt::SaveSystem::ISerializationContext<std::string> {
public:
    // The parameter has the member's name; in the initialiser the outer name is the member and the
    // inner one the parameter.
    explicit MemoryContext(std::string text) : text(std::move(text)) {}
    bool Save(const std::string& objectToSave) override {
        text = objectToSave;
        return true;
    }
    // Hands out a copy, or nothing once Clear has run. After a Save it returns the saved text and
    // no longer the fuzzer's input.
    std::optional<std::string> Load() override { return text; }
    void Clear() override { text.reset(); }
    std::string Location() const override { return "memory"; }
    std::unique_ptr<ISerializationContext> CreateSibling(std::string_view) const override {
        // The name is ignored and each sibling gets its own storage, so writing to one leaves the
        // main text untouched.
        return std::make_unique<MemoryContext>("");
    }

private:
    std::optional<std::string> text;
};

void Check(bool condition) {
    // Aborts instead of throwing, so a failed check cannot be swallowed by Attempt and the fuzzer
    // sees it as a crash.
    if (!condition) {
        std::abort();
    }
}

template <class Conversion> void Attempt(Conversion&& conversion) {
    try {
        // The result is dropped; only the way the call ends matters. Exceptions not derived from
        // std::exception still escape and end the run.
        conversion();
    } catch (const std::exception&) {
        // Refusing is fine: the member being read keeps its value.
    }
}

// Exercises every conversion on every node; each may refuse with an error, none may misbehave.
void Convert(const Engine::JsonValue& value) {
    using namespace Quelt::SaveSystem;
    // These five run on containers too, before the descent below, so they also meet arrays and
    // objects where they might expect a number or text.
    Attempt([&] { return MoneyConverter::Read(value); });
    Attempt([&] { return PlainMoneyConverter::Read(value); });
    Attempt([&] { return PlainValueConverter::ReadDecimal(value); });
    Attempt([&] { return PlainValueConverter::ReadBigInteger(value); });
    Attempt([&] { return PlainValueConverter::ReadDateTime(value); });
    if (value.IsArray()) {
        for (const Engine::JsonValue& item : value.AsArray()) {
            Convert(item);
        }
        return;
    }
    if (value.IsObject()) {
        for (const Engine::JsonMember& member : value.AsObject()) {
            Convert(member.value);
        }
        return;
    }
    // Only leaf values get here. The integer types differ in width and sign to reach different
    // limits: 300 does not fit std::int8_t, and -1 does not fit std::uint64_t.
    Attempt([&] { return value.ToInteger<int>(); });
    Attempt([&] { return value.ToInteger<std::int8_t>(); });
    Attempt([&] { return value.ToInteger<std::uint64_t>(); });
    Attempt([&] { return value.ToInteger<long long>(); });
    Attempt([&] { return value.ToDouble(); });
    Attempt([&] { return value.ToFloat(); });
    Attempt([&] { return value.ToBoolean(); });
    Attempt([&] { return value.ToText(); });
}

struct Record {};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static initialiser runs once per process, so the log is silenced at the first input and
    // not set again for each one.
    static const bool silenced = (Engine::Log::SetSink([](const Engine::LogEntry&) {}), true);
    (void)silenced;
    const std::string text(reinterpret_cast<const char*>(data), size);

    if (const std::optional<Engine::JsonValue> document = Engine::JsonValue::TryParse(text)) {
        Convert(*document);
        // Compares documents and not texts, as spacing or number spelling in the input may differ
        // from what is written.
        Check(Engine::JsonValue::Parse(document->Dump()) == *document);
        Check(Engine::JsonValue::Parse(document->DumpIndented()) == *document);
        if (document->IsObject()) {
            Quelt::SaveSystem::JsonSaveFileConverter converter(
                1, [](const Engine::JsonObject& content, int, int) { return content; });
            const Engine::JsonObject processed = converter.ProcessGameData(document->AsObject());
            // Whatever object comes in, the result must be an envelope of two members with the
            // game data as an object under "content".
            Check(processed.Size() == 2 && processed.At("content").IsObject());
        }
    }

    // Declared before the system, whose callback returns a reference to it.
    Record record;
    Quelt::SaveSystem::JsonSaveFileSystem<Record> system(
        std::make_unique<MemoryContext>(text), [](Engine::JsonObject& content, const Record&) { content.Set("x", 1); },
        [&record](Engine::JsonObject&) -> Record& { return record; },
        std::make_unique<Quelt::SaveSystem::JsonSaveFileConverter>(
            1, [](const Engine::JsonObject& content, int, int) { return content; }));
    bool loaded = false;
    // This part also runs for input that did not parse. The outcome in loaded is not checked,
    // since refusing is allowed; the Save that follows must produce a readable document either
    // way.
    system.Load(loaded, false);
    system.Save(record);
    Check(Engine::JsonValue::TryParse(system.GetSaveAsString()).has_value());
    return 0;
}
