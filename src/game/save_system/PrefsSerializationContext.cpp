/*
 * Keeps a save text under one key of a preference store that is held by reference, so the store
 * must outlive this object and its siblings.
 */
#include "game/save_system/PrefsSerializationContext.hpp"

#include "engine/log/Log.hpp"
#include "engine/prefs/PreferenceStore.hpp"

#include <utility>

namespace Quelt::SaveSystem {

PrefsSerializationContext::PrefsSerializationContext(Engine::PreferenceStore& store, std::string prefsKey)
    : store(store), prefsKey(std::move(prefsKey)) {}

bool PrefsSerializationContext::Save(const std::string& objectToSave) {
    store.SetString(prefsKey, objectToSave);
    return store.Flush();
}

std::optional<std::string> PrefsSerializationContext::Load() {
    // Testing the key first keeps a stored empty text distinct from nothing stored.
    if (!store.HasKey(prefsKey)) {
        return std::nullopt;
    }
    return store.GetString(prefsKey);
}

void PrefsSerializationContext::Clear() {
    store.DeleteKey(prefsKey);
    store.Flush();
    Engine::Log::Info("Cleared prefs key: " + prefsKey);
}

std::unique_ptr<ISerializationContext<std::string>>
PrefsSerializationContext::CreateSibling(std::string_view suffix) const {
    // With the key "save" and the suffix "_old", the sibling uses "save_old" in the same store.
    return std::make_unique<PrefsSerializationContext>(store, prefsKey + std::string(suffix));
}

} // namespace Quelt::SaveSystem
