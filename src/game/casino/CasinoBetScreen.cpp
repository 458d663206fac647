/*
 * Lets the player choose a share of their money to bet and passes the resulting sum to a callback.
 * Preset, typed and maximum choices meet in SelectAmount, which stores a percentage, marks the
 * button and refreshes the total; GetBetValue turns that percentage into money when needed. Typed
 * entry spans several frames: a click opens the keyboard, OnFrame notices when it is no longer
 * active, and FinishKeyboardEntry takes the text. The callback comes from Open, which may run
 * before the first frame.
 */
#include "game/casino/CasinoBetScreen.hpp"

#include "engine/log/Log.hpp"
#include "engine/numeric/Decimal.hpp"
#include "engine/ui/OnScreenKeyboard.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/MainScreenRegistration.hpp"
#include "game/ui/ScreenSwitching.hpp"
#include "game/ui/StatusWarnings.hpp"
#include "game/ui/TypedAmount.hpp"
#include "utility/PointerEvents.hpp"

#include <algorithm>
#include <limits>
#include <string>

namespace Quelt::Casino {

namespace {
// The button list has a fixed order: the percentages, then the typed entry, then the maximum. Four
// percentages, for example, would put these two at indexes 4 and 5.
constexpr std::size_t InputButtonIndex = CasinoBetScreen::BetPercentageAmounts.size();
constexpr std::size_t MaxButtonIndex = InputButtonIndex + 1;
} // namespace

void CasinoBetScreen::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
}

void CasinoBetScreen::OnCreate() {
    // Closures capture this reference rather than a bare this, and test it before use, since they
    // may be called after the screen is gone.
    Engine::Ref<CasinoBetScreen> self(this);
    *uiDataChangeTracker = std::make_shared<DataChangeTracker>(std::vector<DataChangeTracker::Getter>{[self] {
        return self && self->gameplay ? DataChangeTracker::Value(self->gameplay->GameState().Money)
                                      : DataChangeTracker::Value();
    }});
}

// Gives null both for an index past the end and for an unassigned slot, so callers test only once.
SharesAmountButton* CasinoBetScreen::ButtonAt(std::size_t index) const {
    return index < betAmountButtons.size() ? betAmountButtons[index].Get() : nullptr;
}

void CasinoBetScreen::SelectAmount(std::int32_t amount, std::size_t buttonIndex) {
    *currentBuySellAmount = amount;
    SelectAmountbutton(ButtonAt(buttonIndex));
    UpdateUI();
}

void CasinoBetScreen::OnBeforeFirstFrame() {
    // Logs and carries on: the setup below skips missing buttons, so the rest of the screen still
    // works.
    if (betAmountButtons.size() < MaxButtonIndex + 1) {
        Engine::Log::Error("The bet screen needs " + std::to_string(MaxButtonIndex + 1) + " amount buttons, it has " +
                               std::to_string(betAmountButtons.size()),
                           GetName());
    }
    Engine::Ref<CasinoBetScreen> self(this);
    for (std::size_t i = 0; i < BetPercentageAmounts.size(); ++i) {
        if (SharesAmountButton* button = ButtonAt(i)) {
            const std::int32_t amount = BetPercentageAmounts[i];
            button->SetText(std::to_string(amount) + "%");
            // The amount and index are captured by value, so each button keeps its own pair after
            // the loop has moved on.
            button->OnClick().Subscribe([self, amount, i] {
                if (self) {
                    self->SelectAmount(amount, i);
                }
            });
        }
    }
    if (SharesAmountButton* input = ButtonAt(InputButtonIndex)) {
        input->SetText(InputButtonText);
        input->OnClick().Subscribe([self] {
            if (self) {
                self->OpenAmountKeyboard();
                *self->amountEnteringInProgress = true;
                self->UpdateUI();
            }
        });
    }
    if (SharesAmountButton* max = ButtonAt(MaxButtonIndex)) {
        max->SetText(MaxButtonText);
        max->OnClick().Subscribe([self] {
            if (self) {
                // Stands for everything: GetBetValue clamps the huge number to 100 percent.
                self->SelectAmount(std::numeric_limits<std::int32_t>::max(), MaxButtonIndex);
            }
        });
    }
    // Off and on again, so every button starts afresh with its new caption.
    for (const auto& button : betAmountButtons) {
        if (button) {
            button->GetSceneObject().SetActive(false);
            button->GetSceneObject().SetActive(true);
        }
    }
    if (SharesAmountButton* first = ButtonAt(0)) {
        first->SetSelected(true);
        first->NotifyClicked();
    }
    if (globalInputBlock) {
        globalInputBlock->GetOrAddComponent<PointerEvents>().OnClick().Subscribe([self](Engine::PointerEventData&) {
            // A tap on the block dismisses an active keyboard. The clean-up is left to OnFrame,
            // which sees it inactive.
            if (self && self->touchScreenKeyboard.Get() && self->touchScreenKeyboard.Get()->Active()) {
                self->CloseKeyboard();
            }
        });
    }
    if (dealButton) {
        dealButton->AddListener([self] {
            // The callback is empty until Open supplies one. The bet is worked out at the click,
            // from the money held at that moment.
            if (self && *self->onBet) {
                (*self->onBet)(self->GetBetValue());
            }
        });
    }
    RegisterMainScreen(GetSceneObject(), {nullptr, nullptr, slidingScreensGroup.Get(), screenSwitching.Get()}, nullptr,
                       WhileAlive(*this, &CasinoBetScreen::Close));
    // No value means that neither Open nor Close has run yet, so the screen starts hidden. If Open
    // came first, hiding it here would undo that.
    if (!open->has_value()) {
        *open = false;
        GetSceneObject().SetActive(false);
    }
}

