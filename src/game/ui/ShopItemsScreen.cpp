#include "game/ui/ShopItemsScreen.hpp"

#include "engine/scene/SceneObject.hpp"
#include "game/gameplay/Gameplay.hpp"

#include <algorithm>
#include <climits>

namespace Quelt {

std::vector<ShopItem*> ShopItemsScreen::ShopItems() const {
    std::vector<ShopItem*> rows;
    for (const auto& [row, callback] : *shopItemsCallbacks) {
        if (row) {
            rows.push_back(row.Get());
        }
    }
    return rows;
}

void ShopItemsScreen::RemapReferences(const Engine::CloneMap& map) {
    ShopScreen::RemapReferences(map);
    shopItemsPool.RemapReferences(map);
}

ShopItem* ShopItemsScreen::Row(std::size_t index) const {
    const auto& rows = shopItemsPool.Instances();
    return index < rows.size() ? rows[index].Get() : nullptr;
}

std::vector<Engine::InterfaceRect*> ShopItemsScreen::SpawnRows() {
    std::vector<Engine::InterfaceRect*> rects;
    for (ShopItem* row : SpawnShopItems()) {
        if (auto* rect = row->GetSceneObject().GetComponent<Engine::InterfaceRect>()) {
            rects.push_back(rect);
        }
    }
    return rects;
}

std::vector<ShopItem*> ShopItemsScreen::FillRows(std::size_t count,
                                                 const std::function<ShopItemContents(std::size_t)>& contents,
                                                 Press press) {
    for (auto& [row, callback] : *shopItemsCallbacks) {
        if (row) {
            row->OnBuyPressed().Unsubscribe(callback);
        }
    }
    shopItemsCallbacks->clear();
    std::vector<ShopItem*> spawned;
    if (!gameplay) {
        return spawned;
    }
    shopItemsPool.PrepareInstances(static_cast<int>(std::min<std::size_t>(count, INT_MAX)));
    Engine::Ref<ShopItemsScreen> self(this);
    auto shared = std::make_shared<Press>(std::move(press));
    for (std::size_t i = 0; i < count; ++i) {
        ShopItem* row = Row(i);
        if (row == nullptr) {
            continue;
        }
        row->SetContents(contents(i));
        row->SetGameplay(*gameplay);
        Engine::Ref<ShopItem> rowRef(row);
        const Engine::SubscriptionId id = row->OnBuyPressed().Subscribe([self, shared, i, rowRef] {
            if (self && self->gameplay && rowRef) {
                (*shared)(i, *rowRef);
            }
        });
        shopItemsCallbacks->emplace_back(rowRef, id);
        spawned.push_back(row);
    }
    return spawned;
}

} // namespace Quelt
