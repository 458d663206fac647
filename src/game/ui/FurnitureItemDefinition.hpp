#pragma once

#include "engine/render/Sprite.hpp"
#include "game/money/BigRational.hpp"

#include <functional>
#include <string>

namespace Quelt {

// One row of the furniture shop. Level, description and price are read whenever the shop draws,
// so they always follow the current level; the upgrade answers whether it happened.
struct FurnitureItemDefinition {
    Engine::SpritePtr icon;
    std::string name;
    std::function<int()> level;
    std::function<std::string()> description;
    std::function<BigRational()> price;
    // At the last level the row offers nothing more to buy; unset reads as never.
    std::function<bool()> maxLevel;
    std::function<bool()> upgrade;
};

} // namespace Quelt
