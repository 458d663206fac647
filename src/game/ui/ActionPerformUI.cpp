/*
 * Runs a timed action and shows its progress. Both launch methods end in StartFill, which blocks
 * touches, replaces the running tween and hands the new one a finish step. That step undoes the
 * blocking, hides the indicator if this launch showed it, and then calls the caller's function.
 */
#include "game/ui/ActionPerformUI.hpp"

#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"

#include <algorithm>

namespace Quelt {

void ActionPerformUI::OnCreate() {
    SetBlocking(false);
    if (progressVisualiser) {
        progressVisualiser->SetActive(false);
    }
}

void ActionPerformUI::SetBlocking(bool blocking) {
    if (canvasGroup) {
        canvasGroup->SetBlocksRaycasts(blocking);
    }
}

void ActionPerformUI::Launch(float duration, std::function<void()> onFinished) {
    StartFill(duration, false, std::move(onFinished));
}

// Only the presence of particlesConfig counts.
void ActionPerformUI::LaunchWithIndicator(float duration, std::optional<ParticlesConfig> particlesConfig,
                                          std::function<void()> onFinished) {
    if (progressVisualiser) {
        progressVisualiser->SetActive(true);
    }
    if (particlesConfig && defaultParticles) {
        defaultParticles->Play();
    }
    StartFill(duration, true, std::move(onFinished));
}

void ActionPerformUI::StartFill(float duration, bool withIndicator, std::function<void()> onFinished) {
    SetBlocking(true);
    fillTween->Kill();
    Engine::Ref<ActionPerformUI> self(this);
    auto finish = [self, withIndicator, onFinished] {
        // The component may be gone when the tween ends. onFinished is called even then, so
        // callers must guard their own objects.
        if (self) {
            // Blocking is lifted before onFinished, so an action launched from there keeps its own
            // blocking.
            self->SetBlocking(false);
            if (withIndicator && self->progressVisualiser) {
                self->progressVisualiser->SetActive(false);
            }
        }
        if (onFinished) {
            onFinished();
        }
    };
    if (!progressFill) {
        *fillTween = Engine::Tweens::DelayedCall(duration, finish).SetRealTime();
        return;
    }
    progressFill->SetFillAmount(0.0f);
    *fillTween = Engine::UiTweens::FillAmount(*progressFill, 1.0f, duration).SetRealTime().OnComplete(finish);
}

float ActionPerformUI::ActionProgress() const {
    const Engine::Tween& tween = *fillTween;
    if (!tween.IsActive()) {
        return 0.0f;
    }
    const float duration = tween.Duration();
    // A duration of zero reports 0 instead of dividing by it; 1 second out of 4 reports 0.25.
    return duration > 0.0f ? std::clamp(tween.Elapsed() / duration, 0.0f, 1.0f) : 0.0f;
}

} // namespace Quelt
