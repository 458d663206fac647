#pragma once

#include "engine/events/Event.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/PointerHandlers.hpp"
#include "engine/ui/RichTextLabel.hpp"

#include <string>

namespace Quelt {

// Raises the id of the link tapped on a rich-text label.
class RichTextLinkHandler : public Engine::Component, public Engine::IPointerClickHandler {
public:
    // The label; the one on the same object when none is set.
    Engine::Ref<Engine::RichTextLabel> text;

    Engine::Event<const std::string&>& OnLinkClicked() { return *onLinkClicked; }
    void OnPointerClick(Engine::PointerEventData& data) override;

protected:
    void OnCreate() override;

private:
    Engine::RuntimeField<Engine::Event<const std::string&>> onLinkClicked;
};

} // namespace Quelt
