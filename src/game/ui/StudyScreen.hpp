/*
 * Ties the study screen's widgets to the education being studied and to the rules object that
 * holds its progress. SetGameplay and Open supply those two, in either order; until both are
 * there, taps and UpdateUI do nothing. OnFrame refreshes the labels on every frame, so changes in
 * points, level or costs show without any subscription.
 */
#pragma once

#include "engine/fx/ParticleSystem.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/data/Education.hpp"
#include "game/ui/ActionPerformUI.hpp"
#include "game/ui/ScreenSwitching.hpp"
#include "game/ui/ScreensButtonsSwitcher.hpp"
#include "game/ui/StatusBar.hpp"
#include "game/ui/StatusWarnings.hpp"

#include <functional>
#include <optional>

namespace Quelt {

// Declared only, so the members that look inside these classes have their bodies in the source
// file.
class Gameplay;
class GameState;

// Where one education is studied: each tap is a timed action that pays the next degree's costs
// and adds study points towards it.
class StudyScreen : public Engine::Component {
public:
    static constexpr const char* EducationFinishedText = "Education finished!";
    static constexpr const char* NotEnoughMoneyText = "Not enough money!";
    static constexpr float CompletedTextDuration = 2.5f;

    Engine::Ref<ScreenSwitching> screenSwitching;
    Engine::Ref<ScreensButtonsSwitcher> mainScreensButtonsSwitcher;
    // Without it a tap starts nothing, since costs and points are settled only in the callback
    // given to its Launch.
    Engine::Ref<ActionPerformUI> actionPerformUI;
    Engine::Ref<StatusWarnings> statusWarnings;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::InterfaceImage> educationIcon;
    Engine::Ref<Engine::RichTextLabel> educationNameTextField;
    Engine::Ref<Engine::RichTextLabel> currentDegreeTextField;
    Engine::Ref<Engine::RichTextLabel> nextDegreeTextField;
    Engine::Ref<Engine::RichTextLabel> degreeProgressText;
    Engine::Ref<Engine::RichTextLabel> energyCostTextField;
    Engine::Ref<Engine::RichTextLabel> moneyCostTextField;
    Engine::Ref<Engine::RichTextLabel> experienceGainTextField;
    Engine::Ref<StatusBar> degreeProgressBar;
    Engine::Ref<Engine::Button> tapButton;
    // Shows how far the running tap action is; progress towards the degree is in
    // degreeProgressBar.
    Engine::Ref<Engine::InterfaceImage> progressFill;
    Engine::Ref<Engine::ParticleSystem> studyFinishedParticles;

    // Null until a rules object is set. The type is written with its namespace because the method
    // hides the class of the same name in this scope.
    Quelt::GameState* GameState() const;
    // Empty until the screen is first opened or closed.
    std::optional<bool> IsOpened() const { return *opened; }
    // Null before the first opening; closing leaves the last education in place.
    const Quelt::Education* Education() const { return education; }

    void SetGameplay(Gameplay& value);
    // What the close button does; the education screen sets it.
    void SetOnBack(std::function<void()> action) { *onBack = std::move(action); }
    void Open(const Quelt::Education& value);
    void Close();
    void PerformTap();

protected:
    void OnBeforeFirstFrame() override;
    void OnFrame() override { UpdateUI(); }

private:
    void OpenImpl(const Quelt::Education& value);
    void OnTap();
    // Needs gameplay to be set; the callback in PerformTap tests that before calling.
    void FinishTap(const Quelt::Education& studied);
    void UpdateUI();
    int StoredStudyPoints(const Quelt::Education& target) const;

    Engine::RuntimeField<std::optional<bool>> opened;
    Engine::Ref<Gameplay> gameplay;
    // Not owned: this is the address of the object passed to Open.
    const Quelt::Education* education = nullptr;
    Engine::RuntimeField<std::function<void()>> onBack;
};

} // namespace Quelt
