#pragma once

#include "engine/math/Color.hpp"

#include <string_view>

class ColorUtility {
public:
    static Engine::Color WithA(Engine::Color color, float alpha) { return color.WithAlpha(alpha); }
    // A "#" colour or colour name; a text that does not parse gives all four components 0.
    static Engine::Color ParseHtml(std::string_view htmlString) {
        return Engine::Color::TryParseHtml(htmlString).value_or(Engine::Color::Clear());
    }
};
