/*
 * Runs the home screen: its furniture buttons, the timed sleep and training actions, and the hints
 * that point at the bed, the fridge and the task list. OnBeforeFirstFrame wires the buttons, and
 * Open hands OpenAction to the screen switcher, which refreshes everything drawn from the game
 * state. While the screen lives, two change trackers are polled per frame so that hands and icons
 * are recomputed only when their inputs change. Sleep and training launch an indicator first and
 * touch the game state only in its completion callback. SetGameplay must come before any of this
 * shows or does something with game data.
 */
#include "game/ui/HomeScreen.hpp"

#include "engine/haptics/Haptics.hpp"
#include "engine/scene/CloneMap.hpp"
#include "engine/scene/Scene.hpp"
#include "game/config/UIConfig.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/tasks/GameplayTasks.hpp"
#include "game/ui/BookshelfScreen.hpp"
#include "game/ui/FridgeScreen.hpp"
#include "game/ui/MainScreenRegistration.hpp"
#include "game/ui/ShopFurnitureScreen.hpp"
#include "game/ui/TasksListPopupScreen.hpp"
#include "utility/ParticlesUtility.hpp"
#include "utility/general/CollectionsUtility.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace Quelt {

namespace {

// current / maximum; a vital without room (maximum 0) counts as empty.
float Ratio(const GameState::LimitedValue& vital) {
    // The casts come before the division, so 30 of 100 gives 0.3 and not an integer 0. The result
    // is not clamped: a value above its maximum gives more than 1.
    return vital.MaxValue > 0 ? static_cast<float>(vital.CurrentValue) / static_cast<float>(vital.MaxValue) : 0.0f;
}

template <class T> void SetShown(const Engine::Ref<T>& component, bool shown) {
    if (component) {
        component->GetSceneObject().SetActive(shown);
    }
}

// Null when the button is unset or its object has no rectangle, so callers must test the result.
Engine::InterfaceRect* RectOf(const Engine::Ref<Engine::Button>& button) {
    return button ? button->GetSceneObject().GetComponent<Engine::InterfaceRect>() : nullptr;
}

// The rectangle's x in the space of another rectangle (the buy button's parent), so the pieces
// compare even while the screen is scaled by its opening zoom.
float XIn(const Engine::InterfaceRect& rect, const Engine::InterfaceRect* space) {
    if (space == nullptr) {
        return rect.GetWorldPosition().x;
    }
    const Engine::Affine2 toWorld = space->LocalToWorld();
    // A parent scaled to zero has no inverse, which can happen at the very start of a zoom. The
    // anchored x is then the nearest usable figure.
    if (!toWorld.IsInvertible()) {
        return rect.GetAnchoredPosition().x;
    }
    return toWorld.Inverse().Apply(rect.GetWorldPosition()).x;
}

} // namespace

void HomeScreen::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(mainScreensButtonsSwitcher);
    map.Remap(actionPerformUI);
    map.Remap(statusWarnings);
    map.Remap(screenSwitching);
    map.Remap(shopFurnitureScreen);
    map.Remap(tasksListPopupScreen);
    map.Remap(scrollView);
    map.Remap(scrollViewportMask);
    map.Remap(buyFurnitureButton);
    map.Remap(bedButton);
    map.Remap(tasksListButton);
    map.Remap(fridgeButton);
    map.Remap(bookshelfButton);
    map.Remap(vitalityTrainStationButton);
    map.Remap(staminaTrainStationButton);
    map.Remap(resilienceTrainStationButton);
    map.Remap(bedTapHand);
    map.Remap(fridgeTapHand);
    map.Remap(fridgeTapHandTarget);
    map.Remap(tasksListCheckoutIcon);
    map.Remap(fridgeScreen);
    map.Remap(bookshelfScreen);
    map.Remap(sleepParticles);
    map.Remap(trainingParticles);
    map.Remap(uiSleepParticles);
}

