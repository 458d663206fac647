#pragma once

#include "engine/json/JsonObject.hpp"

namespace Quelt::SaveSystem {

// A document value with a default, treated alike whatever its value type, for save conversions.
class IJsonProperty {
public:
    virtual ~IJsonProperty() = default;
    virtual void ApplyDefaultValue(Engine::JsonObject& document) const = 0;
    // Copies the value from source to target, or writes the default when the source lacks it.
    virtual void CopyOrSetDefault(const Engine::JsonObject& source, Engine::JsonObject& target) const = 0;
};

} // namespace Quelt::SaveSystem
