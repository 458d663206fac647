#pragma once

#include "game/save_system/ISerializationContext.hpp"

#include <string>

namespace Engine {
class PreferenceStore;
}

namespace Quelt::SaveSystem {

// Stores the save text under one key of the preference store, flushed to disk at every save.
class PrefsSerializationContext final : public ISerializationContext<std::string> {
public:
    PrefsSerializationContext(Engine::PreferenceStore& store, std::string prefsKey);

    const std::string& PrefsKey() const { return prefsKey; }

    // True once the text reached the disk; false when the store could not write it (it logs why).
    bool Save(const std::string& objectToSave) override;
    std::optional<std::string> Load() override;
    void Clear() override;
    std::string Location() const override { return prefsKey; }
    std::unique_ptr<ISerializationContext> CreateSibling(std::string_view suffix) const override;

private:
    Engine::PreferenceStore& store;
    std::string prefsKey;
};

} // namespace Quelt::SaveSystem