void HomeScreen::OnCreate() {
    using Value = DataChangeTracker::Value;
    Engine::Ref<HomeScreen> self(this);
    // Asked only once the rules object is set, so the progress record exists then.
    auto vital = [self](GameState::LimitedValue GameState::*field, bool maximum) {
        // This getter uses self and gameplay unchecked. OnFrame and OnAfterFrame test gameplay
        // before they poll, and that test is what keeps the access valid.
        return [self, field, maximum] {
            const auto& limited = self->gameplay->GameState().*field;
            return Value(maximum ? limited.MaxValue : limited.CurrentValue);
        };
    };
    *statusChangeTracker = std::make_shared<DataChangeTracker>(std::vector<DataChangeTracker::Getter>{
        vital(&GameState::Health, false), vital(&GameState::Energy, false), vital(&GameState::Hunger, false),
        vital(&GameState::Health, true), vital(&GameState::Energy, true), vital(&GameState::Hunger, true)});
    *checkOutIconsChangeTracker = std::make_shared<DataChangeTracker>(std::vector<DataChangeTracker::Getter>{
        [self] { return Value(self->gameplay->GameState().NewTasksNotNoticed); },
        [self] { return Value(GameplayTasks::HasUnclaimedTasks(*self->gameplay)); }});
}

void HomeScreen::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
    // The popup needs the same rules object, and passing it on here keeps the two from differing.
    if (tasksListPopupScreen) {
        tasksListPopupScreen->SetGameplay(value);
    }
}

void HomeScreen::OnButton(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
    if (button) {
        button->AddListener(std::move(action));
    }
}

void HomeScreen::OnBeforeFirstFrame() {
    // An Open or Close before the first frame has already filled opened. Only a screen nobody has
    // touched is closed here, so an early Open is not undone.
    if (!opened->has_value()) {
        Close();
    }
    Engine::Ref<HomeScreen> self(this);
    RegisterMainScreen(
        GetSceneObject(), {mainScreensButtonsSwitcher.Get(), nullptr, nullptr, screenSwitching.Get()},
        [self] {
            if (self) {
                self->Open(false);
            }
        },
        WhileAlive(*this, &HomeScreen::Close));
    if (scrollViewportMask) {
        scrollViewportMask->SetEnabled(true);
    }
    OnButton(tasksListButton, [self] {
        if (self && self->tasksListPopupScreen) {
            self->tasksListPopupScreen->Open();
        }
    });
    OnButton(bedButton, WhileAlive(*this, &HomeScreen::Sleep));
    OnButton(buyFurnitureButton, [self] {
        if (self && self->shopFurnitureScreen) {
            self->shopFurnitureScreen->Open();
        }
    });
    OnButton(fridgeButton, [self] {
        if (self && self->fridgeScreen) {
            self->fridgeScreen->Open();
        }
    });
    OnButton(bookshelfButton, [self] {
        if (self && self->bookshelfScreen) {
            self->bookshelfScreen->Open();
        }
    });
    // Takes a pointer to the Gameplay getter and calls it at press time, so the buttons can be
    // wired before SetGameplay has run.
    auto train = [self](const CharacterStat* (Gameplay::*stat)() const) {
        return [self, stat] {
            if (self && self->gameplay) {
                self->PerformStatFurnitureAction(((*self->gameplay).*stat)());
            }
        };
    };
    OnButton(vitalityTrainStationButton, train(&Gameplay::VitalityStat));
    OnButton(staminaTrainStationButton, train(&Gameplay::StaminaStat));
    OnButton(resilienceTrainStationButton, train(&Gameplay::ResilienceStat));
    // Going back from the fridge or the bookshelf reopens this screen with asReturn set, which is
    // passed on to the switcher.
    auto back = [self] {
        if (self) {
            self->Open(true);
        }
    };
    if (fridgeScreen) {
        fridgeScreen->SetOnBack(back);
    }
    if (bookshelfScreen) {
        bookshelfScreen->SetOnBack(back);
    }
}

void HomeScreen::OnFrame() {
    // The gameplay test must stay on the left, since the tracker's getters dereference it. Both
    // current and maximum values are tracked because a hand depends on their ratio: 20 of 100
    // turning into 20 of 50 changes the answer.
    if (gameplay && (*statusChangeTracker)->CheckChanged()) {
        UpdateHands();
    }
}

