/*
 * Draws one job as a row and reports taps on its button. Job, gameplay and state arrive through
 * separate setters in whatever order, and each calls UpdateUI, which does nothing until job and
 * gameplay are set and OnCreate has run. The state decides how the button looks and which of two
 * events a tap raises; the row itself neither applies for a job nor changes its state.
 */
#include "game/ui/JobItem.hpp"

#include "engine/scene/CloneMap.hpp"
#include "game/config/UIConfig.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/EmojiSprites.hpp"
#include "utility/RectUtils.hpp"

namespace Quelt {

Engine::InterfaceRect* JobItem::ButtonRect() const {
    return button ? button->GetSceneObject().GetComponent<Engine::InterfaceRect>() : nullptr;
}

void JobItem::OnCreate() {
    if (button) {
        Engine::Ref<JobItem> self(this);
        // One listener serves the whole life of the row because the state is read at the moment of
        // the tap, not when the listener is added.
        button->AddListener([self] {
            if (!self) {
                return;
            }
            if (self->state == JobItemState::Locked) {
                self->OnLockedPressed().Raise();
            } else {
                self->OnApplyPressed().Raise();
            }
        });
    }
    // The sprite from the scene is remembered before a redraw can replace it with the selected
    // one. UpdateUI waits for initialized, so it cannot put an empty sprite on the button first.
    applyButtonSprite = buttonImage ? buttonImage->GetSprite() : nullptr;
    initialized = true;
}

// Passes the row's scene references through the clone map. A new reference to a part of the row
// belongs in this list; job and gameplay are left as they are.
void JobItem::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(icon);
    map.Remap(nameTextField);
    map.Remap(salaryTextField);
    map.Remap(requirementsTextField);
    map.Remap(buttonTextField);
    map.Remap(levelRequirementText);
    map.Remap(button);
    map.Remap(buttonImage);
    map.Remap(buttonLockedOverlay);
    map.Remap(buttonLockedProgressFill);
}

void JobItem::SetJob(const Quelt::Job& value) {
    // Only the address is kept, so the job has to outlive the row or be replaced in time.
    job = &value;
    UpdateUI();
}

void JobItem::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
    UpdateUI();
}

void JobItem::SetState(JobItemState value) {
    state = value;
    UpdateUI();
}

std::string JobItem::TextColoredLocked(const std::string& text) {
    return "<color=" + std::string(UIConfig::RequirementNotMetTextColor) + ">" + text + "</color>";
}

std::string JobItem::TextColoredUnlocked(const std::string& text) {
    return "<color=" + std::string(UIConfig::RequirementMetTextColor) + ">" + text + "</color>";
}

std::string JobItem::CreateJobRequirementsDescription(const Quelt::Job& target) const {
    std::string text;
    if (!gameplay) {
        return text;
    }
    for (const auto& requirement : gameplay->GetJobUnlockRequirements(target)) {
        // A requirement without a list text gets no line, even when it is not met. Each line ends
        // with a line break, the last one included.
        if (auto line = requirement->GetListItemText()) {
            text += (requirement->IsMet(*gameplay) ? TextColoredUnlocked(*line) : TextColoredLocked(*line)) + "\n";
        }
    }
    return text;
}

void JobItem::UpdateUI() {
    if (job == nullptr || !initialized || !gameplay) {
        return;
    }
    const auto money = [](const BigRational& value) {
        return Gameplay::GetMoneyString(value, true, false, false, true);
    };
    if (icon) {
        icon->SetSprite(EmojiSprites::Get(job->Icon));
    }
    if (nameTextField) {
        nameTextField->SetText(job->Name);
    }
    if (salaryTextField) {
        salaryTextField->SetText("Earns " + money(gameplay->GetJobSalary(*job)) + "<sprite name=\"Money\">/h");
    }
    if (requirementsTextField) {
        requirementsTextField->SetText(CreateJobRequirementsDescription(*job));
    }
    const int level = gameplay->GameState().Level;
    if (levelRequirementText) {
        const std::string text = "Req lv. " + std::to_string(job->RequiredLevel);
        // Reaching the level is enough: at level 5, a job that requires 5 is shown as met.
        levelRequirementText->SetText(level < job->RequiredLevel ? TextColoredLocked(text) : TextColoredUnlocked(text));
    }
    if (buttonLockedOverlay) {
        buttonLockedOverlay->SetActive(state == JobItemState::Locked);
    }
    switch (state) {
    case JobItemState::Locked:
        if (buttonTextField) {
            buttonTextField->SetText("");
        }
        if (Engine::InterfaceRect* fill = buttonLockedProgressFill ? buttonLockedProgressFill->GetRect() : nullptr) {
            // A job of level 0 cannot be locked by its level: its level part shows full.
            const float progress =
                job->RequiredLevel > 0 ? static_cast<float>(level) / static_cast<float>(job->RequiredLevel) : 1.0f;
            // The anchors set the filled share of the parent's width: level 3 of 12 gives 0.25, a
            // quarter from the left. The offsets are zeroed after them so that the edges lie
            // exactly on the anchors.
            Utility::RectUtils::SetAnchorXMin(*fill, 0.0f);
            Utility::RectUtils::SetAnchorXMax(*fill, progress);
            Utility::RectUtils::SetOffsetXMin(*fill, 0.0f);
            Utility::RectUtils::SetOffsetXMax(*fill, 0.0f);
        }
        break;
    case JobItemState::Unapplied:
        if (buttonTextField) {
            buttonTextField->SetText("Apply");
        }
        if (buttonImage) {
            // Puts back the remembered sprite, which is needed when a row goes from Applied to
            // Unapplied.
            buttonImage->SetSprite(applyButtonSprite);
        }
        break;
    case JobItemState::Applied:
        if (buttonTextField) {
            buttonTextField->SetText("Selected");
        }
        if (buttonImage) {
            buttonImage->SetSprite(buttonSelectedSprite);
        }
        break;
    }
    if (button) {
        // A locked button stays tappable, because its tap raises OnLockedPressed; only the job
        // already selected takes no taps.
        button->SetInteractable(state != JobItemState::Applied);
    }
}

} // namespace Quelt
