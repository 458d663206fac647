/*
 * Opening and closing are the same scale tween with the ends swapped, 0 to 1 or 1 to 0, and both
 * start by setting position and scale outright.
 */
#include "game/ui/ScreenZoomBehaviour.hpp"

#include "engine/ui/UiTweens.hpp"
#include "game/config/UIConfig.hpp"

namespace Quelt {

ScreenZoomBehaviour::ScreenZoomBehaviour(Engine::InterfaceRect* target, std::function<void()> finished)
    : rect(target), onFinished(std::move(finished)) {}

void ScreenZoomBehaviour::ZoomOpen() {
    Zoom(0.0f, 1.0f);
}

void ScreenZoomBehaviour::ZoomClose() {
    Zoom(1.0f, 0.0f);
}

void ScreenZoomBehaviour::Zoom(float from, float to) {
    if (!rect) {
        // With no rect there is nothing to animate, so the completion runs at once and its caller
        // isn't left waiting.
        if (onFinished) {
            onFinished();
        }
        return;
    }
    // A slide may have left the rect a screen width to the side.
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetLocalScale({from, from, from});
    auto finished = onFinished;
    Engine::UiTweens::Scale(*rect, to, UIConfig::ScreenSwitchingAnimationsDuration)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([finished] {
            if (finished) {
                finished();
            }
        });
}

} // namespace Quelt
