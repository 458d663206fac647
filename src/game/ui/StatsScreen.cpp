/*
 * Shows the state of the character and sells the next prestige level. SetGameplay ties the stat
 * entries of the scene to the stats of the rules object, builds the lookup from stat to entry and
 * draws; UpdateUI then copies the current state into labels, avatar, bars and entries.
 * OnBeforeFirstFrame hooks the screen up to the button bar, the screen switching and its own
 * buttons. Opening goes through the switching, which calls back OpenImpl. The rules object may be
 * absent, in which case drawing and buying do nothing.
 */
#include "game/ui/StatsScreen.hpp"

#include "engine/time/Time.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/gameplay/SafeArithmetic.hpp"
#include "game/ui/DefaultScreenSwitch.hpp"
#include "game/ui/EmojiSprites.hpp"
#include "game/ui/MainScreenRegistration.hpp"
#include "game/ui/ScreenWiring.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Quelt {

namespace {

// Two decimals, halves away from zero.
std::string Multiplier(float multiplier) {
    // Scaled by 100, rounded and scaled back: 1.125 becomes 112.5, then 113, and shows as x1.13.
    const double rounded = std::round(static_cast<double>(multiplier) * 100.0) / 100.0;
    return fmt::format("x{:.2f}", rounded);
}

std::string LifeCrystals(std::int64_t amount) {
    // The tag makes the rich text label draw the icon after the number.
    return std::to_string(amount) + " <sprite name=\"LifeCrystal\">";
}

void ShowVital(const Engine::Ref<StatsScreenStatusBar>& bar, const Quelt::GameState::LimitedValue& vital) {
    if (bar) {
        // Each setter redraws the bar at once, so the first call briefly pairs the new maximum
        // with the previous value and the second call settles it.
        bar->SetMaxValue(vital.MaxValue);
        bar->SetValue(vital.CurrentValue);
    }
}

} // namespace

// Null without a rules object; UpdateUI uses this as its guard.
Quelt::GameState* StatsScreen::GameState() const {
    return gameplay ? &gameplay->GameState() : nullptr;
}

std::string StatsScreen::FormatTimePlayed(Engine::TimeSpan played) {
    if (played.Ticks() < 0) {
        played = Engine::TimeSpan::Zero();
    }
    // Two digits are a minimum width: 90061 seconds are one day, one hour, one minute and one
    // second, shown as 01:01:01:01.
    return fmt::format("{:02}:{:02}:{:02}:{:02}", played.Days(), played.Hours(), played.Minutes(), played.Seconds());
}

void StatsScreen::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
    // The scene names its stats; the assets are the rules object's own.
    if (characterStatsLayout) {
        for (CharacterStatUI* ui : characterStatsLayout->GetComponentsInChildren<CharacterStatUI>(true)) {
            for (const CharacterStat* stat : value.AllStats()) {
                // Matches by ID and passes over an entry that already has a stat, so calling
                // SetGameplay again does not rebind it. Two entries naming the same stat are both
                // bound here; the map later picks one.
                if (ui->CharacterStat() == nullptr && stat != nullptr && stat->ID == ui->statId) {
                    ui->Bind(*stat);
                }
            }
        }
    }
    // Must follow the binding, because the map leaves out entries without a stat, and must precede
    // the redraw, which finds the entries through the map.
    BuildStatMap();
    UpdateUI();
}

void StatsScreen::OnBeforeFirstFrame() {
    // Hides the screen only if nothing has opened or closed it yet; an earlier opening is kept.
    if (!opened->has_value()) {
        Close();
    }
    // The listeners below can outlive the screen, so each one tests this reference before using
    // it.
    Engine::Ref<StatsScreen> self(this);
    if (mainScreenButtonsSwitcher) {
        mainScreenButtonsSwitcher->RegisterDefaultOpenBehaviour(GetSceneObject(), [self] {
            if (self) {
                self->Open();
            }
        });
    }
    // The map is cleared and refilled on each call, so it makes no difference whether SetGameplay
    // came before or comes after this.
    BuildStatMap();
    if (screenSwitching) {
        screenSwitching->RegisterDisableImplementation(GetSceneObject(), [self] {
            if (self) {
                self->Close();
            }
        });
    }
    if (closeButton) {
        closeButton->AddListener([self] {
            if (self && self->screenSwitching) {
                // Asks the switching for a return instead of calling Close, which leaves the
                // hiding of the screen to the switching.
                self->screenSwitching->PerformReturn();
            }
        });
    }
    OnTapWhileAlive(prestigeUpgradeButton, *this, [](StatsScreen& target) { target.OnPrestigeUpgradePressed(); });
}

