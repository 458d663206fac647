#pragma once

#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "utility/TweenTracker.hpp"
#include "utility/animations/ITransitionAnimation.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Quelt::UI::Animations {

// Shows and hides a panel (popups, the loading screen, the popups' dimmed background): up to three
// reversible transitions (slide, fade, scale) on one target, touches switched on part-way into a show and
// off at once on a hide, and a callback when the show or hide time is up. Everything runs on the real-time
// clock. A repeated show or hide is ignored, its callback too; the first call on a new component always acts.
class EntryAnimation : public Engine::Component {
public:
    // --- configuration ---
    Engine::Ref<Engine::InterfaceRect> target;
    bool useAssymetricDurations = false;
    float duration = 0.5f;
    float showDuration = 0.5f;
    float hideDuration = 0.5f;
    Engine::Ease ease = Engine::Ease::OutCubic;
    bool useNormalizedInteractionEnableDelay = true;
    float interactionEnableNormalizedDelay = 0.3f;
    float interactionEnableFlatDelay = 0.25f;
    bool useSlidingAnimation = false;
    Engine::Vector2 slideHiddenOffset{-100.0f, 0.0f};
    bool useFadingAnimation = false;
    float hiddenAlpha = 0.0f;
    bool useScalingAnimation = false;
    float hiddenScaleMultiplier = 0.0f;
    Engine::Vector3 perAxisScaling{1.0f, 1.0f, 1.0f};
    Engine::Ref<Engine::CanvasGroup> targetCanvasGroup;

    // --- captured once, copied with the object ---
    Engine::Vector2 targetShownPosition;
    Engine::Vector3 originalTargetScale{1.0f, 1.0f, 1.0f};
    bool initialized = false;

    float ShowDuration() const { return useAssymetricDurations ? showDuration : duration; }
    float HideDuration() const { return useAssymetricDurations ? hideDuration : duration; }

    void Show(std::function<void()> onFinished = nullptr);
    void ShowInstant();
    void Hide(std::function<void()> onFinished = nullptr);
    void HideInstant();

    // Unset until the first show or hide.
    std::optional<bool> IsShown() const { return *shown; }
    const std::vector<std::shared_ptr<ITransitionAnimation>>& EntryAnimations() const { return *entryAnimations; }
    const TweenTracker& Tracker() const { return tweenTracker; }

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::CanvasGroup* EnsureCanvasGroup();
    void RebuildTransitions();
    void EnableInteractions();
    void DisableInteractions();
    void KillPendingFinish();

    Engine::RuntimeField<std::vector<std::shared_ptr<ITransitionAnimation>>> entryAnimations;
    Engine::RuntimeField<std::optional<bool>> shown;
    Engine::RuntimeField<Engine::Tween> interactionsTween;
    Engine::RuntimeField<Engine::Tween> delayedFinishTween;
    TweenTracker tweenTracker;
};

} // namespace Quelt::UI::Animations
