/*
 * Joins the game rules to the interface. SetGameplay passes the rules object to whichever screens
 * and popups are set; after that the per-frame hook polls two change trackers and refreshes the
 * home warning or the check-out dots when a tracked value has moved. OnCreate builds those
 * trackers, so it has to run before the hook reads them. Death and level-up events from the rules
 * open their popups here. The furniture shop's rows are also built here, as closures that read the
 * live state and send purchases through two upgrade methods that check, charge and warn.
 */
#include "game/ui/MainUI.hpp"

#include "game/casino/CasinoBetScreen.hpp"
#include "game/casino/CasinoBlackJackScreen.hpp"
#include "game/config/UIConfig.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/tasks/DailyTasks.hpp"
#include "game/ui/BookshelfScreen.hpp"
#include "game/ui/BusinessManageScreen.hpp"
#include "game/ui/BusinessScreen.hpp"
#include "game/ui/CasinoBlackJackResultPopup.hpp"
#include "game/ui/CasinoScreen.hpp"
#include "game/ui/DebugUI.hpp"
#include "game/ui/DepositScreen.hpp"
#include "game/ui/EducationScreen.hpp"
#include "game/ui/EmojiSprites.hpp"
#include "game/ui/FridgeScreen.hpp"
#include "game/ui/HomeScreen.hpp"
#include "game/ui/InvestScreen.hpp"
#include "game/ui/JobsScreen.hpp"
#include "game/ui/ScreenWiring.hpp"
#include "game/ui/ShopBooksScreen.hpp"
#include "game/ui/ShopFoodScreen.hpp"
#include "game/ui/ShopFurnitureScreen.hpp"
#include "game/ui/ShopTransportScreen.hpp"
#include "game/ui/StatsScreen.hpp"
#include "game/ui/StudyScreen.hpp"
#include "game/ui/UIBuilder.hpp"
#include "game/ui/WorkScreen.hpp"