// Without a layout the map ends up empty, and UpdateUI then skips the stat entries.
void StatsScreen::BuildStatMap() {
    mapStatToStatUI->clear();
    if (!characterStatsLayout) {
        return;
    }
    for (CharacterStatUI* ui : characterStatsLayout->GetComponentsInChildren<CharacterStatUI>(true)) {
        if (ui->CharacterStat() != nullptr) {
            // Each stat shows once: the first of its entries.
            mapStatToStatUI->emplace(ui->CharacterStat(), Engine::Ref<CharacterStatUI>(ui));
        }
    }
}

void StatsScreen::Open() {
    if (mainScreenButtonsSwitcher) {
        mainScreenButtonsSwitcher->SetButtonForScreen(GetSceneObject());
    }
    // Passes no sliding group, unlike the shop screens.
    SwitchWithDefaultBehaviour(screenSwitching.Get(), GetSceneObject(), nullptr,
                               WhileAlive(*this, &StatsScreen::OpenImpl));
}

void StatsScreen::OpenImpl() {
    *opened = true;
    // Activated before the redraw, so the labels are filled while the object is active.
    GetSceneObject().SetActive(true);
    UpdateUI();
}

void StatsScreen::Close() {
    *opened = false;
    GetSceneObject().SetActive(false);
}

void StatsScreen::OnPrestigeUpgradePressed() {
    if (!gameplay) {
        return;
    }
    // Tested at the press, as nothing here disables the button while the level is out of reach.
    // The redraw at once shows the new level's effects and the next cost.
    if (gameplay->CanUpgradePrestige()) {
        gameplay->UpgradePrestige();
        UpdateUI();
    } else if (statusWarnings) {
        statusWarnings->ShowTextWarning(NotEnoughLifeGemsText);
    }
}

void StatsScreen::UpdateUI() {
    Quelt::GameState* state = GameState();
    if (state == nullptr) {
        return;
    }
    Gameplay& rules = *gameplay;
    const Quelt::GameConfiguration& configuration = rules.GameConfiguration();
    const Job* job = rules.GetCurrentJob();
    SetLabelText(jobValueTextField, job != nullptr ? job->Name : "Unemployed");
    // The highest degree over all educations counts: levels 1, 3 and 2 give the title for 3.
    // Starting from 0 also covers a character with none.
    int degree = 0;
    for (const Education& education : configuration.Educations()) {
        degree = std::max(degree, state->EducationsDegreeLevels.GetValue(&education));
    }
    SetLabelText(educationValueTextField, configuration.GetEducationDegreeTitle(degree));
    SetLabelText(netWorthValueTextField, Gameplay::GetMoneyString(rules.GetNetworth(), true, false, false, true));
    SetLabelText(timePlayedValueTextField, FormatTimePlayed(state->TotalTimePlayed(Engine::Time::GameTimeAsDouble())));
    SetLabelText(multiplierValueTextField, Multiplier(rules.GetMultiplier()));
    SetLabelText(lifeGemsTextField, LifeCrystals(state->LifeGems.Value()));
    // The cost shown is that of the next level: at level 4 it is the cost of level 5. The
    // saturating addition stays at the largest int instead of overflowing.
    const int nextPrestige = SafeArithmetic::SaturatingAdd(state->PrestigeLevel.Value(), 1);
    SetLabelText(multiplierUpgradeCostText, LifeCrystals(configuration.GetPrestigeLevelData(nextPrestige).Cost));
    if (avatar) {
        // Losing the job clears the picture, since a null sprite is set then.
        avatar->SetSprite(job != nullptr ? EmojiSprites::Get(job->Icon) : nullptr);
        avatar->SetLevel(state->Level);
        avatar->SetLevelProgress(rules.GetLevelUpProgress());
    }
    ShowVital(healthBar, state->Health);
    ShowVital(energyBar, state->Energy);
    ShowVital(hungerBar, state->Hunger);
    for (const CharacterStat* stat : rules.AllStats()) {
        const auto found = mapStatToStatUI->find(stat);
        // A stat may have no entry in the scene, or its entry may have been destroyed since the
        // map was built.
        if (found == mapStatToStatUI->end() || !found->second) {
            continue;
        }
        // When the state holds no value for the stat, the entry keeps what it showed last.
        if (const auto* value = state->GetStatValue(stat)) {
            found->second->SetValue(value->Value);
        }
    }
}

} // namespace Quelt
