/*
 * Declares the screen that mirrors the character's state in labels, bars and stat entries. The
 * public references are its links to the scene, while the rules object arrives separately through
 * SetGameplay. Until then the screen can open and close but draws nothing. After that each frame
 * update redraws it from the current state.
 */
#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/time/TimeSpan.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/data/CharacterStat.hpp"
#include "game/ui/CharacterStatUI.hpp"
#include "game/ui/MainOverlayAvatar.hpp"
#include "game/ui/ScreenSwitching.hpp"
#include "game/ui/ScreensButtonsSwitcher.hpp"
#include "game/ui/StatsScreenStatusBar.hpp"
#include "game/ui/StatusWarnings.hpp"

#include <map>
#include <optional>
#include <string>

namespace Quelt {

class Gameplay;
class GameState;

// The character at a glance: job, degree, net worth, time played, prestige, level, vitals and
// stats; also where the next prestige level is bought with Life Gems.
class StatsScreen : public Engine::Component {
public:
    static constexpr const char* NotEnoughLifeGemsText = "Not enough Life Gems!";

    Engine::Ref<ScreenSwitching> screenSwitching;
    Engine::Ref<ScreensButtonsSwitcher> mainScreenButtonsSwitcher;
    Engine::Ref<StatusWarnings> statusWarnings;
    Engine::Ref<MainOverlayAvatar> avatar;
    Engine::Ref<Engine::RichTextLabel> jobValueTextField;
    Engine::Ref<Engine::RichTextLabel> educationValueTextField;
    Engine::Ref<Engine::RichTextLabel> netWorthValueTextField;
    Engine::Ref<Engine::RichTextLabel> timePlayedValueTextField;
    Engine::Ref<Engine::RichTextLabel> multiplierValueTextField;
    Engine::Ref<Engine::RichTextLabel> lifeGemsTextField;
    Engine::Ref<Engine::RichTextLabel> multiplierUpgradeCostText;
    // Parent of the CharacterStatUI entries, which are found by searching its children; may be
    // unset, and then no stats are shown.
    Engine::Ref<Engine::SceneObject> characterStatsLayout;
    Engine::Ref<StatsScreenStatusBar> healthBar;
    Engine::Ref<StatsScreenStatusBar> energyBar;
    Engine::Ref<StatsScreenStatusBar> hungerBar;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> prestigeUpgradeButton;

    // The qualified return type is needed because this method's name hides the class of the same
    // name inside StatsScreen.
    Quelt::GameState* GameState() const;
    // Empty until the screen is first opened or closed, so callers must tell unset from false.
    std::optional<bool> IsOpened() const { return *opened; }

    // Can be called before or after the first frame, as both paths rebuild the stat map.
    void SetGameplay(Gameplay& value);
    void Open();
    void Close();
    void UpdateUI();

    // "DD:HH:MM:SS"; the days may run longer than two digits, a negative span reads as zero.
    static std::string FormatTimePlayed(Engine::TimeSpan played);

protected:
    void OnBeforeFirstFrame() override;
    // Redraws on every frame update without tracking changes, which keeps the time played running.
    // UpdateUI must therefore stay free of side effects on the game state and cope with a missing
    // rules object.
    void OnFrame() override { UpdateUI(); }

private:
    void OpenImpl();
    void BuildStatMap();
    void OnPrestigeUpgradePressed();

    Engine::Ref<Gameplay> gameplay;
    Engine::RuntimeField<std::optional<bool>> opened;
    // Keyed by the address of the stat, so lookups succeed only with the very objects that the
    // entries were bound to. It owns neither stats nor entries.
    Engine::RuntimeField<std::map<const CharacterStat*, Engine::Ref<CharacterStatUI>>> mapStatToStatUI;
};

} // namespace Quelt
