/*
 * Shows the death message in one of two looks and runs the caller's callback once the popup has
 * closed. Both openings store their callbacks, open the shared popup and then set the parts that
 * differ, so one instance serves death after death. The buttons are wired once and look up the
 * stored callbacks only when pressed.
 */
#include "game/ui/DeathPopup.hpp"

#include "engine/haptics/Haptics.hpp"
#include "game/gameplay/Gameplay.hpp"

namespace Quelt {

void DeathPopup::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
}

void DeathPopup::OnCreate() {
    if (continueBtnTextField) {
        // Saved before a penalty opening can recolour the label; OpenNoPenalty needs this colour
        // to undo that.
        originalTextColor = continueBtnTextField->GetColor();
    }
}

void DeathPopup::OnBeforeFirstFrame() {
    Engine::Ref<DeathPopup> self(this);
    // Each action is taken before the close, as the close may open another screen.
    auto closeThen = [self](std::function<void()> DeathPopup::*action) {
        // The member pointer leaves the choice of callback to the press, since each opening
        // replaces the stored callbacks.
        return [self, action] {
            if (!self) {
                return;
            }
            // A copy, so that a new opening during the close cannot swap the callback about to
            // run.
            auto run = (*self).*action;
            self->Close();
            if (run) {
                run();
            }
        };
    };
    if (continueButton) {
        continueButton->AddListener(closeThen(&DeathPopup::onContinue));
    }
    if (dontLoseMoneyButton) {
        dontLoseMoneyButton->AddListener(closeThen(&DeathPopup::onAdWatched));
    }
    HideIfUnset();
}

void DeathPopup::OpenCommon() {
    OpenPopup();
    Engine::Haptics::PlayPreset(Engine::HapticPreset::Failure);
}

void DeathPopup::ShowPenaltyChoice(bool shown) {
    if (moneyLossSection) {
        moneyLossSection->SetActive(shown);
    }
    if (dontLoseMoneyButton) {
        dontLoseMoneyButton->GetSceneObject().SetActive(shown);
    }
}

void DeathPopup::OpenNoPenalty(std::function<void()> continueAction) {
    onContinue = std::move(continueAction);
    // Drops the callback left by an earlier death with a penalty.
    onAdWatched = nullptr;
    OpenCommon();
    if (messageTextField) {
        messageTextField->SetText(NoPenaltyMessage);
    }
    ShowPenaltyChoice(false);
    // Undoes the secondary button look that OpenWithPenalty may have left behind.
    if (continueBtnImage) {
        continueBtnImage->SetOverrideSprite(nullptr);
    }
    if (continueBtnTextField) {
        continueBtnTextField->SetColor(originalTextColor);
    }
}

void DeathPopup::OpenWithPenalty(const BigRational& moneyPenalty, std::function<void()> continueAction,
                                 std::function<void()> adWatchedAction) {
    onContinue = std::move(continueAction);
    onAdWatched = std::move(adWatchedAction);
    OpenCommon();
    if (messageTextField) {
        messageTextField->SetText(PenaltyMessage);
    }
    ShowPenaltyChoice(true);
    if (continueBtnImage) {
        continueBtnImage->SetOverrideSprite(secondaryContinueBtnSprite);
    }
    if (continueBtnTextField) {
        continueBtnTextField->SetColor(secondaryContinueBtnTextColor);
    }
    if (moneyLossTextField) {
        moneyLossTextField->SetText("-" + Gameplay::GetMoneyString(moneyPenalty, true, false, false, true));
    }
}

void DeathPopup::Close() {
    ClosePopup();
}

} // namespace Quelt
