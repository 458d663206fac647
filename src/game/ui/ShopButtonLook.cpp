/*
 * Switches a buy button between its enabled and disabled look and turns a price into its label.
 */
#include "game/ui/ShopButtonLook.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "game/gameplay/Gameplay.hpp"

namespace Quelt {

void ShopButtonLook::Apply(Engine::Button* button, const Engine::SpritePtr& disabledSprite, bool enabled) {
    if (button == nullptr) {
        return;
    }
    button->SetInteractable(enabled);
    if (auto* image = button->GetSceneObject().GetComponent<Engine::InterfaceImage>()) {
        // Clearing the override when enabled brings the image's own sprite back after an earlier
        // disabling.
        image->SetOverrideSprite(enabled ? nullptr : disabledSprite);
    }
}

std::string ShopButtonLook::PriceText(const BigRational& price) {
    return Gameplay::GetMoneyString(price, true, false, false, true);
}

} // namespace Quelt