void HomeScreen::OnAfterFrame() {
    if (gameplay && (*checkOutIconsChangeTracker)->CheckChanged()) {
        UpdateCheckOutIcons();
    }
}

void HomeScreen::Open(bool asReturn) {
    if (mainScreensButtonsSwitcher) {
        mainScreensButtonsSwitcher->SetButtonForScreen(GetSceneObject());
    }
    *opened = true;
    // Already being the current screen, there is nothing to switch to. Pressing the home tab again
    // just closes the task popup over it, without resetting the scroll position.
    if (screenSwitching && screenSwitching->CurrentScreen() == &GetSceneObject()) {
        if (tasksListPopupScreen) {
            tasksListPopupScreen->Close();
        }
        return;
    }
    // Without a switcher no transition will call back, so both steps run here directly in the same
    // order.
    if (!screenSwitching) {
        OpenAction();
        SetHorizontalScrolling(true);
        return;
    }
    Engine::Ref<HomeScreen> self(this);
    // The first callback prepares the screen and the second gives scrolling back, undoing the lock
    // that OpenAction sets. Both test self, as the screen may be gone by the time they run.
    screenSwitching->Switch(screenSwitching->CreateDefaultSwitchScreenBehaviour(
                                GetSceneObject(), nullptr,
                                [self] {
                                    if (self) {
                                        self->OpenAction();
                                    }
                                },
                                [self] {
                                    if (self) {
                                        self->SetHorizontalScrolling(true);
                                    }
                                }),
                            asReturn);
}

void HomeScreen::OpenAction() {
    GetSceneObject().SetActive(true);
    ShowFurniture();
    if (scrollView) {
        scrollView->SetHorizontalNormalizedPosition(0.0f);
    }
    // Horizontal scrolling stays off after the jump to the start, so a drag can't move the content
    // during the transition.
    SetHorizontalScrolling(false);
    UpdateHands();
    UpdateBuyFurnitureButton();
    UpdateCheckOutIcons();
}

void HomeScreen::ShowFurniture() {
    if (!gameplay) {
        return;
    }
    const GameState& state = gameplay->GameState();
    // A piece of furniture appears once its level is above 0. UpdateBuyFurnitureButton treats
    // level 0 as missing, so the two conditions must stay exact opposites.
    SetShown(bookshelfButton, state.BookshelfLevel.Value() > 0);
    SetShown(vitalityTrainStationButton, state.VitalityTrainStationLevel.Value() > 0);
    SetShown(staminaTrainStationButton, state.StaminaTrainStationLevel.Value() > 0);
    SetShown(resilienceTrainStationButton, state.ResilienceTrainStationLevel.Value() > 0);
}

void HomeScreen::SetHorizontalScrolling(bool enabled) {
    if (scrollView) {
        scrollView->SetHorizontal(enabled);
    }
}

void HomeScreen::Close() {
    *opened = false;
    if (tasksListPopupScreen) {
        tasksListPopupScreen->Close();
    }
    GetSceneObject().SetActive(false);
}

void HomeScreen::RegisterHideCheckoutIconsRequest(const void* request) {
    // Requests are keyed by pointer, and one unregister clears a requester however often it
    // registered. The icon is updated at once because the tracker doesn't watch these requests.
    hideCheckOutIconsRequests->insert(request);
    UpdateCheckOutIcons();
}

void HomeScreen::UnregisterHideCheckoutIconsRequest(const void* request) {
    hideCheckOutIconsRequests->erase(request);
    UpdateCheckOutIcons();
}

void HomeScreen::RegisterFridgeTapHandHideRequest(const void* request) {
    // Hides the fridge hand only. The bed hand's condition doesn't look at these requests, and the
    // hands are updated here because the status tracker doesn't see them either.
    fridgeTapHandHideRequests->insert(request);
    UpdateHands();
}

void HomeScreen::UnregisterFridgeTapHandHideRequest(const void* request) {
    fridgeTapHandHideRequests->erase(request);
    UpdateHands();
}

void HomeScreen::EnableScrolling() {
    if (scrollView) {
        scrollView->SetEnabled(true);
    }
}

