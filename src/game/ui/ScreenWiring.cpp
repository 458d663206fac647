#include "game/ui/ScreenWiring.hpp"

#include "engine/ui/InterfaceImage.hpp"

namespace Quelt {

void SetLabelText(const Engine::Ref<Engine::RichTextLabel>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

void ShowButtonUsable(const Engine::Ref<Engine::Button>& button, const Engine::SpritePtr& disabledSprite, bool usable) {
    if (!button) {
        return;
    }
    button->SetInteractable(usable);
    if (auto* image = dynamic_cast<Engine::InterfaceImage*>(button->GetTargetGraphic())) {
        image->SetOverrideSprite(usable ? nullptr : disabledSprite);
    }
}

} // namespace Quelt
