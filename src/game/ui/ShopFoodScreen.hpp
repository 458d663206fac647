#pragma once

#include "engine/events/Event.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/ui/ShopBuyModeScreen.hpp"

#include <vector>

namespace Quelt {

struct Food;

// Sells food into the fridge, with the fridge's fill shown; the first food is free for a starving
// player without money.
class ShopFoodScreen : public ShopBuyModeScreen {
public:
    static constexpr const char* NotEnoughMoneyText = "Not enough money!";
    static constexpr const char* NoSpaceText = "No space in fridge!";

    Engine::Ref<Engine::RichTextLabel> fridgeCapacityText;

    Engine::Event<>& OnFoodBought() { return *onFoodBought; }
    std::vector<ShopItem*> FoodItems() const { return ShopItems(); }

    void SetGameplay(Gameplay& value, UIBuilder& builder);
    void UpdateUI() override;
    std::vector<ShopItem*> SpawnShopItems() override;
    void EnableScrolling();
    void DisableScrolling();

    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void Buy(const Quelt::Food& food, ShopItem& row);

    Engine::RuntimeField<Engine::Event<>> onFoodBought;
};

} // namespace Quelt
