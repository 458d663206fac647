#pragma once

#include "engine/math/Color.hpp"

namespace Quelt {

// Named colours of rich text.
class DefinedColors {
public:
    // The colour of the word "Hunger" in food descriptions.
    static const Engine::Color& Hunger();
};

} // namespace Quelt
