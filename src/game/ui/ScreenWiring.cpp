/*
 * Small helpers that let screens update optional widgets without checking each reference
 * themselves: a missing widget makes the call do nothing.
 */
#include "game/ui/ScreenWiring.hpp"

#include "engine/ui/InterfaceImage.hpp"
#include "game/ui/PoppingBadge.hpp"

namespace Quelt {

void SetLabelText(const Engine::Ref<Engine::RichTextLabel>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

void SetObjectActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void SetBadgeShown(const Engine::Ref<PoppingBadge>& badge, bool shown) {
    if (!badge) {
        return;
    }
    if (shown) {
        badge->Show();
    } else {
        badge->Hide();
    }
}

void ShowButtonUsable(const Engine::Ref<Engine::Button>& button, const Engine::SpritePtr& disabledSprite, bool usable) {
    if (!button) {
        return;
    }
    button->SetInteractable(usable);
    // Taps are switched on or off for every button, but the sprite changes only if the target
    // graphic is an image.
    if (auto* image = dynamic_cast<Engine::InterfaceImage*>(button->GetTargetGraphic())) {
        // A null override brings the image's own sprite back.
        image->SetOverrideSprite(usable ? nullptr : disabledSprite);
    }
}

} // namespace Quelt
