#pragma once

#include "engine/json/JsonValue.hpp"

#include <string_view>

namespace Engine {

// Turns JSON text into a JsonValue tree, keeping every number literal's text.
class JsonReader {
public:
    // Malformed text, text after the document and nesting deeper than JsonValue::MaxDepth are JsonErrors.
    static JsonValue Read(std::string_view text);
};

} // namespace Engine
