/*
 * Fills a fridge row from a food, its stock and the amount per press, and raises the eat event
 * when the button is tapped. The setters store and redraw, but the labels stay untouched until a
 * food is set. The row eats nothing itself; the subscriber does that with the amount it receives.
 */
#include "game/ui/FridgeFoodItem.hpp"

#include "engine/scene/CloneMap.hpp"
#include "engine/scene/SceneObject.hpp"
#include "game/ui/EmojiSprites.hpp"
#include "game/ui/FridgeScreen.hpp"

#include <string>

namespace Quelt {

Engine::InterfaceRect* FridgeFoodItem::BuyButtonRect() const {
    return buyButton ? buyButton->GetSceneObject().GetComponent<Engine::InterfaceRect>() : nullptr;
}

void FridgeFoodItem::OnCreate() {
    if (buyButton) {
        Engine::Ref<FridgeFoodItem> self(this);
        buyButton->AddListener([self] {
            if (self) {
                // The amount is read at the press, so a later change of eat mode needs no new
                // listener.
                self->OnEatPressed().Raise(self->amountToEatPerPress);
            }
        });
    }
}

// Gives a cloned row its own button, icon and labels; without this, filling the clone would write
// to the row it came from.
void FridgeFoodItem::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(buyButton);
    map.Remap(icon);
    map.Remap(nameTextField);
    map.Remap(descriptionTextField);
    map.Remap(buttonTextField);
    map.Remap(stockTextField);
}

void FridgeFoodItem::SetFood(const Quelt::Food& value) {
    // Just the address is kept, so the food must outlive its use here.
    food = &value;
    UpdateUI();
}

void FridgeFoodItem::SetStock(int value) {
    stock = value;
    UpdateUI();
}

void FridgeFoodItem::SetEatAmountPerPress(int value) {
    amountToEatPerPress = value;
    UpdateUI();
}

void FridgeFoodItem::UpdateUI() {
    if (food == nullptr) {
        return;
    }
    if (icon) {
        // A food without a drawable emoji shows no icon rather than a blank square.
        icon->SetSprite(EmojiSprites::Get(food->Sprite));
        // Set on both outcomes, so a reused row whose last food had no emoji gets its icon back.
        icon->SetEnabled(icon->GetSprite() != nullptr);
    }
    if (nameTextField) {
        nameTextField->SetText(food->Name);
    }
    if (descriptionTextField) {
        descriptionTextField->SetText(food->GetDescription());
    }
    if (stockTextField) {
        stockTextField->SetText("Stock: " + std::to_string(stock));
    }
    if (buttonTextField) {
        // Shares the wording of the screen's mode button, so both read "x5" or "All" alike.
        buttonTextField->SetText(FridgeScreen::GetEatAmountString(amountToEatPerPress));
    }
}

} // namespace Quelt
