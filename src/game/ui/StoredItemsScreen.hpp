#pragma once

#include "engine/events/Event.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/Button.hpp"
#include "game/state/StorageValue.hpp"
#include "game/ui/ActionPerformUI.hpp"
#include "game/ui/ScreenSwitching.hpp"
#include "game/ui/ScreensButtonsSwitcher.hpp"
#include "game/ui/StatusWarnings.hpp"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Quelt {

class Gameplay;

// What the home's storage screens share (the fridge and the bookshelf): a list of what the player has
// stored, redrawn while open whenever that storage changes, a back button and a way to the shop that
// sells it.
class StoredItemsScreen : public Engine::Component {
public:
    Engine::Ref<ScreenSwitching> screenSwitching;
    Engine::Ref<ScreensButtonsSwitcher> mainScreensButtonsSwitcher;
    Engine::Ref<ActionPerformUI> actionPerformUI;
    Engine::Ref<StatusWarnings> statusWarnings;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> goToShopButton;

    std::optional<bool> IsOpened() const { return *opened; }

    void SetGameplay(Gameplay& value);
    void SetOnBack(std::function<void()> action);
    void Open();
    void Close();
    // Redraws the list and its summary from the rules object; nothing while there is none.
    virtual void UpdateUI() = 0;

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnBeforeFirstFrame() override;
    virtual void OpenShop() = 0;
    // The change event of the storage listed; null while there is no rules object.
    virtual Engine::Event<>* StorageChanged() = 0;

    // The stored items with a count above 0, in storage order.
    template <class Item>
    static std::vector<std::pair<const Item*, int>> StoredEntries(const StorageValue<Item>& storage) {
        std::vector<std::pair<const Item*, int>> stored;
        for (const auto& [item, amount] : storage.Storage()) {
            if (item != nullptr && amount > 0) {
                stored.emplace_back(item, amount);
            }
        }
        return stored;
    }
    template <class Item> static long long TotalAmount(const StorageValue<Item>& storage) {
        long long total = 0;
        for (const auto& [item, amount] : storage.Storage()) {
            total += amount;
        }
        return total;
    }

    Engine::Ref<Gameplay> gameplay;

private:
    void OpenAction();
    void SubscribeToStorage();
    void UnsubscribeFromStorage();

    Engine::RuntimeField<std::optional<bool>> opened;
    Engine::RuntimeField<std::function<void()>> onBack;
    Engine::RuntimeField<Engine::SubscriptionId> storageSubscription;
};

} // namespace Quelt
