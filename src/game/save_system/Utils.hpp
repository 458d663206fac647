#pragma once

#include "engine/json/JsonObject.hpp"

#include <string>

namespace Quelt::SaveSystem {

class Utils {
public:
    // The document indented by 4 spaces per level; "null" when there is none.
    static std::string GetObjectAsPrettyString(const Engine::JsonObject* document);
};

} // namespace Quelt::SaveSystem
