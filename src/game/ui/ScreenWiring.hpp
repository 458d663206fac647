#pragma once

#include "engine/events/Event.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RichTextLabel.hpp"

#include <string>

namespace Quelt {

class PoppingBadge;

// A tap on the button runs the handler with the screen, as long as the screen lives; none without a
// button. The id removes the listener again.
template <class Screen, class Handler>
Engine::SubscriptionId OnTapWhileAlive(const Engine::Ref<Engine::Button>& button, Screen& screen, Handler handler) {
    if (!button) {
        return 0;
    }
    return button->AddListener([self = Engine::Ref<Screen>(&screen), handler] {
        if (Screen* alive = self.Get()) {
            handler(*alive);
        }
    });
}

// Sets the label's text when the label is there.
void SetLabelText(const Engine::Ref<Engine::RichTextLabel>& label, const std::string& text);

// Shows or hides the object when it is there.
void SetObjectActive(const Engine::Ref<Engine::SceneObject>& object, bool active);

// Pops the badge in or out when it is there.
void SetBadgeShown(const Engine::Ref<PoppingBadge>& badge, bool shown);

// A button that can be used takes taps and shows its own image; one that cannot shows the disabled
// sprite over its image.
void ShowButtonUsable(const Engine::Ref<Engine::Button>& button, const Engine::SpritePtr& disabledSprite, bool usable);

} // namespace Quelt