void CasinoBetScreen::OnFrame() {
    const std::shared_ptr<Engine::OnScreenKeyboard>& keyboard = *touchScreenKeyboard;
    // The flag marks an entry still to be handled; without it, an old inactive keyboard would be
    // processed again on every frame.
    if (*amountEnteringInProgress && keyboard && !keyboard->Active()) {
        FinishKeyboardEntry();
    }
    if ((*uiDataChangeTracker)->CheckChanged()) {
        UpdateUI();
    }
}

void CasinoBetScreen::FinishKeyboardEntry() {
    // The keyboard must exist here; OnFrame checks that before calling.
    const Engine::OnScreenKeyboard& keyboard = **touchScreenKeyboard;
    // Any other status, such as a cancelled entry, keeps the previous choice and shows no warning.
    if (keyboard.Status() == Engine::KeyboardStatus::Done) {
        if (const std::optional<int> amount = TypedAmount::Read(keyboard.Text()).amount) {
            SelectAmount(*amount, InputButtonIndex);
        } else {
            // The previous choice stays; the player is told why the entry did nothing.
            Engine::Log::Warning("Refused the typed bet percentage \"" + keyboard.Text() + "\"", GetName());
            if (statusWarnings) {
                statusWarnings->ShowTextWarning(RefusedEntryText);
            }
        }
    }
    // Runs whatever the outcome, so the block is lowered after refused and cancelled entries as
    // well.
    if (globalInputBlock) {
        globalInputBlock->SetActive(false);
    }
    *amountEnteringInProgress = false;
}

void CasinoBetScreen::SelectAmountbutton(const SharesAmountButton* selectedButton) {
    for (const auto& button : betAmountButtons) {
        if (button) {
            // Passing null deselects every button, as no assigned button matches it.
            button->SetSelected(button.Get() == selectedButton);
        }
    }
}

BigRational CasinoBetScreen::GetBetValue() const {
    if (!gameplay) {
        return 0;
    }
    const BigRational& money = gameplay->GameState().Money;
    // With no money, or a debt, the bet is zero and not a negative sum.
    if (money <= 0) {
        return 0;
    }
    const float first = static_cast<float>(BetPercentageAmounts.front());
    // The smallest preset is the lower limit for typed amounts too. A typed 250 becomes 100 and
    // bets all the money; 50 percent of 200 is 100.
    const float percentage = std::clamp(static_cast<float>(*currentBuySellAmount), first, 100.0f);
    return money * Engine::Decimal::FromFloat(percentage / 100.0f);
}

void CasinoBetScreen::UpdateUI() {
    if (gameplay && totalBetValueText) {
        totalBetValueText->SetText(Gameplay::GetMoneyString(GetBetValue(), true, false, false, true));
    }
}

void CasinoBetScreen::OpenAmountKeyboard() {
    // Must come before the block is raised, or the block would cover the screen with no keyboard
    // to dismiss.
    if (!Engine::OnScreenKeyboard::IsSupported()) {
        return;
    }
    if (globalInputBlock) {
        globalInputBlock->SetActive(true);
    }
    *touchScreenKeyboard = Engine::OnScreenKeyboard::Open(
        "", Engine::KeyboardOptions::NumberPad(KeyboardPlaceholder, KeyboardCharacterLimit));
}

void CasinoBetScreen::CloseKeyboard() {
    if (globalInputBlock) {
        globalInputBlock->SetActive(false);
    }
    // Only deactivates the keyboard and leaves the progress flag set, so that the next OnFrame
    // still finishes the entry.
    if (*touchScreenKeyboard) {
        (*touchScreenKeyboard)->SetActive(false);
    }
}

void CasinoBetScreen::Open(BetAction onBetAction) {
    *onBet = std::move(onBetAction);
    *open = true;
    Engine::Ref<CasinoBetScreen> self(this);
    // Shared by both routes below: run at once without a screen switcher, or handed to the switch
    // behaviour. The total is refreshed here because the money may have changed while the screen
    // was hidden.
    auto openAction = [self] {
        if (self) {
            self->GetSceneObject().SetActive(true);
            self->UpdateUI();
        }
    };
    if (!screenSwitching) {
        openAction();
        return;
    }
    screenSwitching->Switch(
        screenSwitching->CreateDefaultSwitchScreenBehaviour(GetSceneObject(), slidingScreensGroup.Get(), openAction),
        false);
}

void CasinoBetScreen::Close() {
    *open = false;
    // Hides the screen directly, without a switch, and leaves the bet callback and the chosen
    // percentage in place.
    GetSceneObject().SetActive(false);
}

} // namespace Quelt::Casino
