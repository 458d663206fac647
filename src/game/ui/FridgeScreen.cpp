/*
 * Lists the stored food, lets the player cycle how much one press eats, and runs the timed eat
 * action. The chosen amount lives in amountToEatPerPress and is copied into each row, which hands
 * it back with its press. Eat checks the food first, then launches the action, and the food is
 * eaten when that action calls back. Changing the mode rebuilds the rows, while UpdateUI also
 * refreshes the capacity text.
 */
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

// The base class remaps its own references first, and the pool does the same for the rows it
// holds.
void FridgeScreen::RemapReferences(const Engine::CloneMap& map) {
    StoredItemsScreen::RemapReferences(map);
    map.Remap(shopFoodScreen);
    fridgeItemsPool.RemapReferences(map);
    map.Remap(toggleEatModeButton);
    map.Remap(toggleEatModeButtonText);
    map.Remap(fridgeEmptyInfo);
    map.Remap(fridgeCapacityText);
    map.Remap(scrollView);
}

void FridgeScreen::OnBeforeFirstFrame() {
    StoredItemsScreen::OnBeforeFirstFrame();
    RegisterMainScreen(GetSceneObject(), {mainScreensButtonsSwitcher.Get(), nullptr, nullptr, nullptr},
                       WhileAlive(*this, &FridgeScreen::Open), nullptr);
    // The pool is initialised before SetEatMode(1) below, which already asks it for rows.
    fridgeItemsPool.Init();
    if (toggleEatModeButton) {
        Engine::Ref<FridgeScreen> self(this);
        toggleEatModeButton->AddListener([self] {
            if (self) {
                // The modes are read again at each press. With modes 1, 5 and "All", presses go
                // from 1 to 5, to "All" and back to 1.
                self->SetEatMode(
                    ::Utility::CollectionsUtility::GetNextItemLooped(self->GetEatModes(), self->amountToEatPerPress));
            }
        });
    }
    SetEatMode(1);
}

void FridgeScreen::OpenShop() {
    if (shopFoodScreen) {
        shopFoodScreen->Open();
    }
}

// Null until gameplay is set. The event belongs to the food storage, so the pointer is valid no
// longer than that storage.
Engine::Event<>* FridgeScreen::StorageChanged() {
    return gameplay ? &gameplay->GameState().FoodStorage.OnChanged : nullptr;
}

std::vector<int> FridgeScreen::GetEatModes() const {
    // Without gameplay there is still one mode, so the toggle always has an item to pick.
    return gameplay ? GetEatModes(gameplay->GameConfiguration().UIConfig()) : std::vector<int>{1};
}

// Starts from 1 and keeps the configured order. Amounts 5, 0, 5, 10 give 1, 5, 10 with two errors
// logged, and a listed 1 counts as a repeat too. Repeats are dropped because the next mode is
// found by its value, which must be unique.
std::vector<int> FridgeScreen::GetEatModes(const UIConfig& config) {
    std::vector<int> modes{1};
    for (const int amount : config.EatAmountModes) {
        if (amount < 1 || std::find(modes.begin(), modes.end(), amount) != modes.end()) {
            Engine::Log::Error("Eat amount mode " + std::to_string(amount) + " is below 1 or listed twice; left out");
            continue;
        }
        modes.push_back(amount);
    }
    // Goes last, after the plain amounts, and is left out if the list already holds that value.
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
    // The rows carry their own copy of the amount, so they are refreshed along with the button
    // text.
    UpdateItemsList();
}

void FridgeScreen::UpdateItemsList() {
    if (!gameplay) {
        return;
    }
    // Old handlers go before the rows are reused; otherwise a row could still eat the food it
    // showed before.
    foodItemClickCallbacks->Clear();
    const auto stored = StoredEntries(gameplay->GameState().FoodStorage);
    fridgeItemsPool.PrepareInstances(static_cast<int>(stored.size()));
    const auto& rows = fridgeItemsPool.Instances();
    Engine::Ref<FridgeScreen> self(this);
    for (std::size_t i = 0; i < stored.size() && i < rows.size(); ++i) {
        FridgeFoodItem* row = rows[i].Get();
        if (row == nullptr) {
            continue;
        }
        // The handler captures the food and not its index, since the stored entries can shift as
        // food is eaten.
        const Food* food = stored[i].first;
        row->SetFood(*food);
        row->SetStock(stored[i].second);
        row->SetEatAmountPerPress(amountToEatPerPress);
        foodItemClickCallbacks->Add(*row, [self, food](int amountToEat) {
            if (self) {
                self->Eat(*food, amountToEat);
            }
        });
    }
    if (fridgeEmptyInfo) {
        // Also hides the notice again once something is stored.
        fridgeEmptyInfo->SetActive(stored.empty());
    }
}

void FridgeScreen::UpdateUI() {
    UpdateItemsList();
    if (!gameplay || !fridgeCapacityText) {
        return;
    }
    // Sums the amounts and not the kinds of food: 3 of one and 4 of another with room for 20 read
    // "Fridge capacity 7/20".
    const long long total = TotalAmount(gameplay->GameState().FoodStorage);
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
    // Serves as a check before the action. The computed amount is not passed on; EatFood gets the
    // requested one, which may be the "All" mode.
    if (gameplay->GetFoodEatableAmount(food, missingHunger, full, emptyStorage) > 0) {
        Engine::Haptics::PlayPreset(UIConfig::ActionStartHapticPreset);
        Engine::Ref<FridgeScreen> self(this);
        // The callback outlives this call, so it holds the food's address; the food must exist
        // until the action ends.
        const Food* eaten = &food;
        actionPerformUI->LaunchWithIndicator(gameplay->GameConfiguration().GeneralConfig().DefaultActionDuration,
                                             ActionPerformUI::ParticlesConfig{}, [self, eaten, amountToEat] {
                                                 // The screen or the gameplay may have gone while the
                                                 // action ran, in which case nothing is eaten.
                                                 if (!self || !self->gameplay) {
                                                     return;
                                                 }
                                                 Engine::Haptics::PlayPreset(UIConfig::ActionFinishHapticPreset);
                                                 self->gameplay->EatFood(*eaten, amountToEat);
                                                 // The screen is refreshed before the event is
                                                 // raised, so listeners find the new stock on
                                                 // display.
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

// Calls are not counted: a single one restores scrolling however often it was disabled.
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
