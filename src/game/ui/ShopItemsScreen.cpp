/*
 * Turns a list of item contents into pooled shop rows with buy callbacks. The list build enters
 * through SpawnRows, which has the subclass spawn its items; a subclass hands its contents and
 * press action to FillRows and gets back the rows it filled. The pool and the callback set are
 * shared state: the index of a row in the pool is also the index of its item.
 */
#include "game/ui/ShopItemsScreen.hpp"

#include "engine/scene/SceneObject.hpp"
#include "game/gameplay/Gameplay.hpp"

#include <algorithm>
#include <climits>

namespace Quelt {

void ShopItemsScreen::RemapReferences(const Engine::CloneMap& map) {
    ShopScreen::RemapReferences(map);
    shopItemsPool.RemapReferences(map);
}

// Having exactly the price is enough: money 100 reaches price 100.
bool ShopItemsScreen::MoneyReaches(const BigRational& price) const {
    return gameplay && gameplay->GameState().Money >= price;
}

ShopItem* ShopItemsScreen::Row(std::size_t index) const {
    const auto& rows = shopItemsPool.Instances();
    return index < rows.size() ? rows[index].Get() : nullptr;
}

std::vector<Engine::InterfaceRect*> ShopItemsScreen::SpawnRows() {
    std::vector<Engine::InterfaceRect*> rects;
    for (ShopItem* row : SpawnShopItems()) {
        // A row without a rectangle is left out, so the result can be shorter than the list of
        // rows.
        if (auto* rect = row->GetSceneObject().GetComponent<Engine::InterfaceRect>()) {
            rects.push_back(rect);
        }
    }
    return rects;
}

std::vector<ShopItem*> ShopItemsScreen::FillRows(std::size_t count,
                                                 const std::function<ShopItemContents(std::size_t)>& contents,
                                                 Press press) {
    // Cleared before the rules check, so a call without a rules object leaves no old callback
    // behind.
    shopItemsCallbacks->Clear();
    std::vector<ShopItem*> spawned;
    if (!gameplay) {
        return spawned;
    }
    // The pool takes an int, hence the clamp; the loop below skips each index for which the pool
    // has no row.
    shopItemsPool.PrepareInstances(static_cast<int>(std::min<std::size_t>(count, INT_MAX)));
    Engine::Ref<ShopItemsScreen> self(this);
    // The row callbacks share one press action instead of each holding a copy.
    auto shared = std::make_shared<Press>(std::move(press));
    for (std::size_t i = 0; i < count; ++i) {
        ShopItem* row = Row(i);
        if (row == nullptr) {
            continue;
        }
        row->SetContents(contents(i));
        row->SetGameplay(*gameplay);
        Engine::Ref<ShopItem> rowRef(row);
        shopItemsCallbacks->Add(*row, [self, shared, i, rowRef] {
            // A press comes long after the fill, when the screen, the rules object or the row may
            // be gone; the action dereferences the rules without a check of its own.
            if (self && self->gameplay && rowRef) {
                (*shared)(i, *rowRef);
            }
        });
        spawned.push_back(row);
    }
    return spawned;
}

} // namespace Quelt
