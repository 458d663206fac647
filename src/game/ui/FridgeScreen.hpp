#pragma once

#include "engine/events/Event.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "engine/ui/ScrollView.hpp"
#include "game/ui/ActionPerformUI.hpp"
#include "game/ui/FridgeFoodItem.hpp"
#include "game/ui/ScreenSwitching.hpp"
#include "game/ui/ScreensButtonsSwitcher.hpp"
#include "game/ui/StatusWarnings.hpp"
#include "utility/FieldPool.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quelt {

class Gameplay;
struct UIConfig;
class ShopFoodScreen;

// The stored food, one row per food with its stock and an eat button, how full the fridge is,
// and the way to the food shop. A mode button picks how many portions one press eats.
class FridgeScreen : public Engine::Component {
public:
    static constexpr const char* FullText = "You're full!";

    Engine::Ref<ScreenSwitching> screenSwitching;
    Engine::Ref<ScreensButtonsSwitcher> mainScreensButtonsSwitcher;
    Engine::Ref<ShopFoodScreen> shopFoodScreen;
    Engine::Ref<StatusWarnings> statusWarnings;
    Utility::FieldPool<FridgeFoodItem> fridgeItemsPool;
    Engine::Ref<Engine::Button> toggleEatModeButton;
    Engine::Ref<Engine::RichTextLabel> toggleEatModeButtonText;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<ActionPerformUI> actionPerformUI;
    Engine::Ref<Engine::SceneObject> fridgeEmptyInfo;
    Engine::Ref<Engine::Button> goToShopButton;
    Engine::Ref<Engine::RichTextLabel> fridgeCapacityText;
    Engine::Ref<Engine::ScrollView> scrollView;

    // For the tutorial.
    Engine::Event<>& OnEatActionFinished() { return *onEatActionFinished; }
    std::vector<FridgeFoodItem*> FoodItems() const;
    Engine::Button* GoToShopButton() const { return goToShopButton.Get(); }
    std::optional<bool> IsOpened() const { return *opened; }
    int AmountToEatPerPress() const { return amountToEatPerPress; }

    void SetGameplay(Gameplay& value);
    void SetOnBack(std::function<void()> action);
    void Open();
    void Close();
    void SetEatMode(int amount);
    std::vector<int> GetEatModes() const;
    // 1, the configured amounts in order, then the all-that-helps mode when enabled. An amount below
    // 1 or one already listed is a bad data row: it is logged and left out (a repeated amount would
    // trap the mode button on it).
    static std::vector<int> GetEatModes(const UIConfig& config);
    // "All" for the all-that-helps mode, else "x" and the amount.
    static std::string GetEatAmountString(int amount);
    void UpdateUI();
    void UpdateItemsList();
    void EnableScrolling();
    void DisableScrolling();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnBeforeFirstFrame() override;

private:
    void OpenAction();
    void Eat(const Food& food, int amountToEat);
    void SubscribeToStorage();
    void UnsubscribeFromStorage();

    Engine::RuntimeField<std::optional<bool>> opened;
    Engine::Ref<Gameplay> gameplay;
    int amountToEatPerPress = 1;
    Engine::RuntimeField<std::vector<std::pair<Engine::Ref<FridgeFoodItem>, Engine::SubscriptionId>>>
        foodItemClickCallbacks;
    Engine::RuntimeField<std::function<void()>> onBack;
    Engine::RuntimeField<Engine::SubscriptionId> storageSubscription;
    Engine::RuntimeField<Engine::Event<>> onEatActionFinished;
};

} // namespace Quelt
