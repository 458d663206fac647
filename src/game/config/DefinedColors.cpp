/*
 * Parses the hunger colour on the first call and returns that same object afterwards.
 */
#include "game/config/DefinedColors.hpp"

#include "utility/general/ColorUtility.hpp"

namespace Quelt {

const Engine::Color& DefinedColors::Hunger() {
    static const Engine::Color hunger = ColorUtility::ParseHtml("#FE7FBB");
    return hunger;
}

} // namespace Quelt
