/*
 * Shows a text by setting the group's alpha to 1 and tweening it to 0, after killing the group's
 * earlier tweens so that an old fade cannot dim the new text.
 */
#include "game/ui/StatusNotification.hpp"

#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"

namespace Quelt {

void StatusNotification::FlashVisible(const std::string& text, float duration) {
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        Engine::Tweens::Kill(*group);
        group->SetAlpha(1.0f);
        *fadeTween = Engine::UiTweens::Alpha(*group, 0.0f, duration).SetEase(Engine::Ease::InCubic).SetRealTime();
    }
    if (textField) {
        textField->SetText(text);
    }
}

void StatusNotification::OnBeforeFirstFrame() {
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetBlocksRaycasts(false);
        // A flash may come before the first frame; hiding the group then would cut it off.
        if (!fadeTween->IsActive()) {
            group->SetAlpha(0.0f);
        }
    }
}

} // namespace Quelt
