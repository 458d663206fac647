/*
 * Writes and reads the saved values that need more than one plain token, such as limited values,
 * trade histories and transports. Trades and transports go through EntryConverter, which calls
 * back into this converter but throws DroppedEntry for an item ID that names nothing. Item
 * look-ups and tasks need pointers that the setters must have supplied before reading.
 */
#include "game/save_system/CustomJsonConverter.hpp"

#include "engine/log/Log.hpp"

namespace Quelt::SaveSystem {

using Engine::JsonArray;
using Engine::JsonError;
using Engine::JsonObject;
using Engine::JsonValue;

JsonValue CustomJsonConverter::Write(const GameState::LimitedValue& value) const {
    JsonObject object;
    object.Set("CurrentValue", value.CurrentValue);
    object.Set("MinValue", value.MinValue);
    object.Set("MaxValue", value.MaxValue);
    return object;
}

JsonValue CustomJsonConverter::Write(const std::list<GameState::StockTrade>& history) const {
    const TupleWithCustomConverter<EntryConverter> trades(EntryConverter{*this});
    JsonArray array;
    for (const GameState::StockTrade& trade : history) {
        array.Append(trades.Write(trade));
    }
    return array;
}

JsonValue CustomJsonConverter::Write(const std::vector<const Transport*>& transports) const {
    return HashSetConverter<EntryConverter>(EntryConverter{*this}).Write(transports);
}

// Built by the constructor from the bounds, then the current value set as stored (no clamp); a
// missing number counts as 0.
GameState::LimitedValue CustomJsonConverter::ReadLimitedValue(const JsonValue& token) const {
    const JsonObject& object = token.AsObject();
    const auto number = [&object](std::string_view key) {
        const JsonValue* value = object.FindIgnoreCase(key);
        return value ? PlainValueConverter::Read<int>(*value) : 0;
    };
    GameState::LimitedValue value(number("MinValue"), number("MaxValue"));
    // Bounds 0 and 100 with a stored 150 therefore give 150.
    value.CurrentValue = number("CurrentValue");
    return value;
}

std::list<GameState::StockTrade> CustomJsonConverter::ReadHistory(const JsonValue& token) const {
    const TupleWithCustomConverter<EntryConverter> trades(EntryConverter{*this});
    std::list<GameState::StockTrade> history;
    for (const JsonValue& entry : token.AsArray()) {
        // Catching DroppedEntry alone, inside the loop, loses one trade and keeps the order of the
        // others; any other exception leaves the function and discards the whole list.
        try {
            history.push_back(trades.Read<GameState::StockTrade>(entry));
        } catch (const DroppedEntry& dropped) {
            Engine::Log::Warning(dropped.what());
        }
    }
    return history;
}

std::vector<std::shared_ptr<GameTask>> CustomJsonConverter::ReadTasks(const JsonValue& token) const {
    // Thrown before the pointer is followed; GameSaveSystem catches it per member, so the other
    // members still load.
    if (gameplay == nullptr) {
        throw JsonError("The tasks cannot be read: the scene has no rules object to rebuild them with");
    }
    return GameTaskConverter::ReadList(token, *gameplay);
}

const GameConfiguration& CustomJsonConverter::Configuration() const {
    // A null token never comes this far: ReadItem returns for it before asking for the
    // configuration.
    if (configuration == nullptr) {
        throw JsonError("Item IDs cannot be read without a game configuration");
    }
    return *configuration;
}

// memberKey is whatever SetMemberKey last received, so it must be set before each member is read,
// or the warning names the wrong key.
std::string CustomJsonConverter::DroppedEntryMessage(const char* kind, const JsonValue& id) const {
    return "Save key \"" + memberKey + "\": no " + kind + " has the ID " + id.Dump() +
           " any more; that entry was dropped";
}

} // namespace Quelt::SaveSystem
