#pragma once

#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/data/Bed.hpp"
#include "game/data/DeathData.hpp"
#include "game/state/DataChangeTracker.hpp"
#include "game/state/GameState.hpp"
#include "game/ui/CheckOutIcon.hpp"
#include "game/ui/DeathPopup.hpp"
#include "game/ui/FurnitureItemDefinition.hpp"
#include "game/ui/LevelUpPopup.hpp"
#include "game/ui/MainOverlayAvatar.hpp"
#include "game/ui/MainOverlayTopBar.hpp"
#include "game/ui/SettingsPopup.hpp"
#include "game/ui/StatusWarning.hpp"
#include "game/ui/StatusWarnings.hpp"
#include "game/ui/WorkTabsCheckOutIcons.hpp"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Quelt {

class Gameplay;
class DebugUI;
class HomeScreen;
class StatsScreen;
class FridgeScreen;
class BookshelfScreen;
class DepositScreen;
class InvestScreen;
class BusinessScreen;
class BusinessManageScreen;
class WorkScreen;
class JobsScreen;
class CasinoScreen;
namespace Casino {
class CasinoBetScreen;
class CasinoBlackJackScreen;
} // namespace Casino
class CasinoBlackJackResultPopup;
class EducationScreen;
class StudyScreen;
class ShopFoodScreen;
class ShopBooksScreen;
class ShopTransportScreen;
class ShopFurnitureScreen;

// The one component that holds every screen, popup and overlay element. Once play has started it
// hands the rules object to all of them, runs the screens' list builds and opens the home screen;
// from then on it keeps the home warning, the bottom bar's check-out dots and the death and
// level-up popups current.
class MainUI : public Engine::Component {
public:
    static constexpr const char* ComingSoonText = "Coming soon!";
    static constexpr const char* NotEnoughMoneyText = "Not enough money!";
    static constexpr const char* CharacterMaxedOutText = "You can't get strong enough to upgrade";
    // A furniture upgrade pressed at the piece's last level.
    static constexpr const char* MaxLevelReachedText = "Already at max level!";

    Engine::Ref<MainOverlayAvatar> mainOverlayAvatar;
    Engine::Ref<MainOverlayTopBar> topBar;
    Engine::Ref<StatusWarnings> statusWarnings;
    Engine::Ref<DebugUI> debugUI;
    Engine::Ref<Engine::SceneObject> topInputsBlock;
    Engine::Ref<Engine::Button> bottomBarWorkButton;
    Engine::Ref<Engine::Button> bottomBarHomeButton;
    Engine::Ref<CheckOutIcon> homeCheckOutIcon;
    Engine::Ref<StatusWarning> homeStatusWarning;
    Engine::Ref<CheckOutIcon> workCheckOutIcon;
    Engine::Ref<CheckOutIcon> educationsCheckOutIcon;
    Engine::Ref<Engine::SceneObject> bottomInputsBlock;
    Engine::Ref<Engine::Button> achievementsButton;
    // A scene without one of the screens (a test's partial interface) leaves it unset: the hand-over,
    // the builds and the openings below skip whatever is unset.
    Engine::Ref<HomeScreen> homeScreen;
    Engine::Ref<StatsScreen> statsScreen;
    Engine::Ref<FridgeScreen> fridgeScreen;
    Engine::Ref<BookshelfScreen> bookshelfScreen;
    Engine::Ref<DepositScreen> depositScreen;
    Engine::Ref<InvestScreen> investScreen;
    Engine::Ref<BusinessScreen> businessScreen;
    Engine::Ref<BusinessManageScreen> businessManageScreen;
    Engine::Ref<WorkScreen> workScreen;
    Engine::Ref<JobsScreen> jobsScreen;
    Engine::Ref<CasinoScreen> casinoScreen;
    Engine::Ref<Casino::CasinoBetScreen> casinoBetScreen;
    Engine::Ref<Casino::CasinoBlackJackScreen> casinoBlackJackScreen;
    Engine::Ref<CasinoBlackJackResultPopup> casinoBlackJackResultPopup;
    Engine::Ref<EducationScreen> educationScreen;
    Engine::Ref<StudyScreen> studyScreen;
    Engine::Ref<ShopFoodScreen> shopFoodScreen;
    Engine::Ref<ShopBooksScreen> shopBooksScreen;
    Engine::Ref<ShopTransportScreen> shopTransportScreen;
    Engine::Ref<ShopFurnitureScreen> shopFurnitureScreen;
    Engine::Ref<WorkTabsCheckOutIcons> workTabsCheckOutIcons;
    Engine::Ref<DeathPopup> deathPopup;
    Engine::Ref<LevelUpPopup> levelUpPopup;
    Engine::Ref<SettingsPopup> settingsPopup;
    // The bed asset heading the furniture shop; the configuration's own when unset.
    const Quelt::Bed* bed = nullptr;
    Engine::SpritePtr fridgeIcon;
    Engine::SpritePtr bookshelfIcon;
    Engine::SpritePtr dumbbellIcon;
    Engine::SpritePtr smallDumbbellIcon;
    Engine::SpritePtr boxingBagIcon;

