/*
 * Looks up the link under a click and passes its id to the subscribers; a click beside the links
 * raises nothing.
 */
#include "game/ui/RichTextLinkHandler.hpp"

#include "engine/scene/SceneObject.hpp"

namespace Quelt {

void RichTextLinkHandler::OnCreate() {
    // A label that is already set is kept.
    if (!text) {
        text = Engine::Ref<Engine::RichTextLabel>(GetSceneObject().GetComponent<Engine::RichTextLabel>());
    }
}

void RichTextLinkHandler::OnPointerClick(Engine::PointerEventData& data) {
    if (!text) {
        return;
    }
    if (auto link = text->FindLinkAt(data.position)) {
        onLinkClicked->Raise(*link);
    }
}

} // namespace Quelt
