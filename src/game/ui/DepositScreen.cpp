/*
 * Shows the bank deposit with its rate and income, and moves a chosen percentage of money in or
 * out. ChoosePercentage stores the percentage, and both the button labels and the presses work out
 * their amounts from it through Share. The rules object does the actual deposit, withdrawal and
 * upgrade, after which UpdateUI refills the labels from its state. OnFrame also polls a change
 * tracker, so changes made elsewhere reach the labels. Until SetGameplay is called, UpdateUI does
 * nothing and the amounts are zero.
 */
#include "game/ui/DepositScreen.hpp"

#include "engine/numeric/InvariantFormat.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/DefaultScreenSwitch.hpp"
#include "game/ui/MainScreenRegistration.hpp"
#include "game/ui/ScreenWiring.hpp"

#include <limits>

namespace Quelt {

namespace {

// A zero-based index into both percentageButtons and ButtonsPercentages, so the third button is
// chosen at the start.
constexpr std::size_t DefaultPercentageButton = 2;

std::string Money(const BigRational& value, bool decimals) {
    return Gameplay::GetMoneyString(value, true, decimals, false, true);
}

std::string Rate(float rate) {
    // The rate is already in percent: 1.5 gives "1.50%".
    return Engine::InvariantFormat::Format("{0:0.00}%", rate);
}

} // namespace

// The tracker must be made here, because OnFrame dereferences it without a check. Its getters give
// an empty Value while there is no rules object.
void DepositScreen::OnCreate() {
    using Value = DataChangeTracker::Value;
    Engine::Ref<DepositScreen> self(this);
    auto state = [self]() -> const GameState* {
        return self && self->gameplay ? &self->gameplay->GameState() : nullptr;
    };
    *uiDataChangeTracker = std::make_shared<DataChangeTracker>(std::vector<DataChangeTracker::Getter>{
        [self] { return self && self->gameplay ? Value(self->gameplay->CanUpgradeDepositLevel()) : Value(); },
        [state] { return state() ? Value(state()->Money) : Value(); },
        [state] { return state() ? Value(state()->DepositedMoney.Value()) : Value(); }});
}

void DepositScreen::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
    UpdateUI();
}

void DepositScreen::OnBeforeFirstFrame() {
    // If the screen was opened or closed before the first frame, that state stands.
    if (!opened->has_value()) {
        Close();
    }
    RegisterMainScreen(
        GetSceneObject(),
        {mainScreensButtonsSwitcher.Get(), bankTabSwitcher.Get(), slidingScreensGroup.Get(), screenSwitching.Get()},
        WhileAlive(*this, &DepositScreen::Open), WhileAlive(*this, &DepositScreen::Close));
    SetupPercentageButtons();
    OnTapWhileAlive(increaseLevelButton, *this, [](DepositScreen& screen) {
        screen.UpgradeLevel();
        screen.UpdateUI();
    });
    OnTapWhileAlive(depositButton, *this, [](DepositScreen& screen) {
        if (screen.gameplay) {
            // The amount is worked out at the press from the money held then: at 50 percent, 200
            // held gives 100, and a second press with 100 left gives 50.
            screen.gameplay->DepositMoney(screen.CurrentDepositAmount());
        }
        screen.UpdateUI();
    });
    OnTapWhileAlive(withdrawButton, *this, [](DepositScreen& screen) {
        if (screen.gameplay) {
            screen.gameplay->WithdrawMoney(screen.CurrentWithdrawAmount());
        }
        screen.UpdateUI();
    });
    // Comes after the setup, so it marks the default button as selected and fills the labels for
    // its percentage.
    ChoosePercentage(DefaultPercentageButton);
}

void DepositScreen::SetupPercentageButtons() {
    Engine::Ref<DepositScreen> self(this);
    // Stops at the shorter of the two lists, so a button without a percentage gets neither text
    // nor a listener.
    for (std::size_t i = 0; i < percentageButtons.size() && i < ButtonsPercentages.size(); ++i) {
        if (!percentageButtons[i]) {
            continue;
        }
        percentageButtons[i]->SetText(std::to_string(ButtonsPercentages[i]) + "%");
        percentageButtons[i]->OnClick().Subscribe([self, i] {
            if (self) {
                self->ChoosePercentage(i);
            }
        });
    }
}

void DepositScreen::ChoosePercentage(std::size_t index) {
    // An index past the table leaves the stored percentage as it was.
    if (index < ButtonsPercentages.size()) {
        *currentPercentage = static_cast<float>(ButtonsPercentages[index]);
    }
    for (std::size_t i = 0; i < percentageButtons.size(); ++i) {
        if (percentageButtons[i]) {
            percentageButtons[i]->SetSelected(i == index);
        }
    }
    UpdateUI();
}

