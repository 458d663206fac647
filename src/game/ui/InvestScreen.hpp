#pragma once

#include "engine/math/Color.hpp"
#include "engine/numeric/BigInteger.hpp"
#include "engine/numeric/Decimal.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/OnScreenKeyboard.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/config/StockTimeFrame.hpp"
#include "game/data/Stock.hpp"
#include "game/state/DataChangeTracker.hpp"
#include "game/state/GameState.hpp"
#include "game/ui/HideableTabsSwitcher.hpp"
#include "game/ui/MainScreenRegistration.hpp"
#include "game/ui/RowPressSubscriptions.hpp"
#include "game/ui/ScreenSwitching.hpp"
#include "game/ui/ScreensButtonsSwitcher.hpp"
#include "game/ui/SharesAmountButton.hpp"
#include "game/ui/SlidingScreensGroup.hpp"
#include "game/ui/StatusWarnings.hpp"
#include "game/ui/StockGraphView.hpp"
#include "utility/FieldPool.hpp"
#include "utility/PointerEvents.hpp"

#include <array>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quelt {

class Gameplay;

// The stock market of the bank tab: a price chart of the chosen stock over a chosen time frame with the
// trades marked on it, the shares held with their value and profit, and buying or selling an amount of
// shares (a preset, a typed amount or as many as possible).
class InvestScreen : public Engine::Component {
public:
    static constexpr const char* InputText = "Input";
    static constexpr const char* MaxText = "Max";
    static constexpr const char* AmountPlaceholder = "Amount";
    static constexpr int AmountCharacterLimit = 9;
    // The most chart samples a frame gets, however long it is in real seconds.
    static constexpr int MaxChartSamples = 1000;

    Engine::Ref<ScreenSwitching> screenSwitching;
    Engine::Ref<SlidingScreensGroup> slidingScreensGroup;
    Engine::Ref<ScreensButtonsSwitcher> mainScreensButtonsSwitcher;
    Engine::Ref<HideableTabsSwitcher> bankTabSwitcher;
    Engine::Ref<PointerEvents> globalInputBlock;
    Engine::Ref<Engine::Button> timeFrameButton;
    Engine::Ref<Engine::RichTextLabel> timeFrameButtonText;
    Engine::Ref<Engine::Button> stockChoiceButton;
    Engine::Ref<Engine::SceneObject> stockChoiceMenu;
    Engine::Ref<PointerEvents> dropdownInputBlock;
    Engine::Ref<Engine::Button> dropdownCloseArea;
    Utility::FieldPool<Engine::Button> stockDropdownItemsPool;
    Engine::Ref<StockGraphView> stockGraphView;
    Engine::Ref<Engine::RichTextLabel> stocksDropdownLabel;
    Engine::Ref<Engine::RichTextLabel> ownedSharesValueText;
    Engine::Ref<Engine::RichTextLabel> sharesValueText;
    Engine::Ref<Engine::RichTextLabel> profitLossValueText;
    Engine::Color profitTextColor = Engine::Color::White();
    Engine::Color lossTextColor = Engine::Color::White();
    // One per preset amount, then the typed-amount button, then the maximum button.
    std::vector<Engine::Ref<SharesAmountButton>> buySellAmountButtons;
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::RichTextLabel> buyButtonAmountTextField;
    Engine::Ref<Engine::Button> sellButton;
    Engine::Ref<Engine::RichTextLabel> sellButtonAmountTextField;
    Engine::SpritePtr disabledBuySellButtonSprite;
    Engine::Ref<Engine::RichTextLabel> totalValueTextField;
    // Tells the player why a typed amount was refused.
    Engine::Ref<StatusWarnings> statusWarnings;

    std::array<int, 3> BuySellAmounts{1, 5, 10};

    const std::vector<Stock>& Stocks() const;
    static const std::array<StockTimeFrame, 4>& TimeFrames();

    void SetGameplay(Gameplay& value);
    void Open();
    void Close();
    void SetCurrentStock(const Stock* stock) { *currentStock = stock; }
    void UpdateUI();

    // "Max" for -1, "1 share" for 1, "{0} shares" otherwise.
    static std::string GetSharesAmountString(const Engine::BigInteger& amount);

    std::optional<bool> IsOpened() const { return *opened; }
    const Stock* CurrentStock() const { return *currentStock; }
    const StockTimeFrame& CurrentTimeFrame() const { return TimeFrames().at(*currentTimeFrame); }
    const Engine::BigInteger& CurrentBuySellAmount() const { return *currentBuySellAmount; }
    bool AmountEnteringInProgress() const { return *amountEnteringInProgress; }

protected:
    void OnCreate() override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    struct ChartSamples {
        std::vector<float> values;
        Engine::Decimal minTimeInHours;
        Engine::Decimal maxTimeInHours;
    };
    // The samples last taken, with what they were taken for: a redraw within the same market second
    // (a tap on an amount, a trade) reuses them.
    struct SampledChart {
        const Stock* stock = nullptr;
        std::size_t timeFrame = 0;
        Engine::Decimal hour;
        ChartSamples samples;
    };

    void OpenImpl(bool asReturn);
    MainScreenSwitchers Switchers() const;
    void SetupDropdown();
    void SetupAmountButtons();
    void SelectAmountButton(std::size_t index);
    void ChooseAmount(std::size_t index, Engine::BigInteger amount);
    void NextTimeFrame();
    void OpenDropdownMenu();
    void CloseDropdownMenu();
    void OpenKeyboard();
    void CloseKeyboard();
    void FinishTypedAmount();
    void Buy();
    void Sell();
    ChartSamples GetCurrentTimeFrimePrices(const Engine::Decimal& hour) const;
    const ChartSamples& CurrentSamples(const Engine::Decimal& hour);
    std::vector<StockGraphView::Marker> Markers(const std::list<GameState::StockTrade>& history) const;
    bool MaxChosen() const;

    Engine::RuntimeField<std::optional<bool>> opened;
    Engine::Ref<Gameplay> gameplay;
    Engine::RuntimeField<const Stock*> currentStock;
    Engine::RuntimeField<std::size_t> currentTimeFrame;
    Engine::RuntimeField<Engine::BigInteger> currentBuySellAmount;
    Engine::RuntimeField<std::shared_ptr<DataChangeTracker>> uiDataChangeTracker;
    Engine::RuntimeField<bool> amountEnteringInProgress;
    Engine::RuntimeField<std::shared_ptr<Engine::OnScreenKeyboard>> touchScreenKeyboard;
    Engine::RuntimeField<std::optional<SampledChart>> sampledChart;
    Engine::RuntimeField<std::vector<std::pair<Engine::Ref<Engine::Button>, Engine::SubscriptionId>>>
        dropdownEntryCallbacks;
    Engine::RuntimeField<RowPressSubscriptions<SharesAmountButton, &SharesAmountButton::OnClick>> amountButtonCallbacks;
};

} // namespace Quelt
