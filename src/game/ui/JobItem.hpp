/*
 * Holds one row of the jobs list: references to its labels, images and button, the job it shows
 * and one of three states. JobsScreen gives a row its rules object and job, then calls one of the
 * three state setters, which share SetState. Presses leave the row through two events, so the row
 * does not pick a job itself in this class declaration.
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
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/data/Job.hpp"
#include "game/ui/JobItemState.hpp"

#include <string>

namespace Quelt {

class Gameplay;

// One row of the jobs list: the job, what it pays and needs, and its apply button.
class JobItem : public Engine::Component {
public:
    Engine::Ref<Engine::InterfaceImage> icon;
    Engine::Ref<Engine::RichTextLabel> nameTextField;
    Engine::Ref<Engine::RichTextLabel> salaryTextField;
    Engine::Ref<Engine::RichTextLabel> requirementsTextField;
    Engine::Ref<Engine::RichTextLabel> buttonTextField;
    Engine::Ref<Engine::RichTextLabel> levelRequirementText;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::InterfaceImage> buttonImage;
    Engine::SpritePtr buttonSelectedSprite;
    Engine::Ref<Engine::SceneObject> buttonLockedOverlay;
    Engine::Ref<Engine::InterfaceImage> buttonLockedProgressFill;

    // JobsScreen passes the addresses of this method and OnLockedPressed as template arguments of
    // its subscriptions, so a changed name or signature must be changed there too.
    Engine::Event<>& OnApplyPressed() { return *onApplyPressed; }
    Engine::Event<>& OnLockedPressed() { return *onLockedPressed; }
    Engine::InterfaceRect* ButtonRect() const;
    // Null until a job has been set; JobsScreen looks for the row to scroll to by comparing this
    // pointer.
    const Quelt::Job* Job() const { return job; }
    JobItemState State() const { return state; }

    void SetJob(const Quelt::Job& value);
    void SetGameplay(Gameplay& value);
    // The three setters differ only in the value they pass on, so whatever a change of state
    // involves belongs in SetState.
    void SetApplied() { SetState(JobItemState::Applied); }
    void SetUnapplied() { SetState(JobItemState::Unapplied); }
    void SetLocked() { SetState(JobItemState::Locked); }
    void UpdateUI();

    std::string CreateJobRequirementsDescription(const Quelt::Job& job) const;
    static std::string TextColoredLocked(const std::string& text);
    static std::string TextColoredUnlocked(const std::string& text);

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnBeforeFirstFrame() override { UpdateUI(); }

private:
    void SetState(JobItemState value);

    // Not owned. Rows are matched by address, so this has to be the entry in the configuration's
    // job list; an equal copy would not be found.
    const Quelt::Job* job = nullptr;
    Engine::Ref<Gameplay> gameplay;
    Engine::SpritePtr applyButtonSprite;
    bool initialized = false;
    // A row counts as open to apply for until JobsScreen::UpdateItems has chosen its state.
    JobItemState state = JobItemState::Unapplied;
    Engine::RuntimeField<Engine::Event<>> onApplyPressed;
    Engine::RuntimeField<Engine::Event<>> onLockedPressed;
};

} // namespace Quelt
