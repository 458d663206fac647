#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RichTextLabel.hpp"

#include <string>

namespace Quelt {

// The one feedback label: a text flashes at full opacity and fades away; a new text replaces it at once.
class StatusNotification : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::RichTextLabel> textField;

    void FlashVisible(const std::string& text) { FlashVisible(text, 1.0f); }
    void FlashVisible(const std::string& text, float duration);

    const Engine::Tween& FadeTween() const { return *fadeTween; }

protected:
    void OnBeforeFirstFrame() override;

private:
    Engine::RuntimeField<Engine::Tween> fadeTween;
};

} // namespace Quelt
