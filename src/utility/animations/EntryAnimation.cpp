/*
 * Drives a panel between shown and hidden. OnCreate captures the resting position and scale; each
 * accepted show or hide then drops the pending finish callback, rebuilds the transitions from the
 * current settings, starts them or jumps to their end, and records the new state. In the animated
 * paths the finish callback runs on its own delayed call, not on the transitions. OnDestroy
 * cancels the tracked calls and stops the transitions.
 */
#include "utility/animations/EntryAnimation.hpp"

#include "engine/scene/CloneMap.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "utility/animations/FadeTransitionAnimation.hpp"
#include "utility/animations/ScaleTransitionAnimation.hpp"
#include "utility/animations/SlideTransitionAnimation.hpp"

namespace Quelt::UI::Animations {

namespace {

Engine::Tween RealTimeCall(float delay, std::function<void()> call) {
    return Engine::Tweens::DelayedCall(delay, std::move(call)).SetRealTime();
}

} // namespace

void EntryAnimation::OnCreate() {
    if (!target) {
        target = Engine::Ref<Engine::InterfaceRect>(GetSceneObject().GetComponent<Engine::InterfaceRect>());
    }
    EnsureCanvasGroup();
    // The flag is copied with the object, so a clone made in mid-animation keeps the captured
    // resting values instead of taking its momentary position and scale as the shown state.
    if (!initialized) {
        if (Engine::InterfaceRect* rect = target.Get()) {
            targetShownPosition = rect->GetAnchoredPosition();
            originalTargetScale = rect->GetLocalScale();
        }
        initialized = true;
    }
}

// Gives null only when there is neither a usable group nor a target; otherwise it adds a missing
// group to the target's object and remembers it.
Engine::CanvasGroup* EntryAnimation::EnsureCanvasGroup() {
    if (!targetCanvasGroup) {
        if (Engine::InterfaceRect* rect = target.Get()) {
            targetCanvasGroup =
                Engine::Ref<Engine::CanvasGroup>(&rect->GetSceneObject().GetOrAddComponent<Engine::CanvasGroup>());
        }
    }
    return targetCanvasGroup.Get();
}

// Old transitions are stopped first, so none of their tweens pulls against the new ones.
// Rebuilding each time lets changed settings take effect at the next show or hide.
void EntryAnimation::RebuildTransitions() {
    for (const auto& transition : *entryAnimations) {
        transition->Stop();
    }
    entryAnimations->clear();
    Engine::InterfaceRect* rect = target.Get();
    if (useSlidingAnimation && rect != nullptr) {
        entryAnimations->push_back(std::make_shared<SlideTransitionAnimation>(
            rect, targetShownPosition + slideHiddenOffset, targetShownPosition, ShowDuration(), HideDuration(), ease));
    }
    if (useFadingAnimation) {
        entryAnimations->push_back(std::make_shared<FadeTransitionAnimation>(EnsureCanvasGroup(), hiddenAlpha, 1.0f,
                                                                             ShowDuration(), HideDuration(), ease));
    }
    if (useScalingAnimation && rect != nullptr) {
        const Engine::Vector3 s = originalTargetScale;
        const Engine::Vector3 p = perAxisScaling;
        const float shrink = 1.0f - hiddenScaleMultiplier;
        // A scale of 2 with a multiplier of 0.25 gives a shrink of 0.75: an axis factor of 1 hides
        // at 2 - 2 * 1 * 0.75 = 0.5, a factor of 0.5 at 1.25, and a factor of 0 leaves the axis at
        // 2.
        const Engine::Vector3 start{s.x - s.x * p.x * shrink, s.y - s.y * p.y * shrink, s.z - s.z * p.z * shrink};
        entryAnimations->push_back(
            std::make_shared<ScaleTransitionAnimation>(rect, start, s, ShowDuration(), HideDuration(), ease));
    }
}

void EntryAnimation::KillPendingFinish() {
    if (delayedFinishTween->IsActive()) {
        delayedFinishTween->Kill();
    }
}

void EntryAnimation::EnableInteractions() {
    if (Engine::CanvasGroup* group = EnsureCanvasGroup()) {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
}

void EntryAnimation::DisableInteractions() {
    if (Engine::CanvasGroup* group = EnsureCanvasGroup()) {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
}

void EntryAnimation::Show(std::function<void()> onFinished) {
    // An unset state equals neither true nor false, so this guard and the one in Hide both let the
    // first call through.
    if (*shown == true) {
        return;
    }
    KillPendingFinish();
    RebuildTransitions();
    for (const auto& transition : *entryAnimations) {
        transition->Show();
    }
    // With the default settings, 0.5 s * 0.3 enables touches 0.15 s into the show.
    const float touchDelay = useNormalizedInteractionEnableDelay ? ShowDuration() * interactionEnableNormalizedDelay
                                                                 : interactionEnableFlatDelay;
    *interactionsTween = RealTimeCall(touchDelay, [this] { EnableInteractions(); });
    *delayedFinishTween = RealTimeCall(ShowDuration(), [callback = std::move(onFinished)] {
        if (callback) {
            callback();
        }
    });
    // The touch call captures this, so it must be tracked: OnDestroy kills it before it can reach
    // a destroyed component.
    tweenTracker.Register(*interactionsTween, *delayedFinishTween);
    *shown = true;
}

void EntryAnimation::ShowInstant() {
    if (*shown == true) {
        return;
    }
    KillPendingFinish();
    RebuildTransitions();
    for (const auto& transition : *entryAnimations) {
        transition->ShowInstant();
    }
    EnableInteractions();
    *shown = true;
}

void EntryAnimation::Hide(std::function<void()> onFinished) {
    if (*shown == false) {
        return;
    }
    KillPendingFinish();
    // Without this, a hide begun before the touch delay is over would see touches switched back on
    // afterwards.
    interactionsTween->Kill();
    RebuildTransitions();
    for (const auto& transition : *entryAnimations) {
        transition->Revert();
    }
    // Not tracked: a hide's callback still comes when the panel goes away meanwhile. It holds only the
    // callback, nothing of this component.
    *delayedFinishTween = RealTimeCall(HideDuration(), [callback = std::move(onFinished)] {
        if (callback) {
            callback();
        }
    });
    DisableInteractions();
    *shown = false;
}

void EntryAnimation::HideInstant() {
    if (*shown == false) {
        return;
    }
    KillPendingFinish();
    interactionsTween->Kill();
    RebuildTransitions();
    for (const auto& transition : *entryAnimations) {
        transition->RevertInstant();
    }
    DisableInteractions();
    *shown = false;
}

void EntryAnimation::OnDestroy() {
    tweenTracker.KillTrackedTweens(false);
    for (const auto& transition : *entryAnimations) {
        transition->Stop();
    }
}

void EntryAnimation::RemapReferences(const Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(target);
    map.Remap(targetCanvasGroup);
}

} // namespace Quelt::UI::Animations
