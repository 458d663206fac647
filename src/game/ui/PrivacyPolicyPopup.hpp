#pragma once

#include "engine/ui/Button.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/ui/Popup.hpp"

#include <functional>
#include <string>

namespace Quelt {

// Asks for consent on the first start; its labels link to the privacy page.
class PrivacyPolicyPopup : public Popup {
public:
    static constexpr const char* PrivacyPolicyLinkId = "privacy_policy";

    Engine::Ref<Engine::Button> acceptButton;
    Engine::Ref<Engine::RichTextLabel> termsOfServiceLinkText;
    Engine::Ref<Engine::RichTextLabel> privacyPolicyLinkText;

    void Open(std::function<void()> onContinue);
    void Close();

protected:
    void OnCreate() override;
    void OnBeforeFirstFrame() override;

private:
    static void OnLinkClicked(const std::string& linkId);

    std::function<void()> onContinue;
};

} // namespace Quelt
