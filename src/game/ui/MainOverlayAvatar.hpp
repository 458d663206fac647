#pragma once

#include "engine/events/Event.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/RichTextLabel.hpp"

namespace Quelt {

// The character's picture with its level and a ring of progress to the next level.
class MainOverlayAvatar : public Engine::Component {
public:
    Engine::Ref<Engine::RichTextLabel> levelTextField;
    Engine::Ref<Engine::InterfaceImage> progressImage;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::InterfaceImage> avatarImage;

    Engine::Event<>& OnClicked() { return *onClicked; }

    void SetLevel(int level);
    // Drawn clamped to 0..1.
    void SetLevelProgress(float progress);
    // No sprite: the picture is switched off.
    void SetSprite(Engine::SpritePtr sprite);

protected:
    void OnCreate() override;

private:
    Engine::RuntimeField<Engine::Event<>> onClicked;
};

} // namespace Quelt
