/*
 * Shows the popup for a new level and decides what its continue button leads to. Open compares
 * what is unlocked at the new level with the level below, writes the message from the difference
 * and stores an action for the first find. Close runs that action only when the player continued.
 * Open must therefore reset the action each time, as it outlives the popup's closing.
 */
#include "game/ui/LevelUpPopup.hpp"

#include "engine/haptics/Haptics.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/EmojiSprites.hpp"
#include "game/ui/ScreenWiring.hpp"

namespace Quelt {

void LevelUpPopup::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
}

void LevelUpPopup::OnBeforeFirstFrame() {
    // Both buttons close the popup; the flag alone decides whether the stored action follows.
    OnTapWhileAlive(continueButton, *this, [](LevelUpPopup& target) { target.Close(true); });
    OnTapWhileAlive(closeButton, *this, [](LevelUpPopup& target) { target.Close(false); });
    HideIfUnset();
}

// Every line ends in a line break, the last one too. One job named Cook gives "You are eligible
// for a new Job! (Cook)" and a break.
std::string LevelUpPopup::BuildMessage(const std::vector<const Job*>& jobs,
                                       const std::vector<const Education*>& educations) {
    std::string message;
    for (const Job* job : jobs) {
        message += "You are eligible for a new Job! (" + job->Name + ")\n";
    }
    for (const Education* education : educations) {
        message += "You are eligible for a new Education! (" + education->Name + ")\n";
    }
    return message;
}

void LevelUpPopup::Open(int newLevel) {
    OpenPopup();
    std::vector<const Job*> newJobs;
    std::vector<const Education*> newEducations;
    // Without the rules object both lists stay empty, so the popup still opens, with an empty
    // message and no action.
    if (gameplay) {
        Gameplay& rules = *gameplay;
        if (avatar) {
            avatar->SetLevel(newLevel);
            const Job* current = rules.GetCurrentJob();
            avatar->SetSprite(current != nullptr ? EmojiSprites::Get(current->Icon) : nullptr);
        }
        for (const Job& job : rules.GameConfiguration().Jobs()) {
            // Keeps only what this very level opened. A job whose check first succeeds at level 5
            // is listed for newLevel 5 but not for 6, where it was already unlocked one level
            // below.
            if (rules.IsJobUnlocked(job, newLevel) && !rules.IsJobUnlocked(job, newLevel - 1)) {
                newJobs.push_back(&job);
            }
        }
        for (const Education& education : rules.GameConfiguration().Educations()) {
            if (rules.IsEducationUnlocked(education, newLevel) && !rules.IsEducationUnlocked(education, newLevel - 1)) {
                newEducations.push_back(&education);
            }
        }
    }
    if (messageTextField) {
        messageTextField->SetText(BuildMessage(newJobs, newEducations));
    }
    if (confettiParticles) {
        // Clears particles left from an earlier opening, so the effect starts afresh.
        confettiParticles->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
        confettiParticles->Play();
    }
    // Without this reset, a level that opens nothing would still lead to the find of an earlier
    // level.
    onContinueClose = nullptr;
    Engine::Ref<LevelUpPopup> self(this);
    // Jobs come before educations: if a level opens both, continuing leads to the first job.
    if (!newJobs.empty()) {
        const Job* job = newJobs.front();
        onContinueClose = [self, job] {
            // The screen functions may be unbound, and calling an empty std::function throws.
            if (self && self->jobsScreen) {
                self->jobsScreen(*job);
            }
        };
    } else if (!newEducations.empty()) {
        const Education* education = newEducations.front();
        onContinueClose = [self, education] {
            if (self && self->educationScreen) {
                self->educationScreen(*education);
            }
        };
    }
    Engine::Haptics::PlayPreset(Engine::HapticPreset::Success);
}

void LevelUpPopup::Close(bool asContinue) {
    ClosePopup();
    if (asContinue && onContinueClose) {
        // Runs a copy, because the action may lead back to Open, which assigns onContinueClose;
        // replacing a function while it runs would destroy its captures.
        auto action = onContinueClose;
        action();
    }
}

} // namespace Quelt
