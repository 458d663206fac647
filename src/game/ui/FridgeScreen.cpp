#include "game/ui/FridgeScreen.hpp"

#include "engine/haptics/Haptics.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/CloneMap.hpp"
#include "game/config/UIConfig.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/MainScreenRegistration.hpp"
#include "game/ui/ShopFoodScreen.hpp"
#include "utility/general/CollectionsUtility.hpp"

#include <algorithm>

namespace Quelt {

std::vector<FridgeFoodItem*> FridgeScreen::FoodItems() const {
    std::vector<FridgeFoodItem*> items;
    for (const auto& [item, subscription] : *foodItemClickCallbacks) {
        if (item) {
            items.push_back(item.Get());
        }
    }
    return items;
}

void FridgeScreen::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(screenSwitching);
    map.Remap(mainScreensButtonsSwitcher);
    map.Remap(shopFoodScreen);
    map.Remap(statusWarnings);
    fridgeItemsPool.RemapReferences(map);
    map.Remap(toggleEatModeButton);
    map.Remap(toggleEatModeButtonText);
    map.Remap(closeButton);
    map.Remap(actionPerformUI);
    map.Remap(fridgeEmptyInfo);
    map.Remap(goToShopButton);
    map.Remap(fridgeCapacityText);
    map.Remap(scrollView);
}

void FridgeScreen::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
}

void FridgeScreen::SetOnBack(std::function<void()> action) {
    *onBack = std::move(action);
}

void FridgeScreen::OnBeforeFirstFrame() {
    if (!opened->has_value()) {
        Close();
    }
    Engine::Ref<FridgeScreen> self(this);
    RegisterMainScreen(GetSceneObject(), {mainScreensButtonsSwitcher.Get(), nullptr, nullptr, nullptr},
                       WhileAlive(*this, &FridgeScreen::Open), nullptr);
    fridgeItemsPool.Init();
    if (screenSwitching) {
        screenSwitching->RegisterDisableImplementation(GetSceneObject(), WhileAlive(*this, &FridgeScreen::Close));
    }
    if (closeButton) {
        closeButton->AddListener([self] {
            if (self && *self->onBack) {
                // A copy: the action may replace itself while it runs.
                auto back = *self->onBack;
                back();
            }
        });
    }
    if (goToShopButton) {
        goToShopButton->AddListener([self] {
            if (self && self->shopFoodScreen) {
                self->shopFoodScreen->Open();
            }
        });
    }
    if (toggleEatModeButton) {
        toggleEatModeButton->AddListener([self] {
            if (self) {
                self->SetEatMode(
                    ::Utility::CollectionsUtility::GetNextItemLooped(self->GetEatModes(), self->amountToEatPerPress));
            }
        });
    }
    SetEatMode(1);
}

void FridgeScreen::Open() {
    if (opened->value_or(false)) {
        return;
    }
    if (!screenSwitching) {
        OpenAction();
        return;
    }
    screenSwitching->Switch(screenSwitching->CreateDefaultSwitchScreenBehaviour(
                                GetSceneObject(), nullptr, WhileAlive(*this, &FridgeScreen::OpenAction)),
                            false);
}

void FridgeScreen::OpenAction() {
    *opened = true;
    GetSceneObject().SetActive(true);
    if (mainScreensButtonsSwitcher) {
        mainScreensButtonsSwitcher->SetButtonForScreen(GetSceneObject());
    }
    UpdateUI();
    SubscribeToStorage();
}

void FridgeScreen::Close() {
    if (opened->has_value() && !**opened) {
        return;
    }
    *opened = false;
    GetSceneObject().SetActive(false);
    UnsubscribeFromStorage();
}

void FridgeScreen::SubscribeToStorage() {
    UnsubscribeFromStorage();
    if (!gameplay) {
        return;
    }
    Engine::Ref<FridgeScreen> self(this);
    *storageSubscription = gameplay->GameState().FoodStorage.OnChanged.Subscribe([self] {
        if (self) {
            self->UpdateUI();
        }
    });
}

void FridgeScreen::UnsubscribeFromStorage() {
    if (gameplay && *storageSubscription != 0) {
        gameplay->GameState().FoodStorage.OnChanged.Unsubscribe(*storageSubscription);
    }
    *storageSubscription = 0;
}

std::vector<int> FridgeScreen::GetEatModes() const {
    return gameplay ? GetEatModes(gameplay->GameConfiguration().UIConfig()) : std::vector<int>{1};
}

