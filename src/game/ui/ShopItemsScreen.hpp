#pragma once

#include "engine/events/Event.hpp"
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
    std::vector<ShopItem*> ShopItems() const;
    // One row per item of the game data, each with a fresh buy callback; answers those rows.
    virtual std::vector<ShopItem*> SpawnShopItems() = 0;

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    using Press = std::function<void(std::size_t index, ShopItem& row)>;

    // Replaces every row's callback (never duplicating one) and fills the first count rows.
    std::vector<ShopItem*> FillRows(std::size_t count, const std::function<ShopItemContents(std::size_t)>& contents,
                                    Press press);
    // The row of item i, or none when the list was not spawned that far.
    ShopItem* Row(std::size_t index) const;

private:
    std::vector<Engine::InterfaceRect*> SpawnRows() final;

    Engine::RuntimeField<std::vector<std::pair<Engine::Ref<ShopItem>, Engine::SubscriptionId>>> shopItemsCallbacks;
};

} // namespace Quelt