void DepositScreen::UpgradeLevel() {
    if (!gameplay) {
        return;
    }
    // At the top level the press only explains itself with a warning, and the rules are not asked
    // to upgrade.
    if (AtHighestDepositLevel()) {
        if (statusWarnings) {
            statusWarnings->ShowTextWarning(MaxLevelReachedText);
        }
        return;
    }
    gameplay->UpgradeDepositLevel();
}

void DepositScreen::OnFrame() {
    if ((*uiDataChangeTracker)->CheckChanged()) {
        UpdateUI();
    }
}

void DepositScreen::Open() {
    // The lambda takes a bool, which selects the overload that tells a return from a forward
    // switch; OpenImpl passes that on to the tab switcher.
    SwitchWithDefaultBehaviour(screenSwitching.Get(), GetSceneObject(), slidingScreensGroup.Get(),
                               [self = Engine::Ref<DepositScreen>(this)](bool asReturn) {
                                   if (self) {
                                       self->OpenImpl(asReturn);
                                   }
                               });
}

void DepositScreen::OpenImpl(bool asReturn) {
    *opened = true;
    GetSceneObject().SetActive(true);
    UpdateUI();
    if (mainScreensButtonsSwitcher) {
        mainScreensButtonsSwitcher->SetButtonForScreen(GetSceneObject());
    }
    if (bankTabSwitcher) {
        bankTabSwitcher->RegisterScreenSwitched(GetSceneObject(), asReturn);
    }
}

void DepositScreen::Close() {
    // The tab switcher is told while the object is still active, the reverse of OpenImpl, which
    // activates first and reports afterwards.
    if (bankTabSwitcher) {
        bankTabSwitcher->RegisterScreenClosed(GetSceneObject());
    }
    *opened = false;
    GetSceneObject().SetActive(false);
}

BigRational DepositScreen::Share(const BigRational& whole) const {
    // At 25 percent, a whole of 800 gives 800 * (25 / 100) = 200.
    return whole * (BigRational(static_cast<double>(*currentPercentage)) / BigRational(100));
}

BigRational DepositScreen::CurrentDepositAmount() const {
    return gameplay ? Share(gameplay->GameState().Money) : BigRational(0);
}

BigRational DepositScreen::CurrentWithdrawAmount() const {
    return gameplay ? Share(gameplay->GameState().DepositedMoney.Value()) : BigRational(0);
}

bool DepositScreen::AtHighestDepositLevel() const {
    return gameplay && gameplay->IsDepositMaxLevel();
}

void DepositScreen::UpdateUI() {
    if (!gameplay) {
        return;
    }
    const GameState& state = gameplay->GameState();
    const GameConfiguration& configuration = gameplay->GameConfiguration();
    const int level = state.DepositLevel.Value();
    const DepositLevelData& current = configuration.GetDepositLevelData(level);
    // The guard keeps level + 1 from overflowing at the largest int, where the current level's
    // data is used again.
    const DepositLevelData& next =
        configuration.GetDepositLevelData(level < std::numeric_limits<int>::max() ? level + 1 : level);
    const BigRational& deposited = state.DepositedMoney.Value();
    // InterestRate is a percentage, hence the division: 2000 deposited at 1.5 earns 30 a minute.
    const BigRational income = deposited * BigRational(static_cast<double>(current.InterestRate)) / BigRational(100);

    SetLabelText(depositedCashValueTextField, "<sprite name=\"Money\"> " + Money(deposited, false));
    SetLabelText(interestRateValueTextField, Rate(current.InterestRate) + " / minute");
    SetLabelText(incomeValueTextField, Money(income, true) + " / minute");
    SetLabelText(currentYieldTextField, Rate(current.InterestRate));
    const bool atTop = AtHighestDepositLevel();
    // At the last level the button stays pressable: the press says why nothing is bought.
    ShowButtonUsable(increaseLevelButton, increaseLevelButtonDisabledSprite,
                     atTop || gameplay->CanUpgradeDepositLevel());
    SetLabelText(nextYieldTextField, Rate(next.InterestRate));
    SetLabelText(yieldIncreaseCostTextField, atTop ? std::string(MaxLevelText) : Money(next.Price, false));
    // Uses the same functions as the presses, so a label and its button follow one formula.
    SetLabelText(depositButtonValueTextField, Money(CurrentDepositAmount(), false));
    SetLabelText(withdrawButtonValueTextField, Money(CurrentWithdrawAmount(), false));
}

} // namespace Quelt