std::vector<int> FridgeScreen::GetEatModes(const UIConfig& config) {
    std::vector<int> modes{1};
    for (const int amount : config.EatAmountModes) {
        if (amount < 1 || std::find(modes.begin(), modes.end(), amount) != modes.end()) {
            Engine::Log::Error("Eat amount mode " + std::to_string(amount) + " is below 1 or listed twice; left out");
            continue;
        }
        modes.push_back(amount);
    }
    if (config.EatAmountModeMax && std::find(modes.begin(), modes.end(), UIConfig::MaxAmountMode) == modes.end()) {
        modes.push_back(UIConfig::MaxAmountMode);
    }
    return modes;
}

std::string FridgeScreen::GetEatAmountString(int amount) {
    return amount == UIConfig::MaxAmountMode ? "All" : "x" + std::to_string(amount);
}

void FridgeScreen::SetEatMode(int amount) {
    amountToEatPerPress = amount;
    if (toggleEatModeButtonText) {
        toggleEatModeButtonText->SetText(GetEatAmountString(amount));
    }
    UpdateItemsList();
}

void FridgeScreen::UpdateItemsList() {
    if (!gameplay) {
        return;
    }
    for (auto& [item, subscription] : *foodItemClickCallbacks) {
        if (item) {
            item->OnEatPressed().Unsubscribe(subscription);
        }
    }
    foodItemClickCallbacks->clear();
    std::vector<std::pair<const Food*, int>> stored;
    for (const auto& [food, amount] : gameplay->GameState().FoodStorage.Storage()) {
        if (food != nullptr && amount > 0) {
            stored.emplace_back(food, amount);
        }
    }
    fridgeItemsPool.PrepareInstances(static_cast<int>(stored.size()));
    const auto& rows = fridgeItemsPool.Instances();
    Engine::Ref<FridgeScreen> self(this);
    for (std::size_t i = 0; i < stored.size() && i < rows.size(); ++i) {
        FridgeFoodItem* row = rows[i].Get();
        if (row == nullptr) {
            continue;
        }
        const Food* food = stored[i].first;
        row->SetFood(*food);
        row->SetStock(stored[i].second);
        row->SetEatAmountPerPress(amountToEatPerPress);
        const Engine::SubscriptionId subscription = row->OnEatPressed().Subscribe([self, food](int amountToEat) {
            if (self) {
                self->Eat(*food, amountToEat);
            }
        });
        foodItemClickCallbacks->emplace_back(Engine::Ref<FridgeFoodItem>(row), subscription);
    }
    if (fridgeEmptyInfo) {
        fridgeEmptyInfo->SetActive(stored.empty());
    }
}

void FridgeScreen::UpdateUI() {
    UpdateItemsList();
    if (!gameplay || !fridgeCapacityText) {
        return;
    }
    long long total = 0;
    for (const auto& [food, amount] : gameplay->GameState().FoodStorage.Storage()) {
        total += amount;
    }
    fridgeCapacityText->SetText("Fridge capacity " + std::to_string(total) + "/" +
                                std::to_string(gameplay->GetFridgeMaxSpace()));
}

void FridgeScreen::Eat(const Food& food, int amountToEat) {
    if (!gameplay || !actionPerformUI) {
        return;
    }
    int missingHunger = 0;
    bool full = false;
    bool emptyStorage = false;
    if (gameplay->GetFoodEatableAmount(food, missingHunger, full, emptyStorage) > 0) {
        Engine::Haptics::PlayPreset(UIConfig::ActionStartHapticPreset);
        Engine::Ref<FridgeScreen> self(this);
        const Food* eaten = &food;
        actionPerformUI->LaunchWithIndicator(gameplay->GameConfiguration().GeneralConfig().DefaultActionDuration,
                                             ActionPerformUI::ParticlesConfig{}, [self, eaten, amountToEat] {
                                                 if (!self || !self->gameplay) {
                                                     return;
                                                 }
                                                 Engine::Haptics::PlayPreset(UIConfig::ActionFinishHapticPreset);
                                                 self->gameplay->EatFood(*eaten, amountToEat);
                                                 self->UpdateUI();
                                                 self->OnEatActionFinished().Raise();
                                             });
    } else if (full) {
        if (statusWarnings) {
            statusWarnings->ShowTextWarning(FullText);
        }
        Engine::Haptics::PlayPreset(Engine::HapticPreset::Warning);
    }
}

void FridgeScreen::EnableScrolling() {
    if (scrollView) {
        scrollView->SetEnabled(true);
    }
}

void FridgeScreen::DisableScrolling() {
    if (scrollView) {
        scrollView->SetEnabled(false);
    }
}

} // namespace Quelt
