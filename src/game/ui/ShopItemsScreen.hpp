#pragma once

#include "engine/events/Event.hpp"
#include "game/state/DataChangeTracker.hpp"
#include "game/ui/RowPressSubscriptions.hpp"
#include "game/ui/ShopItem.hpp"
#include "game/ui/ShopItemContents.hpp"
#include "game/ui/ShopScreen.hpp"
#include "utility/FieldPool.hpp"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Quelt {

// A shop whose rows are ShopItems, one per item of the game data, each with its buy callback.
class ShopItemsScreen : public ShopScreen {
public:
    Utility::FieldPool<ShopItem> shopItemsPool;

    // The rows with a buy callback, in list order.
    std::vector<ShopItem*> ShopItems() const { return shopItemsCallbacks->Rows(); }
    // One row per item of the game data, each with a fresh buy callback; answers those rows.
    virtual std::vector<ShopItem*> SpawnShopItems() = 0;

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    using Press = std::function<void(std::size_t index, ShopItem& row)>;

    // Replaces every row's callback (never duplicating one) and fills the first count rows.
    std::vector<ShopItem*> FillRows(std::size_t count, const std::function<ShopItemContents(std::size_t)>& contents,
                                    Press press);
    // FillRows over the list that `listOf` answers from the rules: each row shows `contentsOf(item)`, and
    // a press runs `buy(item, row)` with the item at the row's place in the list as it is then.
    template <class ListOf, class ContentsOf, class Buy>
    std::vector<ShopItem*> FillRowsOf(ListOf listOf, ContentsOf contentsOf, Buy buy) {
        if (!gameplay) {
            return {};
        }
        const auto& items = listOf(*gameplay);
        return FillRows(
            items.size(), [&items, &contentsOf](std::size_t i) { return contentsOf(items[i]); },
            [this, listOf, buy](std::size_t i, ShopItem& row) {
                const auto& current = listOf(*gameplay);
                if (i < current.size()) {
                    buy(current[i], row);
                }
            });
    }
    // One watched value per item: whether the money reaches its price.
    template <class Item> std::vector<DataChangeTracker::Getter> MoneyReachesPrices(const std::vector<Item>& items) {
        Engine::Ref<ShopItemsScreen> self(this);
        std::vector<DataChangeTracker::Getter> watched;
        for (const Item& entry : items) {
            watched.emplace_back(
                [self, item = &entry] { return DataChangeTracker::Value(self && self->MoneyReaches(item->Price)); });
        }
        return watched;
    }
    // The row of item i, or none when the list was not spawned that far.
    ShopItem* Row(std::size_t index) const;

private:
    std::vector<Engine::InterfaceRect*> SpawnRows() final;
    // False while there is no rules object.
    bool MoneyReaches(const BigRational& price) const;

    Engine::RuntimeField<RowPressSubscriptions<ShopItem, &ShopItem::OnBuyPressed>> shopItemsCallbacks;
};

} // namespace Quelt
