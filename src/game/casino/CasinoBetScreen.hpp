#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/money/BigRational.hpp"
#include "game/state/DataChangeTracker.hpp"
#include "game/ui/SharesAmountButton.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class OnScreenKeyboard;
}

namespace Quelt {
class Gameplay;
class ScreenSwitching;
class SlidingScreensGroup;
class StatusWarnings;
} // namespace Quelt

namespace Quelt::Casino {

// Where the stake of a casino game is chosen, as a percentage of the money: 1 %, 5 %, 10 %, a typed
// percentage or all of it. Deal hands the stake to whoever opened the screen.
class CasinoBetScreen : public Engine::Component {
public:
    using BetAction = std::function<void(const BigRational&)>;

    static constexpr std::array<std::int32_t, 3> BetPercentageAmounts{1, 5, 10};
    static constexpr const char* InputButtonText = "Input";
    static constexpr const char* MaxButtonText = "Max";
    static constexpr const char* KeyboardPlaceholder = "Percent";
    static constexpr int KeyboardCharacterLimit = 3;
    static constexpr const char* RefusedEntryText = "Type a percentage above 0";

    Engine::Ref<Engine::SceneObject> globalInputBlock;
    Engine::Ref<SlidingScreensGroup> slidingScreensGroup;
    Engine::Ref<ScreenSwitching> screenSwitching;
    Engine::Ref<Engine::RichTextLabel> gameNameText;
    // One per percentage, then "Input", then "Max".
    std::vector<Engine::Ref<SharesAmountButton>> betAmountButtons;
    Engine::Ref<Engine::RichTextLabel> totalBetValueText;
    Engine::Ref<Engine::Button> dealButton;
    // Where a refused typed amount is explained; optional.
    Engine::Ref<StatusWarnings> statusWarnings;

    std::optional<bool> IsOpen() const { return *open; }
    std::int32_t CurrentBuySellAmount() const { return *currentBuySellAmount; }
    bool AmountEnteringInProgress() const { return *amountEnteringInProgress; }

    void SetGameplay(Gameplay& value);
    void Open(BetAction onBetAction);
    void Close();
    // The stake: the chosen percentage (1 to 100) of the money held, nothing when none is held.
    BigRational GetBetValue() const;
    void SelectAmountbutton(const SharesAmountButton* selectedButton);
    void UpdateUI();
    void OpenAmountKeyboard();
    void CloseKeyboard();

protected:
    void OnCreate() override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    SharesAmountButton* ButtonAt(std::size_t index) const;
    void SelectAmount(std::int32_t amount, std::size_t buttonIndex);
    void FinishKeyboardEntry();

    Engine::Ref<Gameplay> gameplay;
    Engine::RuntimeField<std::optional<bool>> open;
    Engine::RuntimeField<BetAction> onBet;
    Engine::RuntimeField<std::int32_t> currentBuySellAmount;
    Engine::RuntimeField<bool> amountEnteringInProgress;
    Engine::RuntimeField<std::shared_ptr<Engine::OnScreenKeyboard>> touchScreenKeyboard;
    Engine::RuntimeField<std::shared_ptr<DataChangeTracker>> uiDataChangeTracker;
};

} // namespace Quelt::Casino
