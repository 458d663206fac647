/*
 * Fills one row of the education list from an education, the gameplay rules and a state, and turns
 * taps into two events. Each setter stores its value and redraws through UpdateUI, so the setters
 * may come in whatever order. Nothing is drawn until OnCreate has run and both the education and
 * the gameplay are set; OnBeforeFirstFrame then draws what was stored earlier. The row does not
 * work out its own state: its owner picks it and listens to the events.
 */
#include "game/ui/EducationItem.hpp"

#include "engine/scene/CloneMap.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/EmojiSprites.hpp"
#include "game/ui/JobItem.hpp"
#include "game/ui/ScreenWiring.hpp"
#include "utility/RectUtils.hpp"

namespace Quelt {

void EducationItem::OnCreate() {
    OnTapWhileAlive(button, *this, [](EducationItem& target) { target.OnPressed().Raise(); });
    OnTapWhileAlive(lockedOverlayButton, *this, [](EducationItem& target) { target.OnDisabledPressed().Raise(); });
    // The image's starting sprite doubles as the "Apply" look, so it must be read before UpdateUI
    // can replace it. Setting initialized last ensures that: a row set to Started before creation
    // would otherwise save the selected sprite here.
    applyButtonSprite = buttonImage ? buttonImage->GetSprite() : nullptr;
    initialized = true;
}

// Points a cloned row at its own children instead of those of the row it was copied from. A new
// scene reference in the class needs a line here too, or the clone would go on using the
// original's object.
void EducationItem::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(icon);
    map.Remap(nameTextField);
    map.Remap(degreeTextField);
    map.Remap(requirementsTextField);
    map.Remap(buttonTextField);
    map.Remap(levelRequirementText);
    map.Remap(button);
    map.Remap(lockedOverlayButton);
    map.Remap(buttonImage);
    map.Remap(buttonLockedOverlay);
    map.Remap(buttonLockedProgressFill);
}

// Keeps the address, not a copy, so the education must outlive the row.
void EducationItem::SetEducation(const Quelt::Education& value) {
    education = &value;
    UpdateUI();
}

void EducationItem::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
    UpdateUI();
}

void EducationItem::SetState(EducationItemState value) {
    state = value;
    UpdateUI();
}

// The same colours as the jobs list, so a requirement reads alike everywhere.
std::string EducationItem::TextColoredLocked(const std::string& text) {
    return JobItem::TextColoredLocked(text);
}

std::string EducationItem::TextColoredUnlocked(const std::string& text) {
    return JobItem::TextColoredUnlocked(text);
}

// Builds one line per requirement, coloured by whether it is met now, with a newline after each. A
// requirement without list text is skipped, even when unmet. Without gameplay the result is empty.
std::string EducationItem::CreateEducationRequirementsDescription(const Quelt::Education& target) const {
    std::string text;
    if (!gameplay) {
        return text;
    }
    for (const auto& requirement : gameplay->GetEducationUnlockRequirements(target)) {
        if (auto line = requirement->GetListItemText()) {
            text += (requirement->IsMet(*gameplay) ? TextColoredUnlocked(*line) : TextColoredLocked(*line)) + "\n";
        }
    }
    return text;
}

void EducationItem::UpdateUI() {
    if (education == nullptr || !initialized || !gameplay) {
        return;
    }
    if (icon) {
        icon->SetSprite(EmojiSprites::Get(education->Icon));
    }
    SetLabelText(nameTextField, education->Name);
    // The degree is looked up by the education's address, so the pointer must be the one the game
    // state uses as its key.
    const int degreeLevel = gameplay->GameState().EducationsDegreeLevels.GetValue(education);
    SetLabelText(degreeTextField, "Degree: " + gameplay->GameConfiguration().GetEducationDegreeTitle(degreeLevel));
    SetLabelText(requirementsTextField, CreateEducationRequirementsDescription(*education));
    SetLabelText(levelRequirementText, "Req lv. " + std::to_string(education->RequiredLevel));
    // Runs for every state, so a row that leaves Locked drops its overlay again.
    if (buttonLockedOverlay) {
        buttonLockedOverlay->SetActive(state == EducationItemState::Locked);
    }
    switch (state) {
    case EducationItemState::Started:
        SetLabelText(buttonTextField, "Continue");
        if (buttonImage) {
            buttonImage->SetSprite(buttonSelectedSprite);
        }
        break;
    case EducationItemState::Unapplied:
        SetLabelText(buttonTextField, "Apply");
        if (buttonImage) {
            buttonImage->SetSprite(applyButtonSprite);
        }
        break;
    case EducationItemState::Completed:
        SetLabelText(buttonTextField, "Completed");
        if (buttonImage) {
            buttonImage->SetSprite(buttonCompletedSprite);
        }
        break;
    case EducationItemState::Locked:
        SetLabelText(buttonTextField, "");
        // The fill is refreshed in this state alone, as it belongs to the locked look.
        ShowLockedProgress(gameplay->GameState().Level);
        break;
    }
}

// The fill shows how far the level is towards the required one; past it the fill runs on (the
// overlay clips it). An education without a level requirement has nothing to wait for: full.
void EducationItem::ShowLockedProgress(int level) {
    Engine::InterfaceRect* fill = buttonLockedProgressFill ? buttonLockedProgressFill->GetRect() : nullptr;
    if (fill == nullptr) {
        return;
    }
    const int required = education->RequiredLevel;
    // Level 3 of a required 12 gives 0.25, so the fill covers the left quarter of its parent. The
    // casts keep integer division from turning that into 0.
    const float progress = required > 0 ? static_cast<float>(level) / static_cast<float>(required) : 1.0f;
    Utility::RectUtils::SetAnchorXMin(*fill, 0.0f);
    Utility::RectUtils::SetAnchorXMax(*fill, progress);
    // Zero offsets put the fill's edges exactly on the anchors, so the width follows from progress
    // alone.
    Utility::RectUtils::SetOffsetXMin(*fill, 0.0f);
    Utility::RectUtils::SetOffsetXMax(*fill, 0.0f);
}

} // namespace Quelt
