/*
 * Shows one business in either of two forms and turns the single button's tap into one of three
 * events. UpdateUI derives the manageMode and disabled flags from the game state, picks the
 * button's face and fills the matching view. The tap listener, added once on creation, reads those
 * flags. The row needs SetGameplay and SetBusiness before it can show anything.
 */
#include "game/ui/BusinessItem.hpp"

#include "engine/scene/CloneMap.hpp"
#include "game/config/UIConfig.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/EmojiSprites.hpp"
#include "game/ui/ScreenWiring.hpp"

namespace Quelt {

void BusinessItem::RememberButtonFace() {
    // Read just once, because after UpdateUI has put the disabled face on the button, a second
    // reading would remember that one as the enabled face. The separate flag is needed since a
    // button without a sprite also gives null.
    if (!buttonFaceKnown) {
        enabledButtonSprite = buttonImage ? buttonImage->GetSprite() : nullptr;
        buttonFaceKnown = true;
    }
}

void BusinessItem::OnCreate() {
    RememberButtonFace();
    if (!button) {
        return;
    }
    Engine::Ref<BusinessItem> self(this);
    button->AddListener([self] {
        if (!self) {
            return;
        }
        // The flags are read at the time of the tap, so it follows the latest UpdateUI. At most
        // one of them is true, as a started business is never marked disabled.
        if (self->disabled) {
            self->OnDisabledPressed().Raise();
        } else if (self->manageMode) {
            self->OnManagePressed().Raise();
        } else {
            self->OnStartPressed().Raise();
        }
    });
}

// Covers the row's own parts and its warnings reference. The business and the gameplay are not
// remapped, and neither are the sprites.
void BusinessItem::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(button);
    map.Remap(buttonImage);
    map.Remap(nameTextField);
    map.Remap(subtitleTextField);
    map.Remap(buttonTextField);
    map.Remap(iconImage);
    map.Remap(statusWarnings);
    map.Remap(manageView);
    map.Remap(ownedValueTextField);
    map.Remap(employeesValueTextField);
    map.Remap(earningsTextField);
    map.Remap(buyView);
    map.Remap(levelRequirementTextField);
    map.Remap(startCostTextField);
    map.Remap(requirementsTextField);
}

// Does not refresh the row. Call it before SetBusiness, whose UpdateUI returns early while there
// is no gameplay.
void BusinessItem::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
}

void BusinessItem::SetBusiness(const Quelt::Business& value) {
    business = &value;
    UpdateUI();
}

void BusinessItem::UpdateUI() {
    if (!gameplay || business == nullptr) {
        return;
    }
    // Must precede the sprite change below, for a row that is updated before its OnCreate has run.
    RememberButtonFace();
    const bool started = gameplay->GameState().BusinessesStarted.GetValue(business);
    manageMode = started;
    // The start conditions matter only before the start: a started business stays manageable even
    // if they no longer hold.
    disabled = !started && !gameplay->CanStartBusiness(*business);
    if (buttonImage) {
        buttonImage->SetSprite(disabled ? disabledButtonSprite : enabledButtonSprite);
    }
    SetLabelText(nameTextField, business->Name());
    if (iconImage) {
        iconImage->SetSprite(EmojiSprites::Get(business->Icon()));
    }
    if (started) {
        ShowStarted(*business);
    } else {
        ShowNotStarted(*business);
    }
}

// Uses gameplay without a check, as ShowNotStarted does; UpdateUI has made sure of it.
void BusinessItem::ShowStarted(const Quelt::Business& shown) {
    const GameState& state = gameplay->GameState();
    // Both views are set each time, because the same row can change from not started to started,
    // or be given another business.
    SetObjectActive(manageView, true);
    SetObjectActive(buyView, false);
    SetLabelText(subtitleTextField, "Upgrade your business");
    SetLabelText(buttonTextField, "Manage");
    SetLabelText(ownedValueTextField, std::to_string(state.BusinessesOwnedLocations.GetValue(&shown)));
    SetLabelText(employeesValueTextField, std::to_string(state.BusinessesOwnedEmployees.GetValue(&shown)));
    SetLabelText(earningsTextField, "Earning:\n" +
                                        Gameplay::GetMoneyString(gameplay->GetBusinessEarningsPerHour(shown)) +
                                        " <sprite name=\"Money\">/h");
}

void BusinessItem::ShowNotStarted(const Quelt::Business& shown) {
    SetObjectActive(buyView, true);
    SetObjectActive(manageView, false);
    SetLabelText(subtitleTextField,
                 "Earns $" + shown.EarningsPerEmployee().ToString() + "<sprite name=\"Money\">/h per employee");
    SetLabelText(buttonTextField, "Start");
    SetLabelText(levelRequirementTextField, "Req lv. " + std::to_string(shown.LevelRequirement()));
    SetLabelText(startCostTextField, Gameplay::GetMoneyString(shown.StartCost()) + "<sprite name=\"Money\"> to Start");
    SetLabelText(requirementsTextField, RequirementsText(shown));
}

std::string BusinessItem::RequirementsText(const Quelt::Business& shown) const {
    std::string text;
    for (const auto& requirement : gameplay->GetBusinessUnlockRequirements(shown)) {
        // A requirement without list text adds no line, so the list can be shorter than the set of
        // requirements.
        if (auto line = requirement->GetListItemText()) {
            const std::string_view colour = requirement->IsMet(*gameplay) ? UIConfig::RequirementMetTextColor
                                                                          : UIConfig::RequirementNotMetTextColor;
            // Each line carries its own colour and line break. With no lines the result is empty,
            // which clears text left by a previous business.
            text += "<color=" + std::string(colour) + ">" + *line + "</color>\n";
        }
    }
    return text;
}

} // namespace Quelt
