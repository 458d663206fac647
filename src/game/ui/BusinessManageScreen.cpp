/*
 * Runs the management screen of one business: opening and closing it, three kinds of purchase, and
 * a timed tap that earns business points for energy. Open goes through the screen switching and
 * ends in OpenImpl, which sets the business that the listeners and UpdateUI work with. Purchases
 * and finished taps change the state through Gameplay and then call UpdateUI, which rereads
 * everything. A business without step tables can still be displayed, but its purchases and taps
 * are refused.
 */
#include "game/ui/BusinessManageScreen.hpp"

#include "engine/haptics/Haptics.hpp"
#include "engine/log/Log.hpp"
#include "game/config/UIConfig.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/DefaultScreenSwitch.hpp"
#include "game/ui/EmojiSprites.hpp"
#include "game/ui/ScreenWiring.hpp"

#include <string>

namespace Quelt {

namespace {

// Prices and tap values come from the business's three step tables; a business authored without
// rows in one of them can be shown but not bought into or tapped.
bool HasStepTables(const Business& business) {
    return !business.Levels().empty() && !business.EmployeesDatas().empty() && !business.LocationsDatas().empty();
}

} // namespace

// Null until a gameplay is set. The return type needs its namespace since this method's name hides
// the type.
Quelt::GameState* BusinessManageScreen::GameState() const {
    return gameplay ? &gameplay->GameState() : nullptr;
}

// Refreshes at once, which does nothing while no business has been opened.
void BusinessManageScreen::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
    UpdateUI();
}

// Remembers each purchase button's own sprite for ShowPurchase to put back. This has to happen
// before a button first gets the disabled sprite, or that one would be remembered.
void BusinessManageScreen::OnCreate() {
    auto remember = [](const Engine::Ref<Engine::Button>& button, PurchaseButton& look) {
        if (button) {
            // The cast gives null when the button's graphic is not an image; the button then still
            // changes its interactable state but never its sprite.
            look.face = dynamic_cast<Engine::InterfaceImage*>(button->GetTargetGraphic());
            look.enabledSprite = look.face ? look.face->GetSprite() : nullptr;
        }
    };
    remember(hireEmployeeButton, hireLook);
    remember(upgradeBusinessButton, upgradeLook);
    remember(newLocationButton, locationLook);
}

void BusinessManageScreen::OnBeforeFirstFrame() {
    // No value means that neither OpenImpl nor Close has run yet, so the screen starts closed. One
    // opened before its first frame stays open.
    if (!opened->has_value()) {
        Close();
    }
    Engine::Ref<BusinessManageScreen> self(this);
    if (closeButton) {
        closeButton->AddListener([self] {
            // onBack is looked up at each tap, so it may be set or replaced after this wiring.
            if (self && *self->onBack) {
                (*self->onBack)();
            }
        });
    }
    if (screenSwitching) {
        // Registers Close as this screen's way of being disabled, so that opened and the switchers
        // are updated along with the scene object.
        screenSwitching->RegisterDisableImplementation(GetSceneObject(), [self] {
            if (self) {
                self->Close();
            }
        });
    }
    WirePurchase(hireEmployeeButton, &Gameplay::BusinessHireEmployee);
    WirePurchase(upgradeBusinessButton, &Gameplay::UpgradeBusiness);
    WirePurchase(newLocationButton, &Gameplay::BusinessOpenNewLocation);
    OnTapWhileAlive(tapButton, *this, [](BusinessManageScreen& target) { target.OnTap(); });
}

// One wiring for all three purchases: the member pointer says which Gameplay method the button
// calls.
void BusinessManageScreen::WirePurchase(const Engine::Ref<Engine::Button>& button,
                                        void (Gameplay::*purchase)(const Quelt::Business&)) {
    if (!button) {
        return;
    }
    Engine::Ref<BusinessManageScreen> self(this);
    button->AddListener([self, purchase] {
        // Reads the business at the time of the tap, so a listener added once serves whichever
        // business is open. The tables are tested again because the prices depend on them.
        if (self && self->gameplay && self->business != nullptr && HasStepTables(*self->business)) {
            ((*self->gameplay).*purchase)(*self->business);
            // A purchase can change what the other buttons cost or allow, so the whole screen is
            // refreshed.
            self->UpdateUI();
        }
    });
}

