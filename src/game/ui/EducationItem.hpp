/*
 * Declares a row that holds references to its labels, images and buttons, the education it shows
 * and the state its owner gave it. The public setters store and redraw, while presses leave
 * through two events that carry no argument, so a subscriber has to know which education the row
 * stands for.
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
#include "game/data/Education.hpp"
#include "game/ui/EducationItemState.hpp"

#include <string>

namespace Quelt {

class Gameplay;

// One row of the education list: the education, the degree reached, what it needs and its button.
class EducationItem : public Engine::Component {
public:
    Engine::Ref<Engine::InterfaceImage> icon;
    Engine::Ref<Engine::RichTextLabel> nameTextField;
    Engine::Ref<Engine::RichTextLabel> degreeTextField;
    Engine::Ref<Engine::RichTextLabel> requirementsTextField;
    Engine::Ref<Engine::RichTextLabel> buttonTextField;
    Engine::Ref<Engine::RichTextLabel> levelRequirementText;
    Engine::Ref<Engine::Button> button;
    // Lies on the locked overlay, so it takes the touches while the row is locked.
    Engine::Ref<Engine::Button> lockedOverlayButton;
    // Its sprite changes with the state, and the one it starts with is kept in applyButtonSprite.
    Engine::Ref<Engine::InterfaceImage> buttonImage;
    Engine::SpritePtr buttonSelectedSprite;
    Engine::SpritePtr buttonCompletedSprite;
    Engine::Ref<Engine::SceneObject> buttonLockedOverlay;
    // Stretched by its horizontal anchors while the row is locked.
    Engine::Ref<Engine::InterfaceImage> buttonLockedProgressFill;

    Engine::Event<>& OnPressed() { return *onPressed; }
    // Raised by a tap on the locked overlay, so the owner can explain the refusal.
    Engine::Event<>& OnDisabledPressed() { return *onDisabledPressed; }
    // Null until SetEducation. The address also identifies the row when a screen looks for an
    // education.
    const Quelt::Education* Education() const { return education; }
    EducationItemState State() const { return state; }

    void SetEducation(const Quelt::Education& value);
    void SetGameplay(Gameplay& value);
    void SetStarted() { SetState(EducationItemState::Started); }
    void SetUnapplied() { SetState(EducationItemState::Unapplied); }
    void SetCompleted() { SetState(EducationItemState::Completed); }
    void SetLocked() { SetState(EducationItemState::Locked); }
    void UpdateUI();

    // Takes the education as a parameter and does not read the one the row shows.
    std::string CreateEducationRequirementsDescription(const Quelt::Education& target) const;
    static std::string TextColoredLocked(const std::string& text);
    static std::string TextColoredUnlocked(const std::string& text);

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnBeforeFirstFrame() override { UpdateUI(); }

private:
    void SetState(EducationItemState value);
    void ShowLockedProgress(int level);

    // Not owned; it has to stay valid as long as the row can redraw.
    const Quelt::Education* education = nullptr;
    Engine::Ref<Gameplay> gameplay;
    Engine::SpritePtr applyButtonSprite;
    // Holds UpdateUI back until applyButtonSprite has been read.
    bool initialized = false;
    // A row whose owner has set no state yet reads as "Apply".
    EducationItemState state = EducationItemState::Unapplied;
    Engine::RuntimeField<Engine::Event<>> onPressed;
    Engine::RuntimeField<Engine::Event<>> onDisabledPressed;
};

} // namespace Quelt
