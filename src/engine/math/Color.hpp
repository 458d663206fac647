#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A colour as four floats from 0 to 1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color FromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                     std::uint8_t alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static Color Lerp(Color from, Color to, float t);

    // Parses "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" and the common colour names
    // (red, cyan, blue, darkblue, lightblue, purple, yellow, lime, fuchsia, white,
    // silver, grey, gray, black, orange, brown, maroon, green, olive, navy, teal,
    // aqua, magenta). Anything else gives no value.
    static std::optional<Color> TryParseHtml(std::string_view text);
    // Upper-case "RRGGBB" of the colour channels, each rounded to a byte.
    std::string ToHtmlRgb() const;
    // Upper-case "RRGGBBAA".
    std::string ToHtmlRgba() const;

    constexpr bool operator==(const Color&) const = default;
};

} // namespace Engine
