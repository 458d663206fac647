/*
 * Adds link handling to the labels on creation and wires the accept button before the first frame.
 * Accepting closes the popup first and then runs the action given to Open.
 */
#include "game/ui/PrivacyPolicyPopup.hpp"

#include "engine/scene/SceneObject.hpp"
#include "game/ui/RichTextLinkHandler.hpp"
#include "utility/links/LinksUtility.hpp"

namespace Quelt {

void PrivacyPolicyPopup::OnCreate() {
    for (const auto& label : {termsOfServiceLinkText, privacyPolicyLinkText}) {
        if (label) {
            auto& handler = label->GetSceneObject().AddComponent<RichTextLinkHandler>();
            // The popup's own label is set on the handler, which otherwise looks for one on its
            // own object.
            handler.text = label;
            handler.OnLinkClicked().Subscribe(&PrivacyPolicyPopup::OnLinkClicked);
        }
    }
}

void PrivacyPolicyPopup::OnLinkClicked(const std::string& linkId) {
    if (linkId == PrivacyPolicyLinkId) {
        LinksUtility::OpenPrivacyPolicy();
    }
}

void PrivacyPolicyPopup::OnBeforeFirstFrame() {
    HideIfUnset();
    if (acceptButton) {
        // The listener holds a Ref, not a bare this, so a tap after the popup is gone does
        // nothing.
        Engine::Ref<PrivacyPolicyPopup> self(this);
        acceptButton->AddListener([self] {
            if (!self) {
                return;
            }
            self->Close();
            // Runs a local copy, so the action may call Open again and replace onContinue while it
            // is still executing.
            if (auto action = self->onContinue) {
                action();
            }
        });
    }
}

void PrivacyPolicyPopup::Open(std::function<void()> continueAction) {
    onContinue = std::move(continueAction);
    OpenPopup();
}

void PrivacyPolicyPopup::Close() {
    ClosePopup();
}

} // namespace Quelt
