/*
 * Declares a passive row: its owner pushes values in with SetContents and hears taps through
 * OnUpgradePressed. Nothing is refreshed by itself, so the owner calls SetContents again after a
 * change.
 */
#pragma once

#include "engine/events/Event.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/RichTextLabel.hpp"

#include <string>

namespace Quelt {

// One row of the bookshelf: an owned book, its reading progress, its stock and the read button.
class BookItem : public Engine::Component {
public:
    // Despite its name this is the read button, and its tap raises OnUpgradePressed.
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::InterfaceImage> icon;
    // SetContents skips any label that is not assigned, so a row layout may leave some out.
    Engine::Ref<Engine::RichTextLabel> nameTextField;
    Engine::Ref<Engine::RichTextLabel> progressTextField;
    Engine::Ref<Engine::RichTextLabel> descriptionTextField;
    Engine::Ref<Engine::RichTextLabel> stockTextField;

    Engine::Event<>& OnUpgradePressed() { return *onUpgradePressed; }
    // Null when the row has no button.
    Engine::InterfaceRect* ButtonRect() const;

    void SetContents(Engine::SpritePtr sprite, const std::string& name, const std::string& description, int progress,
                     int maxProgress, int stock);

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnCreate() override;

private:
    Engine::RuntimeField<Engine::Event<>> onUpgradePressed;
};

} // namespace Quelt
