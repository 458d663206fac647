#pragma once

#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/money/BigRational.hpp"
#include "game/state/DataChangeTracker.hpp"
#include "game/ui/HideableTabsSwitcher.hpp"
#include "game/ui/ScreenSwitching.hpp"
#include "game/ui/ScreensButtonsSwitcher.hpp"
#include "game/ui/SharesAmountButton.hpp"
#include "game/ui/SlidingScreensGroup.hpp"
#include "game/ui/StatusWarnings.hpp"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Quelt {

class Gameplay;

// The savings account of the bank tab: the money deposited, its interest rate and income per minute, the
// upgrade to a better rate, and moving a chosen percentage of the cash in or of the deposit out.
class DepositScreen : public Engine::Component {
public:
    Engine::Ref<ScreenSwitching> screenSwitching;
    Engine::Ref<SlidingScreensGroup> slidingScreensGroup;
    Engine::Ref<ScreensButtonsSwitcher> mainScreensButtonsSwitcher;
    Engine::Ref<HideableTabsSwitcher> bankTabSwitcher;
    // Says why the level button buys nothing at the last level.
    Engine::Ref<StatusWarnings> statusWarnings;
    Engine::Ref<Engine::RichTextLabel> depositedCashValueTextField;
    Engine::Ref<Engine::RichTextLabel> interestRateValueTextField;
    Engine::Ref<Engine::RichTextLabel> incomeValueTextField;
    Engine::Ref<Engine::RichTextLabel> currentYieldTextField;
    Engine::Ref<Engine::Button> increaseLevelButton;
    Engine::SpritePtr increaseLevelButtonDisabledSprite;
    Engine::Ref<Engine::RichTextLabel> nextYieldTextField;
    Engine::Ref<Engine::RichTextLabel> yieldIncreaseCostTextField;
    std::vector<Engine::Ref<SharesAmountButton>> percentageButtons;
    Engine::Ref<Engine::Button> depositButton;
    Engine::Ref<Engine::RichTextLabel> depositButtonValueTextField;
    Engine::Ref<Engine::Button> withdrawButton;
    Engine::Ref<Engine::RichTextLabel> withdrawButtonValueTextField;

    std::array<int, 5> ButtonsPercentages{5, 10, 25, 50, 100};

    // The cost label at the last level, and the answer to a press of the level button there.
    static constexpr const char* MaxLevelText = "Max level";
    static constexpr const char* MaxLevelReachedText = "Already at max level!";

    void SetGameplay(Gameplay& value);
    void Open();
    void Close();
    void UpdateUI();

    // The chosen share of the cash, and of the deposit.
    BigRational CurrentDepositAmount() const;
    BigRational CurrentWithdrawAmount() const;
    // At the last authored level there is nothing better to buy.
    bool AtHighestDepositLevel() const;

    std::optional<bool> IsOpened() const { return *opened; }
    float CurrentPercentage() const { return *currentPercentage; }

protected:
    void OnCreate() override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    void OpenImpl(bool asReturn);
    void SetupPercentageButtons();
    void ChoosePercentage(std::size_t index);
    void UpgradeLevel();
    BigRational Share(const BigRational& whole) const;

    Engine::RuntimeField<std::optional<bool>> opened;
    Engine::Ref<Gameplay> gameplay;
    Engine::RuntimeField<float> currentPercentage;
    Engine::RuntimeField<std::shared_ptr<DataChangeTracker>> uiDataChangeTracker;
};

} // namespace Quelt
