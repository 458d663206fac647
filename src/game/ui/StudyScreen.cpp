/*
 * Runs the study loop for one education: Open selects it, OnTap checks energy and money,
 * PerformTap launches a timed action, and FinishTap charges the costs and adds the points. Levels
 * and points live in the rules object; the screen keeps a pointer to the education and asks for
 * the next degree again at each step, where null means none is left. UpdateUI rewrites the labels
 * every frame, while the degree bar is set only on opening and after a finished tap, so its
 * animation is not disturbed.
 */
#include "game/ui/StudyScreen.hpp"

#include "engine/haptics/Haptics.hpp"
#include "game/config/UIConfig.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/DefaultScreenSwitch.hpp"
#include "game/ui/EmojiSprites.hpp"
#include "game/ui/MainScreenRegistration.hpp"
#include "game/ui/ScreenWiring.hpp"

#include <string>

namespace Quelt {

namespace {

// The part of a degree done. A degree that asks for no points is earned by the next tap: full.
float ShareOf(int points, int required) {
    // The casts keep the fraction: 30 points of 120 give 0.25, where integer division would give
    // 0.
    return required > 0 ? static_cast<float>(points) / static_cast<float>(required) : 1.0f;
}

} // namespace

Quelt::GameState* StudyScreen::GameState() const {
    return gameplay ? &gameplay->GameState() : nullptr;
}

// Reads gameplay without a test, so callers must have checked it first.
int StudyScreen::StoredStudyPoints(const Quelt::Education& target) const {
    return gameplay->GameState().EducationsExperiences.GetValue(&target);
}

void StudyScreen::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
    // Does nothing if no education has been opened yet.
    UpdateUI();
}

void StudyScreen::OnBeforeFirstFrame() {
    // A screen already opened before its first frame has a value here and stays open.
    if (!opened->has_value()) {
        Close();
    }
    RegisterMainScreen(GetSceneObject(), {nullptr, nullptr, nullptr, screenSwitching.Get()}, nullptr,
                       WhileAlive(*this, &StudyScreen::Close));
    Engine::Ref<StudyScreen> self(this);
    if (closeButton) {
        closeButton->AddListener([self] {
            if (self && *self->onBack) {
                (*self->onBack)();
            }
        });
    }
    if (tapButton) {
        tapButton->AddListener(WhileAlive(*this, &StudyScreen::OnTap));
    }
}

void StudyScreen::Open(const Quelt::Education& value) {
    if (mainScreensButtonsSwitcher) {
        mainScreensButtonsSwitcher->SetButtonForScreen(GetSceneObject());
    }
    Engine::Ref<StudyScreen> self(this);
    // Only the address goes into the callback, and OpenImpl keeps it afterwards, so the education
    // must outlive its use by this screen.
    const Quelt::Education* target = &value;
    auto open = [self, target] {
        if (self) {
            self->OpenImpl(*target);
        }
    };
    SwitchWithDefaultBehaviour(screenSwitching.Get(), GetSceneObject(), nullptr, std::function<void()>(open));
}

void StudyScreen::OpenImpl(const Quelt::Education& value) {
    *opened = true;
    GetSceneObject().SetActive(true);
    education = &value;
    if (gameplay && degreeProgressBar) {
        if (const EducationDegreeData* degree = gameplay->GetNextEducationDegree(value)) {
            // Set without animation, so the bar does not travel from the share of the education
            // shown before.
            degreeProgressBar->SetProgress(ShareOf(StoredStudyPoints(value), degree->StudyPoints));
        } else {
            degreeProgressBar->SetProgress(1.0f);
        }
    }
    UpdateUI();
}

void StudyScreen::Close() {
    *opened = false;
    GetSceneObject().SetActive(false);
}

void StudyScreen::OnTap() {
    if (!gameplay || education == nullptr) {
        return;
    }
    const EducationDegreeData* degree = gameplay->GetNextEducationDegree(*education);
    if (degree == nullptr) {
        if (statusWarnings) {
            statusWarnings->ShowTextWarning(EducationFinishedText);
        }
        return;
    }
    const Quelt::GameState& state = gameplay->GameState();
    const bool enoughEnergy = state.Energy.CurrentValue >= degree->EnergyCost;
    if (enoughEnergy && state.Money >= BigRational(degree->MoneyCost)) {
        PerformTap();
        return;
    }
    Engine::Haptics::PlayPreset(Engine::HapticPreset::Warning);
    if (!statusWarnings) {
        return;
    }
    // When both energy and money are short, only the energy warning is shown.
    if (!enoughEnergy) {
        statusWarnings->ShowNoEnergyWarning();
    } else {
        statusWarnings->ShowTextWarning(NotEnoughMoneyText);
    }
}

