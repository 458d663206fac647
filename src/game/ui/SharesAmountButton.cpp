/*
 * Raises OnClick for a tap and shows whichever selected state it is given; a tap alone selects
 * nothing. The caption is not stored here but looked up in a child label on each call.
 */
#include "game/ui/SharesAmountButton.hpp"

#include "engine/ui/RichTextLabel.hpp"
#include "game/ui/ScreenWiring.hpp"

namespace Quelt {

void SharesAmountButton::OnBeforeFirstFrame() {
    // An owner may have selected the button before its first frame; only a state still unset
    // becomes false.
    if (!selected->has_value()) {
        SetSelected(false);
    }
    OnTapWhileAlive(button, *this, [](SharesAmountButton& target) { target.NotifyClicked(); });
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
