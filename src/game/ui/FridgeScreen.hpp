#pragma once

#include "engine/events/Event.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "engine/ui/ScrollView.hpp"
#include "game/ui/FridgeFoodItem.hpp"
#include "game/ui/RowPressSubscriptions.hpp"
#include "game/ui/StoredItemsScreen.hpp"
#include "utility/FieldPool.hpp"

#include <string>
#include <vector>

namespace Quelt {

struct UIConfig;
class ShopFoodScreen;

// The stored food, one row per food with its stock and an eat button, how full the fridge is,
// and the way to the food shop. A mode button picks how many portions one press eats.
class FridgeScreen : public StoredItemsScreen {
public:
    static constexpr const char* FullText = "You're full!";

    Engine::Ref<ShopFoodScreen> shopFoodScreen;
    Utility::FieldPool<FridgeFoodItem> fridgeItemsPool;
    Engine::Ref<Engine::Button> toggleEatModeButton;
    Engine::Ref<Engine::RichTextLabel> toggleEatModeButtonText;
    Engine::Ref<Engine::SceneObject> fridgeEmptyInfo;
    Engine::Ref<Engine::RichTextLabel> fridgeCapacityText;
    Engine::Ref<Engine::ScrollView> scrollView;

    // For the tutorial.
    Engine::Event<>& OnEatActionFinished() { return *onEatActionFinished; }
    std::vector<FridgeFoodItem*> FoodItems() const { return foodItemClickCallbacks->Rows(); }
    Engine::Button* GoToShopButton() const { return goToShopButton.Get(); }
    int AmountToEatPerPress() const { return amountToEatPerPress; }

    void SetEatMode(int amount);
    std::vector<int> GetEatModes() const;
    // 1, the configured amounts in order, then the all-that-helps mode when enabled. An amount below
    // 1 or one already listed is a bad data row: it is logged and left out (a repeated amount would
    // trap the mode button on it).
    static std::vector<int> GetEatModes(const UIConfig& config);
    // "All" for the all-that-helps mode, else "x" and the amount.
    static std::string GetEatAmountString(int amount);
    void UpdateUI() override;
    void UpdateItemsList();
    void EnableScrolling();
    void DisableScrolling();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnBeforeFirstFrame() override;
    void OpenShop() override;
    Engine::Event<>* StorageChanged() override;

private:
    void Eat(const Food& food, int amountToEat);

    int amountToEatPerPress = 1;
    Engine::RuntimeField<RowPressSubscriptions<FridgeFoodItem, &FridgeFoodItem::OnEatPressed>> foodItemClickCallbacks;
    Engine::RuntimeField<Engine::Event<>> onEatActionFinished;
};

} // namespace Quelt
