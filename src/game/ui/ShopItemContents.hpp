#pragma once

#include "engine/render/Sprite.hpp"
#include "game/money/BigRational.hpp"

#include <string>

namespace Quelt {

// What one shop row shows of its item; made once per row when the list is spawned. The price is
// writable because the fallback food's price changes with the player's state.
class ShopItemContents {
public:
    Engine::SpritePtr Sprite;
    std::string Name;
    std::string Description;
    BigRational Price;
};

} // namespace Quelt
