#include "game/ui/SharesAmountButton.hpp"

#include "engine/ui/RichTextLabel.hpp"

namespace Quelt {

void SharesAmountButton::OnBeforeFirstFrame() {
    if (!selected->has_value()) {
        SetSelected(false);
    }
    if (button) {
        Engine::Ref<SharesAmountButton> self(this);
        button->AddListener([self] {
            if (self) {
                self->NotifyClicked();
            }
        });
    }
}

void SharesAmountButton::SetSelected(bool value) {
    *selected = value;
    if (selectedBackground) {
        selectedBackground->SetActive(value);
    }
}

void SharesAmountButton::SetText(const std::string& text) {
    if (auto* label = GetSceneObject().GetComponentInChildren<Engine::RichTextLabel>(true)) {
        label->SetText(text);
    }
}

std::string SharesAmountButton::GetText() const {
    const auto* label = GetSceneObject().GetComponentInChildren<Engine::RichTextLabel>(true);
    return label != nullptr ? label->GetText() : std::string();
}

} // namespace Quelt
