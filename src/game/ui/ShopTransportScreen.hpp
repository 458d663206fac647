#pragma once

#include "game/ui/ShopItemsScreen.hpp"

#include <vector>

namespace Quelt {

struct Transport;

// Sells transports, one of each; an owned one shortens timed actions.
class ShopTransportScreen : public ShopItemsScreen {
public:
    static constexpr const char* NotEnoughMoneyText = "Not enough money!";
    static constexpr const char* AlreadyOwnedText = "Already owned!";

    std::vector<ShopItem*> TransportItems() const { return ShopItems(); }

    void SetGameplay(Gameplay& value, UIBuilder& builder);
    void UpdateUI() override;
    std::vector<ShopItem*> SpawnShopItems() override;

private:
    void Buy(const Transport& transport, ShopItem& row);
};

} // namespace Quelt