// Built afresh from the current references each time, so MarkOpened and MarkClosed work on the
// same set.
MainScreenSwitchers BusinessManageScreen::Switchers() const {
    return {mainScreensButtonsSwitcher.Get(), workTabSwitcher.Get(), nullptr, screenSwitching.Get()};
}

void BusinessManageScreen::Open(const Quelt::Business& value) {
    Engine::Ref<BusinessManageScreen> self(this);
    const Quelt::Business* target = &value;
    // The opening is handed over as a callback. It holds the screen by a checked reference but the
    // business by plain address, so the business must still exist when it runs.
    SwitchWithDefaultBehaviour(screenSwitching.Get(), GetSceneObject(), nullptr, std::function<void()>([self, target] {
                                   if (self) {
                                       self->OpenImpl(*target);
                                   }
                               }));
}

void BusinessManageScreen::OpenImpl(const Quelt::Business& value) {
    *opened = true;
    // opened is set before this, so if activation brings on OnBeforeFirstFrame, that method does
    // not close the screen again.
    GetSceneObject().SetActive(true);
    business = &value;
    // Only logged: the screen opens anyway, and UpdateUI shows the purchases as unavailable.
    if (!HasStepTables(value)) {
        Engine::Log::Error("Business " + value.ID() + " has no level, employee or location rows to buy or tap",
                           GetSceneObject().GetName());
    }
    UpdateUI();
    Switchers().MarkOpened(GetSceneObject(), false);
}

// The business is kept, so UpdateUI on a closed screen still works with the last one shown.
void BusinessManageScreen::Close() {
    Switchers().MarkClosed(GetSceneObject());
    *opened = false;
    GetSceneObject().SetActive(false);
}

void BusinessManageScreen::OnTap() {
    if (!gameplay || business == nullptr || !HasStepTables(*business)) {
        return;
    }
    // Having just enough is enough: with a cost of 5, an energy of 5 starts the tap and 4 gives
    // the warning.
    if (gameplay->GameState().Energy.CurrentValue >= gameplay->GetBusinessTapEnergyCost(*business)) {
        PerformTap();
        return;
    }
    Engine::Haptics::PlayPreset(Engine::HapticPreset::Warning);
    if (statusWarnings) {
        statusWarnings->ShowNoEnergyWarning();
    }
}

// Relies on OnTap having checked the gameplay and the business. Without an action component the
// tap has no effect at all.
void BusinessManageScreen::PerformTap() {
    if (!actionPerformUI) {
        return;
    }
    Engine::Haptics::PlayPreset(UIConfig::ActionStartHapticPreset);
    Engine::Ref<BusinessManageScreen> self(this);
    // The business tapped is the one paid, whatever the screen shows when the action ends.
    const Quelt::Business* tapped = business;
    actionPerformUI->Launch(gameplay->GetBusinessTapDuration(*tapped), [self, tapped] {
        // Neither points nor energy have changed so far. If the screen or the gameplay is gone by
        // now, the tap pays nothing and costs nothing.
        if (!self || !self->gameplay) {
            return;
        }
        Engine::Haptics::PlayPreset(UIConfig::ActionFinishHapticPreset);
        Gameplay& rules = *self->gameplay;
        // Gain and cost are worked out when the action ends, unlike the duration, which was fixed
        // at the launch. A change to the business in between therefore counts.
        rules.AddBusinessPoints(*tapped, rules.GetBuisnessTapBusinessPointsGain(*tapped));
        rules.PerformHealthDamagingAction(rules.GetBusinessTapEnergyCost(*tapped), 0);
        if (self->workFinishedParticles) {
            self->workFinishedParticles->Play();
        }
        // The new points may bring a purchase within reach, so the buttons are judged again.
        self->UpdateUI();
    });
}

// The price is shown whether or not the step is usable, so the player can see what is still
// needed.
void BusinessManageScreen::ShowPurchase(const Engine::Ref<Engine::Button>& button, PurchaseButton& look, bool usable,
                                        const Engine::Ref<Engine::RichTextLabel>& priceText, const BigRational& money,
                                        int points) {
    if (button) {
        button->SetInteractable(usable);
    }
    if (look.face) {
        look.face->SetSprite(usable ? look.enabledSprite : disabledButtonSprite);
    }
    // The money comes first and the points on a second line; 20 points end the label with "20 BP".
    SetLabelText(priceText, Gameplay::GetMoneyString(money) + "\n" + std::to_string(points) + " BP");
}

