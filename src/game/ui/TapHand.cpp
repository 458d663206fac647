/*
 * Swings the image between its anchor point and the offset {50, -65}, half a second each way;
 * OnEnable resets the position and kills the old tween, so re-enabling starts afresh, and
 * OnDisable stops it.
 */
#include "game/ui/TapHand.hpp"

#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/UiTweens.hpp"

namespace Quelt {

void TapHand::OnEnable() {
    Engine::InterfaceRect* rect = image ? image->GetRect() : nullptr;
    if (rect == nullptr) {
        return;
    }
    rect->SetAnchoredPosition({0.0f, 0.0f});
    tween->Kill();
    *tween = Engine::UiTweens::AnchoredPosition(*rect, {50.0f, -65.0f}, 0.5f)
                 .SetEase(Engine::Ease::OutQuad)
                 .SetLoops(Engine::TweenCore::InfiniteLoops, Engine::LoopType::Yoyo)
                 .SetRealTime();
}

void TapHand::OnDisable() {
    tween->Kill();
}

} // namespace Quelt
