/*
 * Both directions share one tween that moves the rect sideways from where it stands and keeps its
 * height. The rect is left at the end position; nothing here moves it back or hides it.
 */
#include "game/ui/ScreenSlideCloseBehaviour.hpp"

#include "engine/ui/Screen.hpp"
#include "engine/ui/UiTweens.hpp"
#include "game/config/UIConfig.hpp"

namespace Quelt {

ScreenSlideCloseBehaviour::ScreenSlideCloseBehaviour(Engine::InterfaceRect* target, std::function<void()> onFinished)
    : rect(target), onSlideFinished(std::move(onFinished)) {}

void ScreenSlideCloseBehaviour::CloseSlideLeft() {
    Slide(-1.0f);
}

void ScreenSlideCloseBehaviour::CloseSlideRight() {
    Slide(1.0f);
}

void ScreenSlideCloseBehaviour::Slide(float direction) {
    if (!rect) {
        return;
    }
    const Engine::Vector2 start = rect->GetAnchoredPosition();
    // With a width of 1080 and a start x of 0, left ends at -1080 and right at 1080.
    const Engine::Vector2 end{start.x + direction * Engine::Screen::Width(), start.y};
    // The tween gets its own copy, so this object may be gone when it ends.
    auto finished = onSlideFinished;
    Engine::UiTweens::AnchoredPosition(*rect, end, UIConfig::ScreenSwitchingAnimationsDuration)
        .SetEase(Engine::Ease::OutSine)
        .OnComplete([finished] {
            if (finished) {
                finished();
            }
        });
}

} // namespace Quelt
