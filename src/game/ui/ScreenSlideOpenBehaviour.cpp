/*
 * Both directions share one tween: the rect jumps a screen width to the chosen side, then glides
 * to the origin, whatever its position was before.
 */
#include "game/ui/ScreenSlideOpenBehaviour.hpp"

#include "engine/ui/Screen.hpp"
#include "engine/ui/UiTweens.hpp"
#include "game/config/UIConfig.hpp"

namespace Quelt {

ScreenSlideOpenBehaviour::ScreenSlideOpenBehaviour(Engine::InterfaceRect* target, std::function<void()> finished)
    : rect(target), onFinished(std::move(finished)) {}

void ScreenSlideOpenBehaviour::OpenSlideFromLeft() {
    SlideFrom(-1.0f);
}

void ScreenSlideOpenBehaviour::OpenSlideFromRight() {
    SlideFrom(1.0f);
}

void ScreenSlideOpenBehaviour::SlideFrom(float side) {
    if (!rect) {
        return;
    }
    // With a width of 1080, from the left starts at x -1080 and from the right at 1080.
    rect->SetAnchoredPosition({side * Engine::Screen::Width(), 0.0f});
    // Copied so that the completion doesn't need this object to outlive the tween.
    auto finished = onFinished;
    Engine::UiTweens::AnchoredPosition(*rect, {0.0f, 0.0f}, UIConfig::ScreenSwitchingAnimationsDuration)
        .SetEase(Engine::Ease::OutSine)
        .OnComplete([finished] {
            if (finished) {
                finished();
            }
        });
}

} // namespace Quelt
