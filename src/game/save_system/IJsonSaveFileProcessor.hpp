#pragma once

#include "engine/json/JsonObject.hpp"

namespace Quelt::SaveSystem {

// Turns a freshly read save document into the form the current version of the game reads.
class IJsonSaveFileProcessor {
public:
    virtual ~IJsonSaveFileProcessor() = default;
    virtual Engine::JsonObject ProcessGameData(const Engine::JsonObject& sourceGameData) = 0;
};

} // namespace Quelt::SaveSystem
