/*
 * Declares a screen component that ties a tap button, progress image, text fields and particles to
 * the gameplay object. The references to widgets and neighbouring screens are public fields, while
 * the gameplay reference, the opened state and the finish event are private. Other code gets at
 * the opened state and the event through the accessors, and each frame callback leads into
 * UpdateUI.
 */
#pragma once

#include "engine/events/Event.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/ui/ActionPerformUI.hpp"
#include "game/ui/HideableTabsSwitcher.hpp"
#include "game/ui/MainOverlayAvatar.hpp"
#include "game/ui/MainScreenRegistration.hpp"
#include "game/ui/ScreenSwitching.hpp"
#include "game/ui/ScreensButtonsSwitcher.hpp"
#include "game/ui/SlidingScreensGroup.hpp"
#include "game/ui/StatusWarnings.hpp"

#include <optional>

namespace Quelt {

// Incomplete types are enough for the references and pointers below; a source file that uses their
// members has to include the full headers.
class Gameplay;
class GameState;
class JobsScreen;

// Where the character earns a salary: one big button starts a timed work action for the current job.
class WorkScreen : public Engine::Component {
public:
    Engine::Ref<ScreensButtonsSwitcher> mainButtonsSwitcher;
    Engine::Ref<HideableTabsSwitcher> workTabSwitcher;
    Engine::Ref<ActionPerformUI> actionPerformUI;
    Engine::Ref<StatusWarnings> statusWarnings;
    Engine::Ref<SlidingScreensGroup> slidingScreensGroup;
    Engine::Ref<ScreenSwitching> screenSwitching;
    Engine::Ref<JobsScreen> jobsScreen;
    Engine::Ref<MainOverlayAvatar> avatar;
    Engine::Ref<Engine::RichTextLabel> jobTitleTextField;
    Engine::Ref<Engine::RichTextLabel> salaryTextField;
    Engine::Ref<Engine::RichTextLabel> experienceTextField;
    Engine::Ref<Engine::RichTextLabel> experienceGainTextField;
    Engine::Ref<Engine::RichTextLabel> energyCostTextField;
    Engine::Ref<Engine::RichTextLabel> hungerCostTextField;
    Engine::Ref<Engine::RichTextLabel> moneyGainTextField;
    Engine::Ref<Engine::RichTextLabel> experienceGainTextField2;
    Engine::Ref<Engine::Button> tapButton;
    Engine::Ref<Engine::InterfaceImage> progressFill;
    Engine::Ref<Engine::ParticleSystem> workFinishedParticles;

    Engine::Event<>& OnTapActionFinished() { return *onTapActionFinished; }
    Engine::InterfaceRect* TapButtonRect() const;
    // The return type is qualified because the method's own name hides the GameState class inside
    // this scope.
    Quelt::GameState* GameState() const;
    // The optional itself tests true when it holds false, so compare its value instead of using
    // the result as a condition.
    std::optional<bool> IsOpened() const { return *opened; }

    void SetGameplay(Gameplay& value);
    void Open();
    void Close();
    void PerformTap();

protected:
    void OnBeforeFirstFrame() override;
    // No opened check stands before this call, so UpdateUI must cope with every opened state,
    // including no value.
    void OnFrame() override { UpdateUI(); }

private:
    void OpenImpl(bool asReturn);
    MainScreenSwitchers Switchers() const;
    void OnTap();
    void UpdateUI();

    Engine::Ref<Gameplay> gameplay;
    Engine::RuntimeField<std::optional<bool>> opened;
    Engine::RuntimeField<Engine::Event<>> onTapActionFinished;
};

} // namespace Quelt