void HomeScreen::DisableScrolling() {
    if (scrollView) {
        scrollView->SetEnabled(false);
    }
}

void HomeScreen::Sleep() {
    if (!gameplay || !actionPerformUI) {
        return;
    }
    const GameState& state = gameplay->GameState();
    // Full energy, such as 100 of 100, refuses sleep with a warning before any indicator or
    // particles start.
    if (state.Energy.CurrentValue >= state.Energy.MaxValue) {
        if (statusWarnings) {
            statusWarnings->ShowTextWarning(WideAwakeText);
        }
        Engine::Haptics::PlayPreset(Engine::HapticPreset::Warning);
        return;
    }
    Engine::Haptics::PlayPreset(UIConfig::ActionStartHapticPreset);
    PlaySleepParticles();
    Engine::Ref<HomeScreen> self(this);
    actionPerformUI->LaunchWithIndicator(gameplay->GameConfiguration().GeneralConfig().DefaultActionDuration,
                                         std::nullopt, [self] {
                                             // Time has passed since the press, so both the screen
                                             // and the rules object are checked again before the
                                             // state changes.
                                             if (!self || !self->gameplay) {
                                                 return;
                                             }
                                             Engine::Haptics::PlayPreset(UIConfig::ActionFinishHapticPreset);
                                             self->gameplay->Sleep();
                                             // Raised after Sleep, so listeners find the game
                                             // state already updated.
                                             self->OnSleepActionFinished().Raise();
                                         });
}

void HomeScreen::PlaySleepParticles() {
    if (!sleepParticles) {
        return;
    }
    // Each sleep plays its own copy, leaving the template untouched for the next one and letting
    // two bursts overlap.
    Engine::ParticleSystem& copy = GetScene().Instantiate(*sleepParticles);
    copy.GetSceneObject().SetActive(true);
    if (uiSleepParticles) {
        uiSleepParticles->Refresh();
    }
    // The copy destroys itself when it stops; without this, one more object would stay in the
    // scene after each sleep. It is set before Play so that even a very short effect is covered.
    Utility::ParticlesUtility::SetStopAction(copy, Engine::ParticleStopAction::Destroy);
    copy.Play();
}

void HomeScreen::PerformStatFurnitureAction(const CharacterStat* stat) {
    if (!gameplay || !actionPerformUI || stat == nullptr) {
        return;
    }
    // Checked before the indicator starts, so a refused exercise costs no waiting time and leaves
    // the state alone.
    if (!gameplay->CanExcercise(stat)) {
        Engine::Haptics::PlayPreset(Engine::HapticPreset::Warning);
        if (statusWarnings) {
            statusWarnings->ShowNoEnergyWarning();
        }
        return;
    }
    Engine::Haptics::PlayPreset(UIConfig::ActionStartHapticPreset);
    if (trainingParticles) {
        trainingParticles->Play();
    }
    Engine::Ref<HomeScreen> self(this);
    actionPerformUI->LaunchWithIndicator(gameplay->GameConfiguration().GeneralConfig().DefaultActionDuration,
                                         std::nullopt, [self, stat] {
                                             if (self) {
                                                 self->OnTrainingFinished(stat);
                                             }
                                         });
}

void HomeScreen::OnTrainingFinished(const CharacterStat* stat) {
    if (!gameplay) {
        return;
    }
    Engine::Haptics::PlayPreset(UIConfig::ActionFinishHapticPreset);
    int statusChange = 0;
    int statChange = 0;
    gameplay->Excercise(stat, statusChange, statChange);
    if (!statusWarnings) {
        return;
    }
    // One training need not raise the stat. With no gain the message shows the progress, for
    // example "Progress 2/5" after two of five required trainings; a gain of 1 reads "Gained 1"
    // and the stat's name. A missing progress record is shown as 0.
    if (statChange <= 0) {
        const Stat<int>* progress = gameplay->GameState().GetTrainingProgressStat(stat);
        statusWarnings->ShowTextInformation("Progress " + std::to_string(progress ? progress->Value() : 0) + "/" +
                                            std::to_string(gameplay->GetCharacterStatRequiredTrainings(stat)));
    } else {
        statusWarnings->ShowTextInformation("Gained " + std::to_string(statChange) + " " + stat->Name);
    }
}

