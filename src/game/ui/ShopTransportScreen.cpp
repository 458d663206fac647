/*
 * Lists the configured transports as shop rows and sells them. SetGameplay watches whether each
 * transport can be had and binds the rules, which queues the list build; that build calls
 * SpawnShopItems and then UpdateUI. A press on a row reaches Buy, which asks the rules again, buys
 * or warns, and redraws. Row i stands for transport i throughout.
 */
#include "game/ui/ShopTransportScreen.hpp"

#include "game/gameplay/Gameplay.hpp"
#include "game/ui/EmojiSprites.hpp"
#include "game/ui/UIBuilder.hpp"

namespace Quelt {

void ShopTransportScreen::SetGameplay(Gameplay& value, UIBuilder& builder) {
    Engine::Ref<ShopTransportScreen> self(this);
    std::vector<DataChangeTracker::Getter> watched;
    for (const Transport& transport : value.GameConfiguration().Transports()) {
        // The getter keeps a pointer into the configuration's list, so that list must stay in
        // place for as long as the values are watched.
        const Transport* item = &transport;
        watched.emplace_back([self, item] {
            bool cantAffordAny = false;
            bool alreadyOwns = false;
            // The whole answer of the rules is watched, not the price alone. The two flags are
            // only there because the call needs them, and a missing screen or rules object reads
            // as false.
            return DataChangeTracker::Value(self && self->gameplay &&
                                            self->gameplay->CanGetTransport(*item, cantAffordAny, alreadyOwns));
        });
    }
    BindGameplay(value, builder, std::move(watched));
}

std::vector<ShopItem*> ShopTransportScreen::SpawnShopItems() {
    return FillRowsOf(
        [](const Gameplay& rules) -> const auto& { return rules.GameConfiguration().Transports(); },
        [](const Transport& transport) {
            return ShopItemContents{EmojiSprites::Get(transport.Icon), transport.Name, transport.GetDescription(),
                                    transport.Price};
        },
        [this](const Transport& transport, ShopItem& row) { Buy(transport, row); });
}

void ShopTransportScreen::UpdateUI() {
    if (!gameplay) {
        return;
    }
    const Gameplay& rules = *gameplay;
    const auto& transports = rules.GameConfiguration().Transports();
    for (std::size_t i = 0; i < transports.size(); ++i) {
        ShopItem* row = Row(i);
        if (row == nullptr) {
            continue;
        }
        const Transport& transport = transports[i];
        // A transport is held once at most, so the stock shown is 1 or 0.
        row->SetStock(rules.GameState().OwnsTransport(&transport) ? 1 : 0);
        bool cantAffordAny = false;
        bool alreadyOwns = false;
        // Only the money flag is used: owning a transport does not by itself disable its row.
        rules.CanGetTransport(transport, cantAffordAny, alreadyOwns);
        row->SetDisabled(cantAffordAny);
    }
}

// Dereferences the rules unchecked, relying on the row callback from FillRows having tested them.
// Money is judged first, so a transport that is both owned and too expensive gives the money
// warning.
void ShopTransportScreen::Buy(const Transport& transport, ShopItem& row) {
    bool cantAffordAny = false;
    bool alreadyOwns = false;
    gameplay->CanGetTransport(transport, cantAffordAny, alreadyOwns);
    if (cantAffordAny) {
        ShowWarning(NotEnoughMoneyText);
    } else if (alreadyOwns) {
        ShowWarning(AlreadyOwnedText);
    } else {
        gameplay->BuyTransport(transport);
        row.ShowBought();
    }
    // Redraws all rows, since one purchase can change what the remaining money reaches.
    UpdateUI();
}

} // namespace Quelt
