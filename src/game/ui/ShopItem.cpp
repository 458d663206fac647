/*
 * Stores a shop row's state and redraws the whole row from it after each change. A tap on the buy
 * button only raises OnBuyPressed; the subscriber does the buying and calls ShowBought when it
 * succeeds.
 */
#include "game/ui/ShopItem.hpp"

#include "engine/scene/CloneMap.hpp"
#include "engine/scene/SceneObject.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/ScreenWiring.hpp"
#include "game/ui/ShopButtonLook.hpp"

#include <string>

namespace Quelt {

Engine::InterfaceRect* ShopItem::BuyButtonRect() const {
    return buyButton ? buyButton->GetSceneObject().GetComponent<Engine::InterfaceRect>() : nullptr;
}

// The effect takes the spawner and the button's rect as they are now, so both have to be in place
// before creation.
void ShopItem::OnCreate() {
    *buyEffect = ButtonBuyEffect(buyParticlesSpawner.Get(), BuyButtonRect());
    OnTapWhileAlive(buyButton, *this, [](ShopItem& target) { target.OnBuyPressed().Raise(); });
}

void ShopItem::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(buyParticlesSpawner);
    map.Remap(buyButton);
    map.Remap(icon);
    map.Remap(nameTextField);
    map.Remap(descriptionTextField);
    map.Remap(buttonTextField);
    map.Remap(stockTextField);
}

void ShopItem::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
}

void ShopItem::SetContents(ShopItemContents value) {
    contents = std::move(value);
    UpdateUI();
}

void ShopItem::SetStock(int value) {
    stock = value;
    UpdateUI();
}

void ShopItem::SetPrice(const BigRational& price) {
    // Without contents there is nothing to hold a price, so one set before SetContents is dropped.
    if (contents) {
        contents->Price = price;
    }
    UpdateUI();
}

void ShopItem::SetDisabled(bool value) {
    disabled = value;
    UpdateUI();
}

void ShopItem::ShowBought() {
    // Before OnCreate there is no effect yet, and the call does nothing.
    if (buyEffect->has_value()) {
        (*buyEffect)->Show();
    }
}

void ShopItem::UpdateUI() {
    // Values set before the gameplay are kept but not drawn. SetGameplay does not redraw either,
    // so they appear with the next setter or UpdateUI call.
    if (!gameplay) {
        return;
    }
    ShopButtonLook::Apply(buyButton.Get(), disabledButtonSprite, !disabled);
    if (icon) {
        icon->SetSprite(contents ? contents->Sprite : nullptr);
        // An item without a drawable emoji shows no icon rather than a blank square.
        icon->SetEnabled(icon->GetSprite() != nullptr);
    }
    if (nameTextField) {
        nameTextField->SetText(contents ? contents->Name : "");
    }
    if (descriptionTextField) {
        descriptionTextField->SetText(contents ? contents->Description : "");
    }
    if (stockTextField) {
        stockTextField->SetText("Stock: " + std::to_string(stock));
    }
    if (buttonTextField) {
        buttonTextField->SetText(contents ? ShopButtonLook::PriceText(contents->Price) : "");
    }
}

} // namespace Quelt
