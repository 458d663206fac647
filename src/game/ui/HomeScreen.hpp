/*
 * Declares the component behind the room that play opens on, with three kinds of members. Public
 * Ref fields name the scene objects it works with, public methods let other code open it, start
 * its actions and hold back its hints, and private RuntimeField members keep the state of the
 * running screen. Hints are held back by requester: callers register an address and take it back
 * later, so several can ask at once. Game data comes in through SetGameplay.
 */
#pragma once

#include "engine/events/Event.hpp"
#include "engine/fx/InterfaceParticles.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/ScrollView.hpp"
#include "game/state/DataChangeTracker.hpp"
#include "game/ui/ActionPerformUI.hpp"
#include "game/ui/CheckOutIcon.hpp"
#include "game/ui/ScreenSwitching.hpp"
#include "game/ui/ScreensButtonsSwitcher.hpp"
#include "game/ui/StatusWarnings.hpp"
#include "game/ui/TapHand.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace Quelt {

// Forward declarations are enough here because these types appear only behind Ref, pointers and
// references. Code that calls into one of them has to include its header.
class BookshelfScreen;
class CharacterStat;
class FridgeScreen;
class Gameplay;
class ShopFurnitureScreen;
class TasksListPopupScreen;

// The character's flat and the screen play opens on: a horizontally scrolled room with the bed
// (sleep), the fridge and bookshelf (their screens), three training stations, the button that
// leads to the furniture shop and the task list's button with its badge.
class HomeScreen : public Engine::Component {
public:
    static constexpr const char* WideAwakeText = "You're wide awake!";

    Engine::Ref<ScreensButtonsSwitcher> mainScreensButtonsSwitcher;
    Engine::Ref<ActionPerformUI> actionPerformUI;
    Engine::Ref<StatusWarnings> statusWarnings;
    Engine::Ref<ScreenSwitching> screenSwitching;
    Engine::Ref<ShopFurnitureScreen> shopFurnitureScreen;
    Engine::Ref<TasksListPopupScreen> tasksListPopupScreen;
    Engine::Ref<Engine::ScrollView> scrollView;
    Engine::Ref<Engine::Mask> scrollViewportMask;
    Engine::Ref<Engine::Button> buyFurnitureButton;
    Engine::Ref<Engine::Button> bedButton;
    Engine::Ref<Engine::Button> tasksListButton;
    Engine::Ref<Engine::Button> fridgeButton;
    Engine::Ref<Engine::Button> bookshelfButton;
    Engine::Ref<Engine::Button> vitalityTrainStationButton;
    Engine::Ref<Engine::Button> staminaTrainStationButton;
    Engine::Ref<Engine::Button> resilienceTrainStationButton;
    Engine::Ref<TapHand> bedTapHand;
    Engine::Ref<TapHand> fridgeTapHand;
    Engine::Ref<Engine::InterfaceRect> fridgeTapHandTarget;
    Engine::Ref<CheckOutIcon> tasksListCheckoutIcon;
    Engine::Ref<FridgeScreen> fridgeScreen;
    Engine::Ref<BookshelfScreen> bookshelfScreen;
    // Copied for each sleep; the copies are drawn by uiSleepParticles.
    Engine::Ref<Engine::ParticleSystem> sleepParticles;
    Engine::Ref<Engine::ParticleSystem> trainingParticles;
    Engine::Ref<Engine::InterfaceParticles> uiSleepParticles;

    // For the tutorial.
    Engine::Event<>& OnSleepActionFinished() { return *onSleepActionFinished; }
    // This accessor and the two after it hand out a plain pointer without ownership. An unset Ref
    // gives none, so the caller has to test the result before using it.
    Engine::Button* BedButton() const { return bedButton.Get(); }
    Engine::Button* FridgeButton() const { return fridgeButton.Get(); }
    Engine::InterfaceRect* FridgeTapHandTarget() const { return fridgeTapHandTarget.Get(); }
    // There are three answers: no value, false and true. Testing the optional itself as a
    // condition only tells whether a value is there, so a closed screen would pass; compare the
    // content instead.
    std::optional<bool> IsOpened() const { return *opened; }

    void SetGameplay(Gameplay& value);
    void Open(bool asReturn = false);
    void Close();
    // Sets: a requester counts once however often it registers.
    void RegisterHideCheckoutIconsRequest(const void* request);
    // Requesters are told apart by address alone, so this has to be given the same pointer that
    // was registered.
    void UnregisterHideCheckoutIconsRequest(const void* request);
    // Fridge hand requests have a set of their own, apart from the one for the check-out icons, so
    // a requester that wants both hidden registers twice.
    void RegisterFridgeTapHandHideRequest(const void* request);
    void UnregisterFridgeTapHandHideRequest(const void* request);
    void EnableScrolling();
    void DisableScrolling();

    void Sleep();
    void PerformStatFurnitureAction(const CharacterStat* stat);
    void UpdateHands();
    void UpdateBuyFurnitureButton();
    void UpdateCheckOutIcons();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    void OpenAction();
    void SetHorizontalScrolling(bool enabled);
    void ShowFurniture();
    // The action is taken by value, so it can be kept after the call returns. Whatever it captures
    // must then stay valid until the last tap, or be tested inside it.
    void OnButton(const Engine::Ref<Engine::Button>& button, std::function<void()> action);
    void PlaySleepParticles();
    void OnTrainingFinished(const CharacterStat* stat);

    Engine::RuntimeField<std::optional<bool>> opened;
    Engine::Ref<Gameplay> gameplay;
    // There are two trackers because CheckChanged answers for a tracker's getters as a whole;
    // apart, a change of status and a change of the icons can be told from each other.
    Engine::RuntimeField<std::shared_ptr<DataChangeTracker>> statusChangeTracker;
    Engine::RuntimeField<std::shared_ptr<DataChangeTracker>> checkOutIconsChangeTracker;
    Engine::RuntimeField<std::set<const void*>> fridgeTapHandHideRequests;
    Engine::RuntimeField<std::set<const void*>> hideCheckOutIconsRequests;
    Engine::RuntimeField<Engine::Event<>> onSleepActionFinished;
};

} // namespace Quelt
