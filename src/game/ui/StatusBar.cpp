/*
 * Draws progress by moving the right anchors of two images, so those anchors are the only place
 * the shown value is kept and every read goes back to them. SetProgress puts both fills at the
 * same spot, while SetProgressAnimated moves one fill at once and lets the other follow after
 * ChangeDelay. Both methods kill the sequence in currentSequence before a new state takes over,
 * since an old tween would go on writing to the same anchors.
 */
#include "game/ui/StatusBar.hpp"

#include "engine/tween/Tweens.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "utility/RectUtils.hpp"

#include <algorithm>
#include <cmath>

namespace Quelt {

namespace {

// A missing image or rectangle reads as 0, the same as an empty bar.
float ProgressOf(const Engine::Ref<Engine::InterfaceImage>& image) {
    Engine::InterfaceRect* rect = image ? image->GetRect() : nullptr;
    return rect != nullptr ? rect->GetAnchorMax().x : 0.0f;
}

void SetFillProgress(const Engine::Ref<Engine::InterfaceImage>& image, float progress) {
    Engine::InterfaceRect* rect = image ? image->GetRect() : nullptr;
    if (rect == nullptr) {
        return;
    }
    // With both offsets at 0 the anchors alone decide the width: a progress of 0.25 covers the
    // left quarter of the parent.
    Utility::RectUtils::SetAnchorXMin(*rect, 0.0f);
    Utility::RectUtils::SetAnchorXMax(*rect, progress);
    Utility::RectUtils::SetOffsetXMin(*rect, 0.0f);
    Utility::RectUtils::SetOffsetXMax(*rect, 0.0f);
}

Engine::Tween AnimateFill(const Engine::Ref<Engine::InterfaceImage>& image, float to, float duration) {
    // The lambdas run long after this call returns, so they hold their own Ref instead of the
    // reference parameter.
    Engine::Ref<Engine::InterfaceImage> target = image;
    return Engine::Tweens::To<float>([target] { return ProgressOf(target); },
                                     [target](float value) { SetFillProgress(target, value); }, to, duration);
}

} // namespace

float StatusBar::CurrentProgress() const {
    return ProgressOf(fill);
}

float StatusBar::ChangeIndicatorProgress() const {
    return ProgressOf(changeIndicatorFill);
}

void StatusBar::SetProgress(float progress) {
    if (currentSequence->IsActive()) {
        currentSequence->Kill();
    }
    // A maximum of 0 gives a ratio that is not a number: draw it empty.
    const float clamped = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
    SetFillProgress(fill, clamped);
    SetFillProgress(changeIndicatorFill, clamped);
}

void StatusBar::SetProgressAnimated(float progress, bool overflowed) {
    if (std::isnan(progress)) {
        progress = 0.0f;
    }
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    if (overflowed) {
        // Going from 0.8 to 0.2 with an overflow, the indicator jumps to 1, the fill runs from 0.8
        // to 1, both drop to 0, and the fill then grows to 0.2.
        SetFillProgress(changeIndicatorFill, 1.0f);
        currentSequence->Kill();
        Engine::Ref<StatusBar> self(this);
        sequence.AppendInterval(ChangeDelay)
            .Append(AnimateFill(fill, 1.0f, OverflowStepDuration).SetEase(Engine::Ease::Linear))
            .AppendCallback([self] {
                if (self) {
                    SetFillProgress(self->fill, 0.0f);
                    SetFillProgress(self->changeIndicatorFill, 0.0f);
                }
            });
        Engine::Ref<Engine::InterfaceImage> target = fill;
        sequence.Append(Engine::Tweens::FromTo<float>([target] { return ProgressOf(target); },
                                                      [target](float value) { SetFillProgress(target, value); }, 0.0f,
                                                      progress, OverflowStepDuration)
                            .SetEase(Engine::Ease::OutQuad));
    } else {
        // Decided before either fill moves, because CurrentProgress reads the fill itself. From
        // 0.3 to 0.6 the indicator jumps ahead and the fill catches up; from 0.6 to 0.3 the fill
        // drops and the indicator shrinks after it.
        const bool gain = progress > CurrentProgress();
        const Engine::Ref<Engine::InterfaceImage>& jumping = gain ? changeIndicatorFill : fill;
        const Engine::Ref<Engine::InterfaceImage>& animated = gain ? fill : changeIndicatorFill;
        SetFillProgress(jumping, progress);
        currentSequence->Kill();
        sequence.AppendInterval(ChangeDelay)
            .Append(AnimateFill(animated, progress, ChangeDuration).SetEase(Engine::Ease::OutQuad));
    }
    sequence.SetRealTime().SetTarget(*this);
    *currentSequence = sequence;
}

} // namespace Quelt