namespace Quelt {

void MainUI::OnCreate() {
    using Value = DataChangeTracker::Value;
    Engine::Ref<MainUI> self(this);
    // The trackers are asked only once the rules object is set, so its state exists then.
    auto vital = [self](Quelt::GameState::LimitedValue Quelt::GameState::*field, bool maximum) {
        // The field is looked up afresh at each call through a pointer to member, so one lambda
        // serves all three vitals. Maxima are tracked too because the warning depends on a ratio:
        // 30 of 100 becoming 30 of 200 halves it from 0.3 to 0.15 although the current value never
        // moved.
        return [self, field, maximum] {
            const auto& limited = self->gameplay->GameState().*field;
            return Value(maximum ? limited.MaxValue : limited.CurrentValue);
        };
    };
    *statusChangeTracker = std::make_shared<DataChangeTracker>(std::vector<DataChangeTracker::Getter>{
        vital(&Quelt::GameState::Health, false), vital(&Quelt::GameState::Energy, false),
        vital(&Quelt::GameState::Hunger, false), vital(&Quelt::GameState::Health, true),
        vital(&Quelt::GameState::Energy, true), vital(&Quelt::GameState::Hunger, true)});
    *checkOutTracker = std::make_shared<DataChangeTracker>(std::vector<DataChangeTracker::Getter>{
        [self] { return Value(self->gameplay->GameState().NewJobToCheck); },
        [self] { return Value(self->gameplay->GameState().NewBusinessToCheck); },
        [self] { return Value(self->gameplay->GameState().NewEducationToCheck); },
        [self] { return Value(self->gameplay->GameState().NewTasksNotNoticed); },
        [self] { return Value(self->HasUnclaimedTasks()); }});
}

void MainUI::OnBeforeFirstFrame() {
    Engine::Ref<MainUI> self(this);
    if (mainOverlayAvatar) {
        mainOverlayAvatar->OnClicked().Subscribe([self] {
            // Both this object and the screen are tested at click time, since either may be gone
            // by then.
            if (self && self->statsScreen) {
                self->statsScreen->Open();
            }
        });
    }
    if (topBar) {
        topBar->OnSettingsPress().Subscribe([self] {
            if (self && self->settingsPopup) {
                self->settingsPopup->Open();
            }
        });
    }
    OnTapWhileAlive(achievementsButton, *this, [](MainUI& target) { target.ShowWarning(ComingSoonText); });
}

void MainUI::OnAfterFrame() {
    // The trackers' getters dereference the rules object, so nothing is polled before SetGameplay
    // has stored it. The two checks below are separate statements, so a change in one tracker does
    // not put off the poll of the other.
    if (!gameplay) {
        return;
    }
    if ((*statusChangeTracker)->CheckChanged()) {
        UpdateHomeStatusWarning();
    }
    if ((*checkOutTracker)->CheckChanged()) {
        UpdateCheckOutIcons();
    }
}

void MainUI::SetGameplay(Gameplay& value) {
    // Has to come before the hand-overs and updates below: while this is unset,
    // GetShopFurnitureItems returns no rows and UpdateCheckOutIcons returns without setting a dot.
    gameplay = Engine::Ref<Gameplay>(value);
    UIBuilder builder;
    if (debugUI) {
        debugUI->SetGameplay(value);
    }
    if (topBar) {
        topBar->SetGameplay(value);
    }
    if (homeScreen) {
        homeScreen->SetGameplay(value);
    }
    if (statsScreen) {
        statsScreen->SetGameplay(value);
    }
    if (fridgeScreen) {
        fridgeScreen->SetGameplay(value);
    }
    if (bookshelfScreen) {
        bookshelfScreen->SetGameplay(value);
    }
    if (depositScreen) {
        depositScreen->SetGameplay(value);
    }
    if (investScreen) {
        investScreen->SetGameplay(value);
    }
    if (businessScreen) {
        businessScreen->SetGameplay(value, builder);
    }
    if (businessManageScreen) {
        businessManageScreen->SetGameplay(value);
    }
    if (workScreen) {
        workScreen->SetGameplay(value);
    }
    if (jobsScreen) {
        jobsScreen->SetGameplay(value, builder);
    }
    if (casinoScreen) {
        casinoScreen->SetGameplay(value, builder);
    }
    if (casinoBetScreen) {
        casinoBetScreen->SetGameplay(value);
    }
    if (casinoBlackJackScreen) {
        casinoBlackJackScreen->SetGameplay(value);
    }
    if (casinoBlackJackResultPopup) {
        casinoBlackJackResultPopup->SetGameplay(value);
    }
    if (educationScreen) {
        educationScreen->SetGameplay(value, builder);
    }
    if (studyScreen) {
        studyScreen->SetGameplay(value);
    }
    if (shopFoodScreen) {
        shopFoodScreen->SetGameplay(value, builder);
    }
    if (shopBooksScreen) {
        shopBooksScreen->SetGameplay(value, builder);
    }
    if (shopTransportScreen) {
        shopTransportScreen->SetGameplay(value, builder);
    }
    if (shopFurnitureScreen) {
        shopFurnitureScreen->SetGameplay(value, GetShopFurnitureItems(), builder);
    }
    if (workTabsCheckOutIcons) {
        workTabsCheckOutIcons->SetGameplay(value);
    }
    if (deathPopup) {
        deathPopup->SetGameplay(value);
    }
    if (levelUpPopup) {
        levelUpPopup->SetGameplay(value);
        // The callback keeps its own Ref and tests it when called, so a level-up popup that
        // outlives the jobs screen simply does nothing on this route. The education callback below
        // works the same way.
        Engine::Ref<JobsScreen> jobs = jobsScreen;
        levelUpPopup->jobsScreen = [jobs](const Job& job) {
            if (jobs) {
                jobs->Open(&job);
            }
        };
        Engine::Ref<EducationScreen> school = educationScreen;
        levelUpPopup->educationScreen = [school](const Education& education) {
            if (school) {
                school->Open(false, &education);
            }
        };
    }
    if (settingsPopup) {
        settingsPopup->SetGameplay(value);
    }
    Engine::Ref<MainUI> self(this);
    // Each call of SetGameplay adds new subscriptions, so a second call with the same rules would
    // handle every death and level-up twice.
    value.OnDeath.Subscribe([self](const DeathData& data) {
        if (self) {
            self->OpenDeathPopup(data);
        }
    });
    value.OnLevelUp.Subscribe([self](int level) {
        if (self) {
            self->OpenLevelUpPopup(level);
        }
    });
    // The list screens were given this builder above, so the build has to follow the last
    // hand-over; a screen passed the builder after this line would miss it. The builder is a local
    // and ends with this method.
    builder.Build(GetScene());
    // Input starts unblocked, whatever state the scene gave the two blockers. The dots are then
    // set directly, without waiting for a tracker to report a change.
    SetObjectActive(topInputsBlock, false);
    SetObjectActive(bottomInputsBlock, false);
    UpdateCheckOutIcons();
    OpenHomeScreen();
}

void MainUI::OpenHomeScreen() {
    if (homeScreen) {
        homeScreen->Open(false);
    }
}

void MainUI::ShowWarning(const std::string& text) const {
    if (statusWarnings) {
        statusWarnings->ShowTextWarning(text);
    }
}

bool MainUI::HasUnclaimedTasks() const {
    // Needs the rules object: UpdateCheckOutIcons tests for it first, and OnAfterFrame polls the
    // tracker only past the same test. The DailyTasks object is a temporary made for this one
    // question over the state the rules hold.
    Gameplay& rules = *gameplay;
    return DailyTasks(rules.GameState(), rules.GameConfiguration().TasksDefinitions(), rules.OnTasksGenerated)
        .HasUnclaimedTasks();
}

// Locks are not counted: one unlock undoes any number of locks.
void MainUI::LockTopBottomInputs() {
    SetObjectActive(topInputsBlock, true);
    SetObjectActive(bottomInputsBlock, true);
}

void MainUI::UnlockTopBottomInputs() {
    SetObjectActive(topInputsBlock, false);
    SetObjectActive(bottomInputsBlock, false);
}

void MainUI::RegisterHideCheckoutIconsRequest(const void* request) {
    // The address serves only as a key and is never read through here, so the same pointer has to
    // be passed to both calls. With requesters A and B registered, removing A leaves one entry and
    // the dots stay hidden; removing B empties the set and they may show again. Removing an
    // unknown address leaves the set as it was.
    hideCheckOutIconsRequests->insert(request);
    UpdateCheckOutIcons();
}

void MainUI::UnregisterHideCheckoutIconsRequest(const void* request) {
    hideCheckOutIconsRequests->erase(request);
    UpdateCheckOutIcons();
}

void MainUI::UpdateHomeStatusWarning() {
    if (!gameplay || !homeStatusWarning) {
        return;
    }
    // The trigger is a percentage, so a setting of 25 becomes 0.25. With that setting, 20 of 100
    // energy gives 0.2 and the warning shows, while 30 of 100 gives 0.3 and does not.
    const float trigger = UIConfig::StatusWarningPercentageTrigger / 100.0f;
    const Quelt::GameState& state = gameplay->GameState();
    bool low = false;
    // One vital at or below the trigger is enough. Converting to float before dividing keeps the
    // fraction: in whole numbers 20 / 100 would give 0.
    for (const auto* vital : {&state.Health, &state.Energy, &state.Hunger}) {
        const float ratio = static_cast<float>(vital->CurrentValue) / static_cast<float>(vital->MaxValue);
        low = low || ratio <= trigger;
    }
    if (low) {
        homeStatusWarning->Show();
    } else {
        homeStatusWarning->Hide();
    }
}

void MainUI::UpdateCheckOutIcons() {
    if (!gameplay) {
        return;
    }
    // One outstanding request hides all three dots. Testing this first also skips the daily task
    // check while they are hidden, and the stored task flag skips it when already true.
    const bool free = hideCheckOutIconsRequests->empty();
    const Quelt::GameState& state = gameplay->GameState();
    SetBadgeShown(homeCheckOutIcon, free && (state.NewTasksNotNoticed || HasUnclaimedTasks()));
    SetBadgeShown(workCheckOutIcon, free && (state.NewJobToCheck != nullptr || state.NewBusinessToCheck != nullptr));
    SetBadgeShown(educationsCheckOutIcon, free && state.NewEducationToCheck != nullptr);
}

void MainUI::OpenDeathPopup(const DeathData& deathData) {
    if (!gameplay) {
        return;
    }
    Engine::Ref<Gameplay> rules = gameplay;
    Engine::Ref<MainUI> self(this);
    // The popup may run these callbacks long after this method has returned, so they hold Refs and
    // test each one then. The death is resolved before the home screen opens, so the screen opens
    // on the state that follows. The flag is bound when the callback is made: resolve(true) and
    // resolve(false) give two independent callbacks.
    auto resolve = [rules, self](bool penalty) {
        return [rules, self, penalty] {
            if (rules) {
                rules->ResolveDeath(penalty);
            }
            if (self) {
                self->OpenHomeScreen();
            }
        };
    };
    if (const auto& penalty = deathData.DeathPenalty()) {
        // The rules are told of the pending death before the popup opens, and also when no popup
        // is set. A death without a penalty is recorded the same way below, with a loss of 0.
        gameplay->SetUnresolvedDeath(penalty->MoneyLoss());
        if (deathPopup) {
            deathPopup->OpenWithPenalty(penalty->MoneyLoss(), resolve(true), resolve(false));
        }
    } else {
        gameplay->SetUnresolvedDeath(BigRational(0));
        if (deathPopup) {
            deathPopup->OpenNoPenalty(resolve(false));
        }
    }
}

void MainUI::OpenLevelUpPopup(int newLevel) {
    if (levelUpPopup) {
        levelUpPopup->Open(newLevel);
    }
}

std::string MainUI::GetTrainingStatsWarning(int requiredStamina, int requiredResilience) const {
    std::string text;
    const Quelt::GameState& state = gameplay->GameState();
    // Each stat is tested on its own, and a value equal to the requirement passes. Needing 5 of
    // both with stamina 3 and resilience 7 gives only the line "Requires 5 Stamina"; meeting both
    // gives an empty string.
    if (state.Stamina().Value < requiredStamina) {
        text += "Requires " + std::to_string(requiredStamina) + " Stamina\n";
    }
    if (state.Resilience().Value < requiredResilience) {
        text += "Requires " + std::to_string(requiredResilience) + " Resilience\n";
    }
    return text;
}

bool MainUI::UpgradeFurniture(const BigRational& price, FurnitureMaxLevel maxLevel, StationUpgrade upgrade) {
    Gameplay& rules = *gameplay;
    // The last row's price again would buy nothing.
    if ((rules.*maxLevel)()) {
        ShowWarning(MaxLevelReachedText);
        return false;
    }
    // Money equal to the price is enough: a balance of 500 buys an upgrade costing 500. The row's
    // closure worked the price out before this call, so the charge is settled before the level
    // changes.
    if (rules.GameState().Money >= price) {
        rules.RemoveMoney(price);
        (rules.*upgrade)();
        return true;
    }
    ShowWarning(NotEnoughMoneyText);
    return false;
}

bool MainUI::UpgradeTrainingStation(StationQuery query, StationPrice price, Stat<int> Quelt::GameState::*level,
                                    StationUpgrade upgrade) {
    Gameplay& rules = *gameplay;
    // The level cap is tested before the query, so at the last level the player reads about the
    // cap and not about money or stats.
    if (rules.IsTrainingStationMaxLevel((rules.GameState().*level).Value())) {
        ShowWarning(MaxLevelReachedText);
        return false;
    }
    bool notEnoughMoney = false;
    bool requirementsMet = false;
    int requiredStamina = 0;
    int requiredResilience = 0;
    bool characterMaxedOut = false;
    // The query answers through its return value and five out parameters, which are used here only
    // when it says no. The pointers to members let this one body serve the vitality, stamina and
    // resilience stations.
    const bool can =
        (rules.*query)(notEnoughMoney, requirementsMet, requiredStamina, requiredResilience, characterMaxedOut);
    // Read before the upgrade runs, because the price depends on the station's current level.
    const BigRational cost = (rules.*price)((rules.GameState().*level).Value());
    if (can) {
        rules.RemoveMoney(cost);
        (rules.*upgrade)();
        return true;
    }
    // Lack of money is reported ahead of the other reasons, so a player short of both money and
    // stats sees the money text. With enough money, unmet requirements get the stat lines.
    if (notEnoughMoney) {
        ShowWarning(NotEnoughMoneyText);
    } else if (requirementsMet) {
        if (characterMaxedOut) {
            ShowWarning(CharacterMaxedOutText);
        }
    } else {
        ShowWarning(GetTrainingStatsWarning(requiredStamina, requiredResilience));
    }
    return false;
}

FurnitureItemDefinition MainUI::StationRow(Engine::SpritePtr icon, std::string name, std::string description,
                                           Stat<int> Quelt::GameState::*level, StationQuery query, StationPrice price,
                                           StationUpgrade upgrade) {
    Engine::Ref<MainUI> self(this);
    FurnitureItemDefinition row;
    row.icon = std::move(icon);
    row.name = std::move(name);
    // The closures hold a Ref and the member pointers by value and ask the rules at each call, so
    // a row built once gives the current level and price after an upgrade without being rebuilt.
    row.level = [self, level] { return (self->gameplay->GameState().*level).Value(); };
    row.maxLevel = [self, level] {
        return self->gameplay->IsTrainingStationMaxLevel((self->gameplay->GameState().*level).Value());
    };
    row.description = [description] { return description; };
    row.price = [self, level, price] {
        Gameplay& rules = *self->gameplay;
        return (rules.*price)((rules.GameState().*level).Value());
    };
    row.upgrade = [self, query, price, level, upgrade] {
        // A press after this object or the rules are gone counts as a refused purchase: the chain
        // stops at the empty Ref and yields false.
        return self && self->gameplay && self->UpgradeTrainingStation(query, price, level, upgrade);
    };
    return row;
}

std::vector<FurnitureItemDefinition> MainUI::GetShopFurnitureItems() {
    std::vector<FurnitureItemDefinition> rows;
    if (!gameplay) {
        return rows;
    }
    Engine::Ref<MainUI> self(this);
    const Quelt::Bed& bedAsset = bed != nullptr ? *bed : gameplay->GameConfiguration().Bed();

    FurnitureItemDefinition bedRow;
    bedRow.icon = EmojiSprites::Get(bedAsset.Icon);
    bedRow.name = bedAsset.Name;
    bedRow.level = [self] { return self->gameplay->GetBedLevel(); };
    // Captures the bed by value, so the getter has its own copy and does not depend on how long
    // the asset lives. The restored energy is still read from the configuration for the level held
    // at each call.
    bedRow.description = [self, bedAsset] {
        const Gameplay& rules = *self->gameplay;
        return bedAsset.GetDescription(rules.GameConfiguration().GetBedLevelData(rules.GetBedLevel()).RestoredEnergy);
    };
    bedRow.price = [self] {
        const Gameplay& rules = *self->gameplay;
        // The bed's price is stored with the level being bought: at level 2 the data of level 3 is
        // read. The comparison is with the largest 32-bit int, where adding 1 would overflow,
        // which is undefined for signed integers.
        const int next = rules.GetBedLevel() < 2147483647 ? rules.GetBedLevel() + 1 : rules.GetBedLevel();
        return rules.GameConfiguration().GetBedLevelData(next).Price;
    };
    bedRow.maxLevel = [self] { return self->gameplay->IsBedMaxLevel(); };
    // Copies the price getter, because bedRow is a local that is moved into the list below and a
    // reference to it would dangle. The fridge and bookshelf rows do the same.
    bedRow.upgrade = [self, price = bedRow.price] {
        return self && self->gameplay &&
               self->UpgradeFurniture(price(), &Gameplay::IsBedMaxLevel, &Gameplay::UpgradeBed);
    };
    rows.push_back(std::move(bedRow));

    FurnitureItemDefinition fridgeRow;
    fridgeRow.icon = fridgeIcon;
    fridgeRow.name = "Fridge";
    fridgeRow.level = [self] { return self->gameplay->GameState().FridgeLevel.Value(); };
    fridgeRow.description = [self] {
        return "Holds " + std::to_string(self->gameplay->GetFridgeMaxSpace()) + " food items. <sprite name=\"Hunger\">";
    };
    fridgeRow.price = [self] {
        const Gameplay& rules = *self->gameplay;
        // Unlike the bed, the fridge and the bookshelf pass their current level: at level 2 the
        // price is asked for 2, not 3.
        return rules.GetFridgeUpgradePrice(rules.GameState().FridgeLevel.Value());
    };
    fridgeRow.maxLevel = [self] { return self->gameplay->IsFridgeMaxLevel(); };
    fridgeRow.upgrade = [self, price = fridgeRow.price] {
        return self && self->gameplay &&
               self->UpgradeFurniture(price(), &Gameplay::IsFridgeMaxLevel, &Gameplay::UpgradeFridge);
    };
    rows.push_back(std::move(fridgeRow));

    FurnitureItemDefinition shelfRow;
    shelfRow.icon = bookshelfIcon;
    shelfRow.name = "Bookshelf";
    shelfRow.level = [self] { return self->gameplay->GameState().BookshelfLevel.Value(); };
    shelfRow.description = [self] {
        return "Holds " + std::to_string(self->gameplay->GetBookshelfMaxSpace()) + " books.";
    };
    shelfRow.price = [self] {
        const Gameplay& rules = *self->gameplay;
        return rules.GetBookshelfUpgradePrice(rules.GameState().BookshelfLevel.Value());
    };
    shelfRow.maxLevel = [self] { return self->gameplay->IsBookshelfMaxLevel(); };
    shelfRow.upgrade = [self, price = shelfRow.price] {
        return self && self->gameplay &&
               self->UpgradeFurniture(price(), &Gameplay::IsBookshelfMaxLevel, &Gameplay::UpgradeBookshelf);
    };
    rows.push_back(std::move(shelfRow));

    // The station, its query, its price and its upgrade must all name the same stat. The compiler
    // cannot catch a mix-up, since the three stations' members share the same types.
    rows.push_back(StationRow(
        dumbbellIcon, "Barbell", "Use the barbell to increase your <nobr>Vitality <sprite name=\"Vitality\"></nobr>",
        &Quelt::GameState::VitalityTrainStationLevel, &Gameplay::CanUpgradeVitalityTrainingStation,
        &Gameplay::GetVitalityTrainingStationUpgradePrice, &Gameplay::UpgradeVitalityTrainingStation));
    rows.push_back(StationRow(smallDumbbellIcon, "Dumbbell",
                              "Use the dumbbell to increase your <nobr>Stamina <sprite name=\"Stamina\"></nobr>",
                              &Quelt::GameState::StaminaTrainStationLevel, &Gameplay::CanUpgradeStaminaTrainingStation,
                              &Gameplay::GetStaminaTrainingStationUpgradePrice,
                              &Gameplay::UpgradeStaminaTrainingStation));
    rows.push_back(
        StationRow(boxingBagIcon, "Boxing bag",
                   "Use the boxing bag to increase your <nobr>Resilience <sprite name=\"Resilience\"></nobr>",
                   &Quelt::GameState::ResilienceTrainStationLevel, &Gameplay::CanUpgradeResilienceTrainingStation,
                   &Gameplay::GetResilienceTrainingStationUpgradePrice, &Gameplay::UpgradeResilienceTrainingStation));
    return rows;
}

} // namespace Quelt
