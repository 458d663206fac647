/*
 * Sells the configured foods in the chosen amount per press and shows how full the fridge is.
 * UpdateUI walks the foods once, refreshing the row with the same index and adding up the stored
 * amounts for the capacity text. Buy gets the amount and its total cost from the rules, then adds
 * the food, takes the money and redraws.
 */
#include "game/ui/ShopFoodScreen.hpp"

#include "engine/scene/CloneMap.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/EmojiSprites.hpp"
#include "game/ui/UIBuilder.hpp"

#include <cstdint>

namespace Quelt {

void ShopFoodScreen::SetGameplay(Gameplay& value, UIBuilder& builder) {
    BindGameplay(value, builder, MoneyReachesPrices(value.GameConfiguration().Foods()));
    SetUpBuyModes();
}

std::vector<ShopItem*> ShopFoodScreen::SpawnShopItems() {
    return FillRowsOf(
        [](const Gameplay& rules) -> const auto& { return rules.GameConfiguration().Foods(); },
        [](const Food& food) {
            return ShopItemContents{EmojiSprites::Get(food.Sprite), food.Name, food.GetDescription(), food.Price};
        },
        [this](const Food& food, ShopItem& row) { Buy(food, row); });
}

void ShopFoodScreen::UpdateUI() {
    if (!gameplay) {
        return;
    }
    const Gameplay& rules = *gameplay;
    const auto& foods = rules.GameConfiguration().Foods();
    std::int64_t stored = 0;
    for (std::size_t i = 0; i < foods.size(); ++i) {
        const Food& food = foods[i];
        const int amount = rules.GameState().FoodStorage.GetAmount(&food);
        // Counted before the row check, so a food without a row is still part of the fridge's
        // total.
        stored += amount;
        ShopItem* row = Row(i);
        if (row == nullptr) {
            continue;
        }
        // Written at every redraw because the state can change both ways: the row shows 0 while
        // the fallback price applies and the configured price again afterwards.
        if (rules.IsFoodFallbackFood(food)) {
            row->SetPrice(rules.UseFoodFallbackPrice(food) ? BigRational(0) : food.Price);
        }
        row->SetStock(amount);
        bool cantAffordAny = false;
        bool noSpace = false;
        BigRational totalCost;
        rules.GetFoodAmountResourceLimited(food, AmountToBuyPerPress(), cantAffordAny, noSpace, totalCost);
        // A full fridge does not grey the button out; the press then shows the space warning.
        row->SetDisabled(cantAffordAny);
    }
    if (fridgeCapacityText) {
        // Summed wide: stored amounts of many foods may together pass the int range.
        fridgeCapacityText->SetText("Fridge capacity " + std::to_string(stored) + "/" +
                                    std::to_string(rules.GetFridgeMaxSpace()));
    }
}

void ShopFoodScreen::Buy(const Food& food, ShopItem& row) {
    bool cantAffordAny = false;
    bool noSpace = false;
    BigRational totalCost;
    // The cost comes from the same call as the amount, so what is charged matches the number of
    // items added, even when fewer than the chosen amount are bought.
    const int amount =
        gameplay->GetFoodAmountResourceLimited(food, AmountToBuyPerPress(), cantAffordAny, noSpace, totalCost);
    if (cantAffordAny) {
        ShowWarning(NotEnoughMoneyText);
    } else if (noSpace) {
        ShowWarning(NoSpaceText);
    } else {
        gameplay->AddFood(food, amount);
        gameplay->RemoveMoney(totalCost);
        row.ShowBought();
        // Raised before the redraw, so whatever a subscriber changes in money or stock is already
        // in the rows afterwards.
        OnFoodBought().Raise();
    }
    UpdateUI();
}

void ShopFoodScreen::EnableScrolling() {
    if (scrollView) {
        scrollView->SetEnabled(true);
    }
}

void ShopFoodScreen::DisableScrolling() {
    if (scrollView) {
        scrollView->SetEnabled(false);
    }
}

void ShopFoodScreen::RemapReferences(const Engine::CloneMap& map) {
    ShopBuyModeScreen::RemapReferences(map);
    map.Remap(fridgeCapacityText);
}

} // namespace Quelt
