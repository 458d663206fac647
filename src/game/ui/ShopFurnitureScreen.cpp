/*
 * Shows one pooled row per furniture definition and passes a row's press on to that definition's
 * upgrade. The index ties everything together: definition, pool instance, price getter and press
 * callback all use the same one. SetGameplay stores the definitions and binds the screen,
 * SpawnShopItems connects the rows, and UpdateUI fills them from the definitions' getters.
 */
#include "game/ui/ShopFurnitureScreen.hpp"

#include "engine/scene/SceneObject.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/UIBuilder.hpp"

#include <algorithm>
#include <climits>

namespace Quelt {

namespace {

// A definition whose getters are missing reads as level 0, no description and no price.
int LevelOf(const FurnitureItemDefinition& definition) {
    return definition.level ? definition.level() : 0;
}

BigRational PriceOf(const FurnitureItemDefinition& definition) {
    return definition.price ? definition.price() : BigRational(0);
}

} // namespace

std::vector<FurnitureItem*> ShopFurnitureScreen::FurnitureItems() const {
    std::vector<FurnitureItem*> rows;
    // Lists the rows connected by the last spawn, leaving out those that no longer exist.
    for (const auto& [row, callback] : *shopItemsCallbacks) {
        if (row) {
            rows.push_back(row.Get());
        }
    }
    return rows;
}

void ShopFurnitureScreen::SetGameplay(Gameplay& value, std::vector<ItemDefinition> definitions, UIBuilder& builder) {
    *itemDefinitions = std::move(definitions);
    Engine::Ref<ShopFurnitureScreen> self(this);
    std::vector<DataChangeTracker::Getter> watched;
    for (std::size_t i = 0; i < itemDefinitions->size(); ++i) {
        // Captures the index and looks the price up when called, so the result follows a price
        // that an upgrade has changed. It turns true once the money reaches the price, equality
        // included.
        watched.emplace_back([self, i] {
            return DataChangeTracker::Value(self && self->gameplay &&
                                            self->gameplay->GameState().Money >= PriceOf((*self->itemDefinitions)[i]));
        });
    }
    BindGameplay(value, builder, std::move(watched));
}

std::vector<Engine::InterfaceRect*> ShopFurnitureScreen::SpawnRows() {
    std::vector<Engine::InterfaceRect*> rects;
    for (FurnitureItem* row : SpawnShopItems()) {
        if (auto* rect = row->GetSceneObject().GetComponent<Engine::InterfaceRect>()) {
            rects.push_back(rect);
        }
    }
    return rects;
}

std::vector<FurnitureItem*> ShopFurnitureScreen::SpawnShopItems() {
    // Old callbacks go first: a pooled row that is used again would otherwise keep its earlier
    // one, and a single press would upgrade twice.
    for (auto& [row, callback] : *shopItemsCallbacks) {
        if (row) {
            row->OnUpgradePressed().Unsubscribe(callback);
        }
    }
    // Cleared before the gameplay check, so without gameplay FurnitureItems is empty as well.
    shopItemsCallbacks->clear();
    std::vector<FurnitureItem*> spawned;
    if (!gameplay) {
        return spawned;
    }
    const std::size_t count = itemDefinitions->size();
    shopItemsPool.PrepareInstances(static_cast<int>(std::min<std::size_t>(count, INT_MAX)));
    Engine::Ref<ShopFurnitureScreen> self(this);
    const auto& rows = shopItemsPool.Instances();
    // Bounded by both sizes, since the pool's instances and the definitions are separate lists.
    for (std::size_t i = 0; i < count && i < rows.size(); ++i) {
        FurnitureItem* row = rows[i].Get();
        if (row == nullptr) {
            continue;
        }
        row->SetGameplay(*gameplay);
        Engine::Ref<FurnitureItem> rowRef(row);
        // The references are tested at the press, because the screen or the row may be gone by
        // then.
        const Engine::SubscriptionId id = row->OnUpgradePressed().Subscribe([self, i, rowRef] {
            if (self && self->gameplay && rowRef) {
                self->Upgrade(i, *rowRef);
            }
        });
        shopItemsCallbacks->emplace_back(rowRef, id);
        spawned.push_back(row);
    }
    return spawned;
}

void ShopFurnitureScreen::UpdateUI() {
    if (!gameplay) {
        return;
    }
    const auto& rows = shopItemsPool.Instances();
    for (std::size_t i = 0; i < itemDefinitions->size() && i < rows.size(); ++i) {
        FurnitureItem* row = rows[i].Get();
        if (row == nullptr) {
            continue;
        }
        const ItemDefinition& definition = (*itemDefinitions)[i];
        // Read once per row, so the price shown and the comparison with the money use the same
        // value. Money of 50 reaches a price of 50.
        const BigRational price = PriceOf(definition);
        row->SetContents(definition.icon, definition.name, definition.description ? definition.description() : "",
                         LevelOf(definition), price, gameplay->GameState().Money >= price,
                         definition.maxLevel && definition.maxLevel());
    }
}

void ShopFurnitureScreen::Upgrade(std::size_t index, FurnitureItem& row) {
    if (index < itemDefinitions->size()) {
        const ItemDefinition& definition = (*itemDefinitions)[index];
        // The bought effect plays only if the upgrade reports success. The redraw below follows in
        // either case.
        if (definition.upgrade && definition.upgrade()) {
            row.ShowBought();
        }
    }
    UpdateUI();
}

void ShopFurnitureScreen::RemapReferences(const Engine::CloneMap& map) {
    ShopScreen::RemapReferences(map);
    shopItemsPool.RemapReferences(map);
}

} // namespace Quelt
