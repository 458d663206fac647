/*
 * Declares a list row that displays a business and reports taps but changes no game state itself.
 * Its owner sets the gameplay first and the business second, listens to the three events, and
 * calls UpdateUI whenever the state behind the row changes. The two flags and the button's face
 * are results of the last UpdateUI, not live values.
 */
#pragma once

#include "engine/events/Event.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/data/Business.hpp"
#include "game/ui/StatusWarnings.hpp"

#include <string>

namespace Quelt {

class Gameplay;

// One row of the business list: a business to start, with what it earns, costs and needs, or a
// started one with its locations, staff and income and a way into its management.
class BusinessItem : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::InterfaceImage> buttonImage;
    // Put on the button while the business cannot be started; the remembered enabled face replaces
    // it afterwards.
    Engine::SpritePtr disabledButtonSprite;
    Engine::Ref<Engine::RichTextLabel> nameTextField;
    Engine::Ref<Engine::RichTextLabel> subtitleTextField;
    Engine::Ref<Engine::RichTextLabel> buttonTextField;
    Engine::Ref<Engine::InterfaceImage> iconImage;
    Engine::Ref<StatusWarnings> statusWarnings;
    // After an update with a business, this view is active for a started business and buyView for
    // one not yet started, never both.
    Engine::Ref<Engine::SceneObject> manageView;
    Engine::Ref<Engine::RichTextLabel> ownedValueTextField;
    Engine::Ref<Engine::RichTextLabel> employeesValueTextField;
    Engine::Ref<Engine::RichTextLabel> earningsTextField;
    Engine::Ref<Engine::SceneObject> buyView;
    Engine::Ref<Engine::RichTextLabel> levelRequirementTextField;
    Engine::Ref<Engine::RichTextLabel> startCostTextField;
    Engine::Ref<Engine::RichTextLabel> requirementsTextField;

    // A tap raises just one of these three events: disabled is tested first, then manage mode, and
    // start is what remains.
    Engine::Event<>& OnStartPressed() { return *onStartPressed; }
    Engine::Event<>& OnManagePressed() { return *onManagePressed; }
    Engine::Event<>& OnDisabledPressed() { return *onDisabledPressed; }
    // Null until SetBusiness. The type is written with its namespace because this accessor's name
    // hides it inside the class.
    const Quelt::Business* Business() const { return business; }
    bool ManageMode() const { return manageMode; }
    bool Disabled() const { return disabled; }

    void SetGameplay(Gameplay& value);
    void SetBusiness(const Quelt::Business& value);
    void UpdateUI();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnCreate() override;

private:
    void RememberButtonFace();
    void ShowStarted(const Quelt::Business& shown);
    void ShowNotStarted(const Quelt::Business& shown);
    std::string RequirementsText(const Quelt::Business& shown) const;

    // Not owned: the row keeps only the address, so the business must outlive it or be replaced
    // through SetBusiness.
    const Quelt::Business* business = nullptr;
    Engine::Ref<Gameplay> gameplay;
    bool manageMode = false;
    bool disabled = false;
    // The button's own face, put back once the business can be started.
    Engine::SpritePtr enabledButtonSprite;
    // Tells "not read yet" from "read, but the button had no sprite".
    bool buttonFaceKnown = false;
    Engine::RuntimeField<Engine::Event<>> onStartPressed;
    Engine::RuntimeField<Engine::Event<>> onManagePressed;
    Engine::RuntimeField<Engine::Event<>> onDisabledPressed;
};

} // namespace Quelt
