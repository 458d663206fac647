/*
 * Shows the current job and lets the player work by tapping. Open goes through the screen switch,
 * which gets OpenImpl as the step that activates and redraws the screen; with no job it opens the
 * jobs screen instead. A tap starts a timed action in actionPerformUI, and the pay, particles,
 * redraw and OnTapActionFinished event come only when that action ends. SetGameplay has to come
 * first, as opening, tapping and redrawing need a game with a current job.
 */
#include "game/ui/WorkScreen.hpp"

#include "engine/haptics/Haptics.hpp"
#include "game/config/UIConfig.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/DefaultScreenSwitch.hpp"
#include "game/ui/EmojiSprites.hpp"
#include "game/ui/JobsScreen.hpp"
#include "game/ui/MainScreenRegistration.hpp"
#include "game/ui/ScreenWiring.hpp"

#include <string>

namespace Quelt {

Engine::InterfaceRect* WorkScreen::TapButtonRect() const {
    return tapButton ? tapButton->GetSceneObject().GetComponent<Engine::InterfaceRect>() : nullptr;
}

Quelt::GameState* WorkScreen::GameState() const {
    return gameplay ? &gameplay->GameState() : nullptr;
}

void WorkScreen::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
    UpdateUI();
}

void WorkScreen::OnBeforeFirstFrame() {
    // Open may have run before the first frame; only a screen that was never opened or closed is
    // shut here.
    if (!opened->has_value()) {
        Close();
    }
    RegisterMainScreen(GetSceneObject(), Switchers(), WhileAlive(*this, &WorkScreen::Open),
                       WhileAlive(*this, &WorkScreen::Close));
    OnTapWhileAlive(tapButton, *this, [](WorkScreen& target) { target.OnTap(); });
}

void WorkScreen::Open() {
    // This path leaves opened untouched, so being sent to the jobs screen does not count as
    // opening this one.
    if (!gameplay || gameplay->GetCurrentJob() == nullptr) {
        if (jobsScreen) {
            jobsScreen->Open();
        }
        return;
    }
    *opened = true;
    SwitchWithDefaultBehaviour(screenSwitching.Get(), GetSceneObject(), slidingScreensGroup.Get(),
                               WhileAlive(*this, &WorkScreen::OpenImpl));
}

void WorkScreen::OpenImpl(bool asReturn) {
    GetSceneObject().SetActive(true);
    UpdateUI();
    Switchers().MarkOpened(GetSceneObject(), asReturn);
}

void WorkScreen::Close() {
    Switchers().MarkClosed(GetSceneObject());
    *opened = false;
    GetSceneObject().SetActive(false);
}

// Collected afresh on each call, so a switcher assigned late is still picked up.
MainScreenSwitchers WorkScreen::Switchers() const {
    return {mainButtonsSwitcher.Get(), workTabSwitcher.Get(), slidingScreensGroup.Get(), screenSwitching.Get()};
}

void WorkScreen::OnTap() {
    const Job* job = gameplay ? gameplay->GetCurrentJob() : nullptr;
    if (job == nullptr) {
        return;
    }
    if (gameplay->GameState().Energy.CurrentValue >= gameplay->GetJobEnergyCost(*job)) {
        PerformTap();
        return;
    }
    Engine::Haptics::PlayPreset(Engine::HapticPreset::Warning);
    if (statusWarnings) {
        statusWarnings->ShowNoEnergyWarning();
    }
}

void WorkScreen::PerformTap() {
    const Job* job = gameplay ? gameplay->GetCurrentJob() : nullptr;
    // Without actionPerformUI nothing would run the timer, so the tap is dropped before the haptic
    // plays.
    if (job == nullptr || !actionPerformUI) {
        return;
    }
    Engine::Haptics::PlayPreset(UIConfig::ActionStartHapticPreset);
    Engine::Ref<WorkScreen> self(this);
    actionPerformUI->Launch(gameplay->GetWorkTapDuration(*job), [self] {
        // The action may outlive the screen or the game, so both handles are tested when it ends.
        if (!self || !self->gameplay) {
            return;
        }
        Engine::Haptics::PlayPreset(UIConfig::ActionFinishHapticPreset);
        // The job current when the action ends is the one that pays.
        if (const Job* current = self->gameplay->GetCurrentJob()) {
            self->gameplay->PerformWork(*current);
        }
        // Reached even if the job was lost during the action: nothing is paid then, but the
        // particles, the redraw and the event still follow.
        if (self->workFinishedParticles) {
            self->workFinishedParticles->Play();
        }
        // Redraws after PerformWork and before the event, so listeners find the labels already
        // showing the new state.
        self->UpdateUI();
        self->OnTapActionFinished().Raise();
    });
}

void WorkScreen::UpdateUI() {
    const Job* job = gameplay ? gameplay->GetCurrentJob() : nullptr;
    // Without a job the labels keep their last texts.
    if (job == nullptr) {
        return;
    }
    const Quelt::GameState& state = gameplay->GameState();
    const BigRational salary = gameplay->GetJobSalary(*job);
    const int gain = gameplay->GetWorkTapExperienceGain(*job);
    if (avatar) {
        avatar->SetLevel(state.Level);
        avatar->SetLevelProgress(gameplay->GetLevelUpProgress());
        avatar->SetSprite(EmojiSprites::Get(job->Icon));
    }
    SetLabelText(jobTitleTextField, job->Name);
    SetLabelText(salaryTextField, Gameplay::GetMoneyString(salary) + " / hr");
    SetLabelText(experienceTextField,
                 "Lvl up: " + std::to_string(state.Experience) + "/" +
                     std::to_string(gameplay->GameConfiguration().GetLevelUpRequiredExperience(state.Level)));
    SetLabelText(experienceGainTextField, "Exp gain: " + std::to_string(gain));
    SetLabelText(energyCostTextField,
                 "- " + std::to_string(gameplay->GetWorkTapEnergyCost(*job)) + "<sprite name=\"Energy\">");
    SetLabelText(hungerCostTextField,
                 "- " + std::to_string(gameplay->GetWorkTapHungerCost(*job)) + "<sprite name=\"Hunger\">");
    SetLabelText(moneyGainTextField, "+ " + Gameplay::GetMoneyString(salary) + "<sprite name=\"Money\">");
    SetLabelText(experienceGainTextField2, "+ " + std::to_string(gain) + " Exp");
    if (progressFill) {
        // Taken from the action at the moment of the redraw; 0 when there is no actionPerformUI.
        progressFill->SetFillAmount(actionPerformUI ? actionPerformUI->ActionProgress() : 0.0f);
    }
}

} // namespace Quelt