// The counterpart of ShowPurchase for a business without step tables. It clears the price, which
// could otherwise remain from the business shown before.
void BusinessManageScreen::ShowUnavailable(const Engine::Ref<Engine::Button>& button, PurchaseButton& look,
                                           const Engine::Ref<Engine::RichTextLabel>& priceText) {
    if (button) {
        button->SetInteractable(false);
    }
    if (look.face) {
        look.face->SetSprite(disabledButtonSprite);
    }
    SetLabelText(priceText, "");
}

// Call only with a gameplay set and after HasStepTables has said yes, since the prices and tap
// values asked for here come from those tables.
void BusinessManageScreen::ShowSteps(const Quelt::Business& shown) {
    Gameplay& rules = *gameplay;
    ShowPurchase(hireEmployeeButton, hireLook, rules.CanHireEmployee(shown), hireEmployeeButtonPriceText,
                 rules.GetBusinessHireEmployeeMoneyPrice(shown), rules.GetBusinessHireEmployeeBPPrice(shown));
    ShowPurchase(upgradeBusinessButton, upgradeLook, rules.CanUpgradeBusiness(shown), upgradeBusinessButtonPriceText,
                 rules.GetBusinessUpgradeMoneyPrice(shown), rules.GetBusinessUpgradeBPPrice(shown));
    ShowPurchase(newLocationButton, locationLook, rules.CanBusinessOpenNewLocation(shown), newLocationButtonPriceText,
                 rules.GetBusinessNewLocationMoneyPrice(shown), rules.GetBusinessNewLocationBPPrice(shown));
    SetLabelText(energyCostTextField,
                 "- " + std::to_string(rules.GetBusinessTapEnergyCost(shown)) + "<sprite name=\"Energy\">");
    SetLabelText(businessPointsGainTextField,
                 "+ " + std::to_string(rules.GetBuisnessTapBusinessPointsGain(shown)) + " BP");
}

// Fills the whole screen from the current state and keeps nothing between calls, so it can be
// repeated after any change. It does nothing until both a gameplay and a business are set.
void BusinessManageScreen::UpdateUI() {
    if (!gameplay || business == nullptr) {
        return;
    }
    Gameplay& rules = *gameplay;
    const Quelt::GameState& state = rules.GameState();
    const Quelt::Business& shown = *business;
    SetLabelText(screenTitleTextField, shown.Name());
    SetLabelText(businessNameTextField, shown.Name());
    if (businessIconImage) {
        businessIconImage->SetSprite(EmojiSprites::Get(shown.Icon()));
    }
    SetLabelText(ownedLocationsValueTextField, std::to_string(state.BusinessesOwnedLocations.GetValue(&shown)));
    SetLabelText(employeesValueTextField, std::to_string(state.BusinessesOwnedEmployees.GetValue(&shown)));
    SetLabelText(businessPointsValueTextField, std::to_string(state.BusinessesBusinessPoints.GetValue(&shown)));
    SetLabelText(totalEarnedValueTextField,
                 Gameplay::GetMoneyString(state.BusinessesTotalEarned.GetValue(&shown)) + "<sprite name=\"Money\">");
    SetLabelText(earningValueTextField,
                 Gameplay::GetMoneyString(rules.GetBusinessEarningsPerHour(shown)) + "<sprite name=\"Money\">/h");
    // The values above are shown for any business; those below depend on the step tables. Both
    // branches write the same buttons and labels, so nothing stays behind from another business.
    if (!HasStepTables(shown)) {
        ShowUnavailable(hireEmployeeButton, hireLook, hireEmployeeButtonPriceText);
        ShowUnavailable(upgradeBusinessButton, upgradeLook, upgradeBusinessButtonPriceText);
        ShowUnavailable(newLocationButton, locationLook, newLocationButtonPriceText);
        SetLabelText(energyCostTextField, "");
        SetLabelText(businessPointsGainTextField, "");
    } else {
        ShowSteps(shown);
    }
    if (progressFill) {
        // Takes the progress as it is at this refresh: 0.25 a quarter of the way through, and 0
        // when no action runs or there is no action component.
        progressFill->SetFillAmount(actionPerformUI ? actionPerformUI->ActionProgress() : 0.0f);
    }
}

} // namespace Quelt
