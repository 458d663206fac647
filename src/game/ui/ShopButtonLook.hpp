#pragma once

#include "engine/render/Sprite.hpp"
#include "game/money/BigRational.hpp"

#include <string>

namespace Engine {
class Button;
}

namespace Quelt {

// The buy button of a shop row: pressable or greyed out with its disabled sprite, labelled with
// the price as money text.
class ShopButtonLook {
public:
    // Interactable exactly when enabled; the disabled sprite overrides the face only while not.
    static void Apply(Engine::Button* button, const Engine::SpritePtr& disabledSprite, bool enabled);
    static std::string PriceText(const BigRational& price);
};

} // namespace Quelt
