/*
 * Builds a food's description, passing the word for hunger through WrapTextInColorTag, which
 * itself writes the # before the ToHtmlRgb text.
 */
#include "game/data/Food.hpp"

#include "game/config/DefinedColors.hpp"

namespace Quelt {

std::string Food::GetDescription() const {
    return "Restores " + std::to_string(RestoredHunger) + " <sprite name=\"Hunger\"> " + WrapTextInColorTag("Hunger");
}

std::string Food::WrapTextInColorTag(std::string_view text) {
    return "<color=#" + DefinedColors::Hunger().ToHtmlRgb() + ">" + std::string(text) + "</color>";
}

} // namespace Quelt
