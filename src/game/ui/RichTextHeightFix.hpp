#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RichTextLabel.hpp"

namespace Quelt {

// Sizes the layout element of a rich-text label to the height of its text, after every frame.
class RichTextHeightFix : public Engine::Component {
protected:
    void OnCreate() override;
    void OnAfterFrame() override;

private:
    Engine::Ref<Engine::RichTextLabel> tmp;
    Engine::Ref<Engine::LayoutElement> layoutElement;
};

} // namespace Quelt
