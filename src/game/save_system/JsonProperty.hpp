#pragma once

#include "game/save_system/IJsonProperty.hpp"
#include "game/save_system/JsonPath.hpp"

#include <string_view>
#include <utility>

namespace Quelt::SaveSystem {

// A value at a path in a save document together with the value to use where the document has none.
template <class T> class JsonProperty final : public IJsonProperty {
public:
    JsonProperty(std::string_view jsonPath, T defaultValue) : path(jsonPath), defaultValue(std::move(defaultValue)) {}

    const JsonTreeUtility::JsonPath<T>& JsonPath() const { return path; }
    const T& DefaultValue() const { return defaultValue; }

    void ApplyDefaultValue(Engine::JsonObject& document) const override { path.SetValue(document, defaultValue); }

    void CopyOrSetDefault(const Engine::JsonObject& source, Engine::JsonObject& target) const override {
        path.SetValue(target, path.Exists(source) ? path.GetValue(source) : defaultValue);
    }

    T GetValue(const Engine::JsonObject& document) const { return path.GetValue(document); }
    void SetValue(Engine::JsonObject& document, const T& value) const { path.SetValue(document, value); }

private:
    JsonTreeUtility::JsonPath<T> path;
    T defaultValue;
};

} // namespace Quelt::SaveSystem
