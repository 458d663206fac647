#pragma once

#include "engine/json/JsonValue.hpp"

#include <string>

namespace Engine {

// Writes a JsonValue as text, independent of the process locale. Strings keep non-ASCII characters
// as UTF-8; quotes, backslashes and control characters are escaped, and any byte sequence that is not
// valid UTF-8 is written as U+FFFD so the output always reads back.
class JsonWriter {
public:
    // Compact, or indented by 4 spaces per level with one member or element per line.
    static std::string Write(const JsonValue& value, bool indented);
    static std::string Write(const JsonObject& object, bool indented);
};

} // namespace Engine
