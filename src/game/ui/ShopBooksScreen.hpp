#pragma once

#include "game/ui/ShopBuyModeScreen.hpp"

#include <vector>

namespace Quelt {

struct Book;

// Sells books onto the bookshelf; the rules take the money.
class ShopBooksScreen : public ShopBuyModeScreen {
public:
    static constexpr const char* NotEnoughMoneyText = "Not enough money!";
    static constexpr const char* NoSpaceText = "No space in bookshelf!";

    std::vector<ShopItem*> BookItems() const { return ShopItems(); }

    void SetGameplay(Gameplay& value, UIBuilder& builder);
    void UpdateUI() override;
    std::vector<ShopItem*> SpawnShopItems() override;

private:
    void Buy(const Book& book, ShopItem& row);
};

} // namespace Quelt