void HomeScreen::UpdateHands() {
    if (!gameplay) {
        return;
    }
    const GameState& state = gameplay->GameState();
    const float trigger = UIConfig::StatusWarningPercentageTrigger / 100.0f;
    // The lower of the two decides, since either one alone is reason to visit the fridge. With a
    // trigger of 20 percent, health at 50 of 100 and hunger at 10 of 100 give 0.1, which is at or
    // below 0.2, so the fridge hand shows.
    const float healthOrHunger = std::min(Ratio(state.Health), Ratio(state.Hunger));
    if (fridgeTapHand) {
        fridgeTapHand->GetSceneObject().SetActive(healthOrHunger <= trigger && fridgeTapHandHideRequests->empty());
    }
    if (bedTapHand) {
        // The fridge has priority: while health or hunger is low the bed hand stays hidden, even
        // when energy is low too or a request is hiding the fridge hand. At most one hand is
        // therefore shown.
        bedTapHand->GetSceneObject().SetActive(Ratio(state.Energy) <= trigger && healthOrHunger > trigger);
    }
}

void HomeScreen::UpdateBuyFurnitureButton() {
    if (!gameplay || !buyFurnitureButton) {
        return;
    }
    Engine::InterfaceRect* buyRect = RectOf(buyFurnitureButton);
    // The positions are compared in the buy button's parent space, because the shift below is
    // added to an anchored position in that same space.
    const Engine::InterfaceRect* space = buyRect != nullptr ? buyRect->GetParentInterfaceRect() : nullptr;
    const GameState& state = gameplay->GameState();
    struct Piece {
        Engine::InterfaceRect* rect = nullptr;
        float x = 0.0f;
    };
    std::vector<Piece> missing;
    const std::pair<const Engine::Ref<Engine::Button>*, int> pieces[] = {
        {&bookshelfButton, state.BookshelfLevel.Value()},
        {&vitalityTrainStationButton, state.VitalityTrainStationLevel.Value()},
        {&staminaTrainStationButton, state.StaminaTrainStationLevel.Value()},
        {&resilienceTrainStationButton, state.ResilienceTrainStationLevel.Value()}};
    for (const auto& [button, level] : pieces) {
        Engine::InterfaceRect* rect = RectOf(*button);
        // A piece counts as missing at level 0 only if its button and rectangle exist, as there is
        // otherwise no place to put the buy button.
        if (rect != nullptr && level == 0) {
            missing.push_back({rect, XIn(*rect, space)});
        }
    }
    // With no piece left to buy, the button disappears and its position no longer matters.
    buyFurnitureButton->GetSceneObject().SetActive(!missing.empty());
    if (missing.empty() || buyRect == nullptr) {
        return;
    }
    const Piece leftmost = ::Utility::CollectionsUtility::MinBy(missing, [](const Piece& piece) { return piece.x; });
    Engine::Vector2 position = buyRect->GetAnchoredPosition();
    // Moves by the difference instead of assigning x, because the anchored x is measured from the
    // anchor. With the leftmost piece at 300, the button at 500 and an anchored x of 40, the
    // result is 40 + (300 - 500) = -160. Running it again adds 0, and y is never changed.
    position.x += leftmost.x - XIn(*buyRect, space);
    buyRect->SetAnchoredPosition(position);
}

void HomeScreen::UpdateCheckOutIcons() {
    if (!gameplay || !tasksListCheckoutIcon) {
        return;
    }
    // A single hide request outweighs both reasons to show the icon, which are new tasks not yet
    // noticed and rewards not yet claimed.
    const bool shown = hideCheckOutIconsRequests->empty() &&
                       (gameplay->GameState().NewTasksNotNoticed || GameplayTasks::HasUnclaimedTasks(*gameplay));
    if (shown) {
        tasksListCheckoutIcon->Show();
    } else {
        tasksListCheckoutIcon->Hide();
    }
}

} // namespace Quelt
