#pragma once

#include "game/money/BigRational.hpp"

#include <string>
#include <string_view>

namespace Quelt {

struct Food {
    std::string ID;
    std::string Name;
    std::string Sprite; // a colour emoji
    int RestoredHunger = 0;
    int RestoredHealth = 0;
    BigRational Price;

    // "Restores N <sprite> Hunger", the word in the hunger colour; the health restored is not shown.
    std::string GetDescription() const;
    // The text wrapped in a colour tag of the hunger colour.
    static std::string WrapTextInColorTag(std::string_view text);
};

} // namespace Quelt