    // For the tutorial.
    HomeScreen* GetHomeScreen() const { return homeScreen.Get(); }
    FridgeScreen* GetFridgeScreen() const { return fridgeScreen.Get(); }
    WorkScreen* GetWorkScreen() const { return workScreen.Get(); }
    JobsScreen* GetJobsScreen() const { return jobsScreen.Get(); }
    ShopFoodScreen* GetShopFoodScreen() const { return shopFoodScreen.Get(); }
    Engine::Button* BottomBarWorkButton() const { return bottomBarWorkButton.Get(); }
    Engine::Button* BottomBarHomeButton() const { return bottomBarHomeButton.Get(); }

    // Called once, while play starts.
    void SetGameplay(Gameplay& gameplay);
    Gameplay* GetGameplay() const { return gameplay.Get(); }

    std::vector<FurnitureItemDefinition> GetShopFurnitureItems();
    // Blocks the top and bottom bars (the blackjack table while a round is open).
    void LockTopBottomInputs();
    void UnlockTopBottomInputs();
    // A set: a requester counts once.
    void RegisterHideCheckoutIconsRequest(const void* request);
    void UnregisterHideCheckoutIconsRequest(const void* request);
    void OpenDeathPopup(const DeathData& deathData);
    void OpenLevelUpPopup(int newLevel);
    void UpdateHomeStatusWarning();
    void UpdateCheckOutIcons();
    // One "Requires ..." line per training stat below what the station needs, stamina first.
    std::string GetTrainingStatsWarning(int requiredStamina, int requiredResilience) const;

protected:
    void OnCreate() override;
    void OnBeforeFirstFrame() override;
    void OnAfterFrame() override;

private:
    using StationQuery = bool (Gameplay::*)(bool&, bool&, int&, int&, bool&) const;
    using StationPrice = BigRational (Gameplay::*)(int) const;
    using StationUpgrade = void (Gameplay::*)();
    using FurnitureMaxLevel = bool (Gameplay::*)() const;

    bool HasUnclaimedTasks() const;
    void OpenHomeScreen();
    void ShowWarning(const std::string& text) const;
    bool UpgradeFurniture(const BigRational& price, FurnitureMaxLevel maxLevel, StationUpgrade upgrade);
    bool UpgradeTrainingStation(StationQuery query, StationPrice price, Stat<int> Quelt::GameState::*level,
                                StationUpgrade upgrade);
    FurnitureItemDefinition StationRow(Engine::SpritePtr icon, std::string name, std::string description,
                                       Stat<int> Quelt::GameState::*level, StationQuery query, StationPrice price,
                                       StationUpgrade upgrade);

    Engine::Ref<Gameplay> gameplay;
    Engine::RuntimeField<std::shared_ptr<DataChangeTracker>> statusChangeTracker;
    Engine::RuntimeField<std::shared_ptr<DataChangeTracker>> checkOutTracker;
    Engine::RuntimeField<std::set<const void*>> hideCheckOutIconsRequests;
};

} // namespace Quelt
