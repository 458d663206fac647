#pragma once

#include "engine/events/Event.hpp"
#include "game/ui/FurnitureItem.hpp"
#include "game/ui/FurnitureItemDefinition.hpp"
#include "game/ui/ShopScreen.hpp"
#include "utility/FieldPool.hpp"

#include <utility>
#include <vector>

namespace Quelt {

// Sells and upgrades the furniture, one row per definition; each row reads its level, description
// and price anew at every redraw, and its upgrade takes the money and shows its own refusals.
class ShopFurnitureScreen : public ShopScreen {
public:
    using ItemDefinition = FurnitureItemDefinition;

    Utility::FieldPool<FurnitureItem> shopItemsPool;

    std::vector<FurnitureItem*> FurnitureItems() const;
    const std::vector<ItemDefinition>& ItemDefinitions() const { return *itemDefinitions; }

    void SetGameplay(Gameplay& value, std::vector<ItemDefinition> definitions, UIBuilder& builder);
    void UpdateUI() override;
    // One row per definition, each with a fresh press callback; answers those rows.
    std::vector<FurnitureItem*> SpawnShopItems();

    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::vector<Engine::InterfaceRect*> SpawnRows() override;
    void Upgrade(std::size_t index, FurnitureItem& row);

    Engine::RuntimeField<std::vector<ItemDefinition>> itemDefinitions;
    Engine::RuntimeField<std::vector<std::pair<Engine::Ref<FurnitureItem>, Engine::SubscriptionId>>> shopItemsCallbacks;
};

} // namespace Quelt
