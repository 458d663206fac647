/*
 * Fills and drives one row of the furniture shop. OnCreate prepares the purchase effect and turns
 * presses of the buy button into the OnUpgradePressed event, so the row itself never buys
 * anything. Whoever listens decides the outcome, redraws the row through SetContents and calls
 * ShowBought for the effect.
 */
#include "game/ui/FurnitureItem.hpp"

#include "engine/scene/CloneMap.hpp"
#include "engine/scene/SceneObject.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/ShopButtonLook.hpp"

namespace Quelt {

Engine::InterfaceRect* FurnitureItem::BuyButtonRect() const {
    return buyButton ? buyButton->GetSceneObject().GetComponent<Engine::InterfaceRect>() : nullptr;
}

void FurnitureItem::OnCreate() {
    *buyEffect = ButtonBuyEffect(buyParticlesSpawner.Get(), BuyButtonRect());
    if (buyButton) {
        // The listener holds a Ref and tests it on each press, so a press after the row is gone
        // does nothing.
        Engine::Ref<FurnitureItem> self(this);
        buyButton->AddListener([self] {
            if (self) {
                self->OnUpgradePressed().Raise();
            }
        });
    }
}

void FurnitureItem::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(buyParticlesSpawner);
    map.Remap(buyButton);
    map.Remap(icon);
    map.Remap(nameTextField);
    map.Remap(levelTextField);
    map.Remap(descriptionTextField);
    map.Remap(buttonTextField);
}

void FurnitureItem::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
}

void FurnitureItem::SetContents(const Engine::SpritePtr& sprite, const std::string& name,
                                const std::string& description, int level, const BigRational& price, bool enabled,
                                bool maxLevel) {
    if (icon) {
        icon->SetSprite(sprite);
        // A piece without a drawable icon shows none rather than a blank square.
        icon->SetEnabled(sprite != nullptr);
    }
    if (nameTextField) {
        nameTextField->SetText(name);
    }
    if (descriptionTextField) {
        descriptionTextField->SetText(description);
    }
    if (levelTextField) {
        levelTextField->SetText("Level " + std::to_string(level));
    }
    // The last level returns early, ignoring price and enabled, and passes true to keep the normal
    // button look.
    if (maxLevel) {
        if (buttonTextField) {
            buttonTextField->SetText(MaxLevelText);
        }
        ShopButtonLook::Apply(buyButton.Get(), buttonDisabledSprite, true);
        return;
    }
    if (buttonTextField) {
        // Level 0 means not owned yet and gives "Buy" above the price; level 3 gives "Upgrade"
        // above it.
        buttonTextField->SetText(std::string(level == 0 ? "Buy\n" : "Upgrade\n") + ShopButtonLook::PriceText(price));
    }
    ShopButtonLook::Apply(buyButton.Get(), buttonDisabledSprite, enabled);
}

void FurnitureItem::ShowBought() {
    // The effect is empty until OnCreate has run, and an earlier call shows nothing.
    if (buyEffect->has_value()) {
        (*buyEffect)->Show();
    }
}

} // namespace Quelt
