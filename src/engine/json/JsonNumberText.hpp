#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Number literal texts: recognising them and writing floating-point values invariantly.
class JsonNumberText {
public:
    // The JSON grammar: optional "-", an integer part without leading zeros, optional fraction and exponent.
    static bool IsLiteral(std::string_view text);
    // A literal with no fraction and no exponent.
    static bool IsIntegerLiteral(std::string_view text);
    // Shortest text that reads back to the same value, always with a "." or an exponent; a NaN or an
    // infinity is a JsonError.
    static std::string Shortest(double value);
    static std::string Shortest(float value);
};

} // namespace Engine
