/*
 * Finds the label and layout element once on creation, then copies the text height across each
 * frame; if either is missing, nothing is resized.
 */
#include "game/ui/RichTextHeightFix.hpp"

#include "engine/scene/SceneObject.hpp"

namespace Quelt {

void RichTextHeightFix::OnCreate() {
    tmp = Engine::Ref<Engine::RichTextLabel>(GetSceneObject().GetComponent<Engine::RichTextLabel>());
    layoutElement = Engine::Ref<Engine::LayoutElement>(GetSceneObject().GetComponent<Engine::LayoutElement>());
}

void RichTextHeightFix::OnAfterFrame() {
    if (!tmp || !layoutElement) {
        return;
    }
    // Rebuilt before measuring, so the bounds match the text as it is now.
    tmp->ForceMeshUpdate();
    layoutElement->SetPreferredHeight(tmp->GetTextBoundsHeight());
}

} // namespace Quelt
