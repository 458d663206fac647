/*
 * Turns colours into text and back. Parsing accepts either "#" with hex digits or a name from a
 * fixed table, and both paths end in four bytes that FromBytes scales to floats. Writing goes the
 * other way: each channel is clamped and rounded to a byte, then printed as two hex digits. No
 * state is kept between calls.
 */
#include "engine/math/Color.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace Engine {
namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    // The step through unsigned char matters because std::tolower is undefined for a negative
    // char.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') {
        return lower - 'a' + 10;
    }
    return std::nullopt;
}

// NaN becomes 0 first, since clamp would let it through and lround has no usable result for it.
// 0.5 gives 127.5, which rounds to 128.
std::uint8_t ToByte(float channel) {
    const float clamped = std::clamp(std::isnan(channel) ? 0.0f : channel, 0.0f, 1.0f);
    return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

// Red sits in the top byte, then green, blue and alpha. Names must be lower case, because the
// search compares them with lowered text.
constexpr std::array<NamedColor, 23> namedColors{{
    {"red", 0xFF0000FF},       {"cyan", 0x00FFFFFF},   {"blue", 0x0000FFFF},    {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF}, {"yellow", 0xFFFF00FF},  {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},   {"white", 0xFFFFFFFF},  {"silver", 0xC0C0C0FF},  {"grey", 0x808080FF},
    {"gray", 0x808080FF},      {"black", 0x000000FF},  {"orange", 0xFFA500FF},  {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},    {"green", 0x008000FF},  {"olive", 0x808000FF},   {"navy", 0x000080FF},
    {"teal", 0x008080FF},      {"aqua", 0x00FFFFFF},   {"magenta", 0xFF00FFFF},
}};

// Each cast keeps the low eight bits, so 0xFFA500FF splits into 255, 165, 0 and 255.
Color FromRgba(std::uint32_t rgba) {
    return Color::FromBytes(static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                            static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba));
}

} // namespace

Color Color::Lerp(Color from, Color to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

std::optional<Color> Color::TryParseHtml(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    if (text.front() != '#') {
        std::string lower(text);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const NamedColor& named : namedColors) {
            if (named.name == lower) {
                return FromRgba(named.rgba);
            }
        }
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    std::array<int, 8> values{};
    // This check also protects the loop below, as values holds no more than eight digits.
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::optional<int> value = HexDigit(digits[i]);
        if (!value) {
            return std::nullopt;
        }
        values[i] = *value;
    }
    const bool shortForm = digits.size() <= 4;
    const std::size_t channels = shortForm ? digits.size() : digits.size() / 2;
    // Alpha starts at 255, so the three- and six-digit forms come out opaque.
    std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
    for (std::size_t c = 0; c < channels; ++c) {
        // Times 17 doubles a digit: 8 becomes 136, which is 0x88, and F becomes 255.
        bytes[c] = shortForm ? static_cast<std::uint8_t>(values[c] * 17)
                             : static_cast<std::uint8_t>(values[2 * c] * 16 + values[2 * c + 1]);
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Color::ToHtmlRgb() const {
    return ToHtmlRgba().substr(0, 6);
}

std::string Color::ToHtmlRgba() const {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (float channel : {r, g, b, a}) {
        const std::uint8_t byte = ToByte(channel);
        out.push_back(hex[byte >> 4]);
        out.push_back(hex[byte & 0xF]);
    }
    return out;
}

} // namespace Engine