// Checks no costs itself; OnTap does that before calling it.
void StudyScreen::PerformTap() {
    if (!gameplay || education == nullptr || !actionPerformUI) {
        return;
    }
    Engine::Haptics::PlayPreset(UIConfig::ActionStartHapticPreset);
    Engine::Ref<StudyScreen> self(this);
    // Remembers which education was tapped, so the points go to that one even if another is opened
    // before the action ends.
    const Quelt::Education* studied = education;
    actionPerformUI->Launch(gameplay->GetEducationTapDuration(*studied), [self, studied] {
        if (self && self->gameplay) {
            self->FinishTap(*studied);
        }
    });
}

void StudyScreen::FinishTap(const Quelt::Education& studied) {
    Engine::Haptics::PlayPreset(UIConfig::ActionFinishHapticPreset);
    // Looked up again when the action ends: the costs charged are those of the degree current at
    // that moment, and nothing is charged if none is left.
    const EducationDegreeData* degree = gameplay->GetNextEducationDegree(studied);
    if (degree == nullptr) {
        UpdateUI();
        return;
    }
    // The costs are taken before the points are added, because adding them can complete this
    // degree and move on to the next.
    gameplay->RemoveMoney(BigRational(degree->MoneyCost));
    gameplay->PerformHealthDamagingAction(degree->EnergyCost, degree->HungerCost);
    bool completedDegree = false;
    gameplay->AddEducationExperience(studied, gameplay->GameConfiguration().GeneralConfig().StudyPointsPerTap,
                                     completedDegree);
    // Asked again after the points are added, so the share below is measured against the degree
    // now being worked on.
    const EducationDegreeData* next = gameplay->GetNextEducationDegree(studied);
    if (degreeProgressBar) {
        // Points left over after a degree count towards the next one, and the bar shows them so.
        const float share = next != nullptr ? ShareOf(StoredStudyPoints(studied), next->StudyPoints) : 1.0f;
        // With 5 points left over and 50 asked by the next degree, the share is 0.1, and
        // completedDegree makes the bar fill up, empty and grow to 0.1.
        degreeProgressBar->SetProgressAnimated(share, completedDegree);
    }
    if (studyFinishedParticles) {
        studyFinishedParticles->Play();
    }
    UpdateUI();
    // Past this point the tap has earned the last degree.
    if (next != nullptr) {
        return;
    }
    if (statusWarnings) {
        // Named after the education the action was started for, which may no longer be the one on
        // screen.
        statusWarnings->ShowTextInformation(studied.Name + " completed!", CompletedTextDuration);
    }
    Close();
    // Back to the list, where the row now reads "Completed", instead of an empty screen area.
    if (*onBack) {
        (*onBack)();
    }
}

void StudyScreen::UpdateUI() {
    if (!gameplay || education == nullptr) {
        return;
    }
    const GameConfiguration& configuration = gameplay->GameConfiguration();
    const int level = gameplay->GameState().EducationsDegreeLevels.GetValue(education);
    if (educationIcon) {
        educationIcon->SetSprite(EmojiSprites::Get(education->Icon));
    }
    SetLabelText(educationNameTextField, education->Name);
    SetLabelText(currentDegreeTextField, "Degree: " + configuration.GetEducationDegreeTitle(level));
    if (progressFill) {
        // Read anew on every frame through OnFrame, which is what makes the fill move while an
        // action runs.
        progressFill->SetFillAmount(actionPerformUI ? actionPerformUI->ActionProgress() : 0.0f);
    }
    const EducationDegreeData* degree = gameplay->GetNextEducationDegree(*education);
    if (degree == nullptr) {
        // A finished education still shows as itself, with nothing left to pay.
        SetLabelText(nextDegreeTextField, "Completed");
        SetLabelText(degreeProgressText, "Completed");
        SetLabelText(energyCostTextField, "");
        SetLabelText(moneyCostTextField, "");
        SetLabelText(experienceGainTextField, "");
        return;
    }
    // A degree exists at this level, so the level is below the degree count and one more fits.
    SetLabelText(nextDegreeTextField, "Degree: " + configuration.GetEducationDegreeTitle(level + 1));
    SetLabelText(degreeProgressText,
                 std::to_string(StoredStudyPoints(*education)) + "/" + std::to_string(degree->StudyPoints));
    SetLabelText(energyCostTextField, "- " + std::to_string(degree->EnergyCost) + " <sprite name=\"Energy\">");
    // The ".00" is fixed text, so the cost in front of it is taken to be a whole amount.
    SetLabelText(moneyCostTextField, "- " + std::to_string(degree->MoneyCost) + ".00 <sprite name=\"Money\">");
    SetLabelText(experienceGainTextField, "+ " + std::to_string(configuration.GeneralConfig().StudyPointsPerTap) +
                                              " Study <sprite name=\"Education\">");
}

} // namespace Quelt
