/*
 * Runs the stock trading screen: one chosen stock, one time frame and one share amount are the
 * shared state, and nearly every action changes one of them and then calls UpdateUI, which redraws
 * from that state and the game's. SetGameplay has to come first, since it resets the state and
 * builds the dropdown and the amount buttons; until a game and a stock are set, UpdateUI draws
 * nothing. OnFrame redraws when the market hour or the affordable amount changes, and collects the
 * typed amount once the keyboard has gone. Chart samples are kept between redraws because taking
 * them can mean a thousand price calculations.
 */
#include "game/ui/InvestScreen.hpp"

#include "engine/log/Log.hpp"
#include "game/config/UIConfig.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/DefaultScreenSwitch.hpp"
#include "game/ui/MainScreenRegistration.hpp"
#include "game/ui/ScreenWiring.hpp"
#include "game/ui/TypedAmount.hpp"

#include <algorithm>

namespace Quelt {

namespace {

// Marks "as many as possible" in currentBuySellAmount. It is no share count, so code that
// calculates with the amount has to ask MaxChosen first.
const Engine::BigInteger MaxAmount(-1);

std::string Money(const BigRational& value, bool dollarSign, bool decimals, bool minusSign) {
    return Gameplay::GetMoneyString(value, dollarSign, decimals, false, minusSign);
}

// A share price as the rules take it: the float widened to a double.
BigRational PriceMoney(float price) {
    // Widening is exact, so the float's own error stays in the money: 0.1f becomes about
    // 0.1000000015, not 0.1.
    return BigRational(static_cast<double>(price));
}

} // namespace

const std::vector<Stock>& InvestScreen::Stocks() const {
    // The result is a reference, so the empty list has to outlive the call; a static one does.
    static const std::vector<Stock> none;
    return gameplay ? gameplay->GameConfiguration().Stocks() : none;
}

const std::array<StockTimeFrame, 4>& InvestScreen::TimeFrames() {
    return UIConfig::StockTimeFrames();
}

std::string InvestScreen::GetSharesAmountString(const Engine::BigInteger& amount) {
    // This has to come before the general case, which would show the marker as "-1 shares".
    if (amount == MaxAmount) {
        return MaxText;
    }
    if (amount == Engine::BigInteger(1)) {
        return "1 share";
    }
    return amount.ToString() + " shares";
}

void InvestScreen::OnCreate() {
    using Value = DataChangeTracker::Value;
    // The getters outlive this call inside the tracker, so they hold a Ref that tests false once
    // the screen is destroyed, not a bare this.
    Engine::Ref<InvestScreen> self(this);
    *uiDataChangeTracker = std::make_shared<DataChangeTracker>(std::vector<DataChangeTracker::Getter>{
        [self] { return self && self->gameplay ? Value(self->gameplay->GetCurrentMarketHour().ToString()) : Value(); },
        [self] {
            // The order matters: currentStock may only be read once self is known to live, and it
            // may only be dereferenced once it is not null.
            if (!self || !self->gameplay || *self->currentStock == nullptr) {
                return Value();
            }
            return Value(self->gameplay->GetAffordableStockAmount(**self->currentStock));
        }});
}

void InvestScreen::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
    *currentTimeFrame = 0;
    // Samples of another game's stocks are no use.
    sampledChart->reset();
    *currentStock = nullptr;
    // The stock has to be cleared before the set-up calls. Choosing the first amount leads to
    // UpdateUI, which returns early without a stock and so cannot draw from a pointer into the
    // previous game's list.
    SetupDropdown();
    SetupAmountButtons();
}

void InvestScreen::SetupDropdown() {
    // A second set-up replaces the first one's taps rather than adding to them.
    for (const auto& [entry, id] : *dropdownEntryCallbacks) {
        if (entry) {
            entry->RemoveListener(id);
        }
    }
    dropdownEntryCallbacks->clear();
    const std::vector<Stock>& stocks = Stocks();
    // Without a template there are no entries to fill. The old taps are already gone by now, so
    // none is left pointing at an earlier game's stocks.
    if (stockDropdownItemsPool.InstanceTemplate() == nullptr) {
        return;
    }
    stockDropdownItemsPool.PrepareInstances(static_cast<int>(stocks.size()));
    const auto& entries = stockDropdownItemsPool.Instances();
    for (std::size_t i = 0; i < stocks.size() && i < entries.size(); ++i) {
        Engine::Button* entry = entries[i].Get();
        if (entry == nullptr) {
            continue;
        }
        if (auto* label = entry->GetSceneObject().GetComponentInChildren<Engine::RichTextLabel>(true)) {
            label->SetText(stocks[i].Name);
        }
        // The tap keeps the address of the element in the configuration's list. The same address
        // identifies the stock in currentStock, the trade histories and OwnedStockShares, so a
        // copy of the Stock would match none of them, and a list whose elements move needs a new
        // set-up.
        const Stock* stock = &stocks[i];
        const Engine::SubscriptionId id =
            OnTapWhileAlive(Engine::Ref<Engine::Button>(entry), *this, [stock](InvestScreen& screen) {
                // SetCurrentStock only stores the pointer, so the redraw has to be asked for here.
                screen.SetCurrentStock(stock);
                screen.CloseDropdownMenu();
                screen.UpdateUI();
            });
        dropdownEntryCallbacks->emplace_back(Engine::Ref<Engine::Button>(entry), id);
    }
}

// Gives each button its caption and callback by position. With the presets 1, 5 and 10, buttons 0
// to 2 choose those amounts, button 3 opens the keyboard and button 4 chooses the maximum; a
// button after that gets neither caption nor callback. Clearing the callbacks first keeps a second
// set-up from answering one tap twice.
void InvestScreen::SetupAmountButtons() {
    amountButtonCallbacks->Clear();
    Engine::Ref<InvestScreen> self(this);
    const std::size_t presets = BuySellAmounts.size();
    for (std::size_t i = 0; i < buySellAmountButtons.size(); ++i) {
        SharesAmountButton* button = buySellAmountButtons[i].Get();
        if (button == nullptr) {
            continue;
        }
        if (i < presets) {
            const int amount = BuySellAmounts[i];
            button->SetText(std::to_string(amount));
            amountButtonCallbacks->Add(*button, [self, i, amount] {
                if (self) {
                    self->ChooseAmount(i, Engine::BigInteger(amount));
                }
            });
        } else if (i == presets) {
            button->SetText(InputText);
            // Opening the keyboard changes neither the amount nor the highlighted button. Both
            // wait for FinishTypedAmount, so a cancelled entry leaves the earlier choice standing.
            amountButtonCallbacks->Add(*button, [self] {
                if (self) {
                    self->OpenKeyboard();
                    *self->amountEnteringInProgress = true;
                    self->UpdateUI();
                }
            });
        } else if (i == presets + 1) {
            button->SetText(MaxText);
            amountButtonCallbacks->Add(*button, [self, i] {
                if (self) {
                    self->ChooseAmount(i, MaxAmount);
                }
            });
        }
    }
    // Switching the buttons off and on refreshes their layout after the new captions.
    for (const auto& button : buySellAmountButtons) {
        if (button) {
            button->GetSceneObject().SetActive(false);
            button->GetSceneObject().SetActive(true);
        }
    }
    // The first preset is the starting choice, also after a change of game. The click is notified
    // only now, when the callbacks are in place.
    if (!buySellAmountButtons.empty() && buySellAmountButtons.front()) {
        SelectAmountButton(0);
        buySellAmountButtons.front()->NotifyClicked();
    }
}

// Sets each button on or off in one pass, so at most one stays selected. An index past the end
// selects none.
void InvestScreen::SelectAmountButton(std::size_t index) {
    for (std::size_t i = 0; i < buySellAmountButtons.size(); ++i) {
        if (buySellAmountButtons[i]) {
            buySellAmountButtons[i]->SetSelected(i == index);
        }
    }
}

void InvestScreen::ChooseAmount(std::size_t index, Engine::BigInteger amount) {
    *currentBuySellAmount = std::move(amount);
    SelectAmountButton(index);
    UpdateUI();
}

void InvestScreen::OnBeforeFirstFrame() {
    // No value means that neither OpenImpl nor Close has run yet. A screen that was opened before
    // its first frame stays open.
    if (!opened->has_value()) {
        Close();
    }
    RegisterMainScreen(GetSceneObject(), Switchers(), WhileAlive(*this, &InvestScreen::Open),
                       WhileAlive(*this, &InvestScreen::Close));
    OnTapWhileAlive(timeFrameButton, *this, [](InvestScreen& screen) { screen.NextTimeFrame(); });
    OnTapWhileAlive(stockChoiceButton, *this, [](InvestScreen& screen) { screen.OpenDropdownMenu(); });
    OnTapWhileAlive(buyButton, *this, [](InvestScreen& screen) { screen.Buy(); });
    OnTapWhileAlive(sellButton, *this, [](InvestScreen& screen) { screen.Sell(); });
    OnTapWhileAlive(dropdownCloseArea, *this, [](InvestScreen& screen) { screen.CloseDropdownMenu(); });
    Engine::Ref<InvestScreen> self(this);
    if (globalInputBlock) {
        globalInputBlock->OnClick().Subscribe([self](Engine::PointerEventData&) {
            // A tap on the block counts only while a keyboard is up. The pointer is tested before
            // Active because it is empty before the first entry and after each finished one.
            if (self && *self->touchScreenKeyboard && (*self->touchScreenKeyboard)->Active()) {
                self->CloseKeyboard();
            }
        });
    }
    if (dropdownInputBlock) {
        dropdownInputBlock->OnClick().Subscribe([self](Engine::PointerEventData&) {
            if (self && self->stockChoiceMenu && self->stockChoiceMenu->IsActiveSelf()) {
                self->CloseDropdownMenu();
            }
        });
    }
}

MainScreenSwitchers InvestScreen::Switchers() const {
    return {mainScreensButtonsSwitcher.Get(), bankTabSwitcher.Get(), slidingScreensGroup.Get(), screenSwitching.Get()};
}

// Shows nothing by itself: the switch is handed OpenImpl as a callback, which does the opening and
// learns through asReturn whether this is a way back.
void InvestScreen::Open() {
    SwitchWithDefaultBehaviour(screenSwitching.Get(), GetSceneObject(), slidingScreensGroup.Get(),
                               WhileAlive(*this, &InvestScreen::OpenImpl));
}

void InvestScreen::OpenImpl(bool asReturn) {
    *opened = true;
    GetSceneObject().SetActive(true);
    SetObjectActive(stockChoiceMenu, false);
    // A stock chosen earlier is kept on reopening; otherwise the first in the list is taken. This
    // has to come before UpdateUI, which draws nothing without a stock.
    if (*currentStock == nullptr && !Stocks().empty()) {
        *currentStock = &Stocks().front();
    }
    UpdateUI();
    Switchers().MarkOpened(GetSceneObject(), asReturn);
}

void InvestScreen::Close() {
    Switchers().MarkClosed(GetSceneObject());
    *opened = false;
    GetSceneObject().SetActive(false);
}

void InvestScreen::OnFrame() {
    // The keyboard is polled: an entry is over when one was opened and is no longer active.
    // FinishTypedAmount clears both the flag and the pointer, so this holds for a single frame per
    // entry.
    if (*amountEnteringInProgress && *touchScreenKeyboard && !(*touchScreenKeyboard)->Active()) {
        FinishTypedAmount();
    }
    if ((*uiDataChangeTracker)->CheckChanged()) {
        UpdateUI();
    }
}

void InvestScreen::FinishTypedAmount() {
    // This refers to the object that touchScreenKeyboard owns, so the pointer may only be reset at
    // the end of the method.
    const Engine::OnScreenKeyboard& keyboard = **touchScreenKeyboard;
    // A keyboard that went away with another status, such as a cancelled one, is dropped without
    // reading its text.
    if (keyboard.Status() == Engine::KeyboardStatus::Done) {
        const TypedAmount::Reading reading = TypedAmount::Read(keyboard.Text());
        if (reading.amount) {
            // The index after the last preset is the typed-amount button, so that one becomes
            // highlighted. A refused text leaves the amount and the highlight as they were.
            ChooseAmount(BuySellAmounts.size(), Engine::BigInteger(*reading.amount));
        } else {
            Engine::Log::Warning("Typed share amount refused (" + reading.refusal + "): \"" + keyboard.Text() + "\"",
                                 GetName());
            if (statusWarnings) {
                statusWarnings->ShowTextWarning(reading.refusal);
            }
        }
    }
    SetObjectActive(globalInputBlock ? &globalInputBlock->GetSceneObject() : nullptr, false);
    *amountEnteringInProgress = false;
    // A finished keyboard is read once.
    touchScreenKeyboard->reset();
}

void InvestScreen::OpenKeyboard() {
    if (!Engine::OnScreenKeyboard::IsSupported()) {
        return;
    }
    // While the block is active, a tap on it reaches the subscription made in OnBeforeFirstFrame
    // and closes the keyboard.
    SetObjectActive(globalInputBlock ? &globalInputBlock->GetSceneObject() : nullptr, true);
    *touchScreenKeyboard =
        Engine::OnScreenKeyboard::Open("", Engine::KeyboardOptions::NumberPad(AmountPlaceholder, AmountCharacterLimit));
}

// Leaves the keyboard object in place on purpose: OnFrame then finds it inactive and lets
// FinishTypedAmount read its status and release it. Resetting the pointer here would skip that.
void InvestScreen::CloseKeyboard() {
    SetObjectActive(globalInputBlock ? &globalInputBlock->GetSceneObject() : nullptr, false);
    if (*touchScreenKeyboard) {
        (*touchScreenKeyboard)->SetActive(false);
    }
}

void InvestScreen::NextTimeFrame() {
    *currentTimeFrame = (*currentTimeFrame + 1) % TimeFrames().size();
    UpdateUI();
}

void InvestScreen::OpenDropdownMenu() {
    SetObjectActive(stockChoiceMenu, true);
    SetObjectActive(dropdownInputBlock ? &dropdownInputBlock->GetSceneObject() : nullptr, true);
    UpdateUI();
}

void InvestScreen::CloseDropdownMenu() {
    SetObjectActive(stockChoiceMenu, false);
    SetObjectActive(globalInputBlock ? &globalInputBlock->GetSceneObject() : nullptr, false);
}

void InvestScreen::Buy() {
    if (gameplay && *currentStock != nullptr) {
        // With Max chosen the marker -1 is passed on as it is, not a number of shares; the same
        // goes for SellStock.
        gameplay->BuyStock(**currentStock, *currentBuySellAmount);
    }
    // A trade changes the shares held without moving the market hour, so the redraw is not left to
    // the change tracker.
    UpdateUI();
}

void InvestScreen::Sell() {
    if (gameplay && *currentStock != nullptr) {
        gameplay->SellStock(**currentStock, *currentBuySellAmount);
    }
    UpdateUI();
}

bool InvestScreen::MaxChosen() const {
    return *currentBuySellAmount == MaxAmount;
}

// Takes new samples only when the stock, the time frame or the hour differs from the last call.
// The returned reference points into the stored chart and lasts until that is replaced or reset.
const InvestScreen::ChartSamples& InvestScreen::CurrentSamples(const Engine::Decimal& hour) {
    const std::optional<SampledChart>& last = *sampledChart;
    if (!last || last->stock != *currentStock || last->timeFrame != *currentTimeFrame || last->hour != hour) {
        *sampledChart = SampledChart{*currentStock, *currentTimeFrame, hour, GetCurrentTimeFrimePrices(hour)};
    }
    return (*sampledChart)->samples;
}

// Spreads the samples evenly over the frame so that the last one falls on the given hour. It
// dereferences gameplay and currentStock untested; UpdateUI has checked both before it gets here.
InvestScreen::ChartSamples InvestScreen::GetCurrentTimeFrimePrices(const Engine::Decimal& hour) const {
    ChartSamples samples;
    const Stock& stock = **currentStock;
    const Engine::Decimal hours(CurrentTimeFrame().Hours);
    // Whole real seconds of the frame, at most the sample limit; a frame too short for one has none.
    const Engine::Decimal seconds = Engine::Decimal::Round(gameplay->ConvertMarketTimeToRealTime(hours));
    // The range is tested while the value is still a Decimal, so the conversion only sees 0 to
    // 1000. A frame of 2500 real seconds gets 1000 samples, one of 0.3 rounds to none.
    const int count = seconds.IsNegative()                         ? 0
                      : seconds > Engine::Decimal(MaxChartSamples) ? MaxChartSamples
                                                                   : static_cast<int>(seconds.ToInt64());
    samples.maxTimeInHours = hour;
    samples.minTimeInHours = hour;
    // Returning here also avoids dividing by zero below. Both ends of the time range are then the
    // given hour.
    if (count == 0) {
        return samples;
    }
    const Engine::Decimal n(count);
    samples.values.reserve(static_cast<std::size_t>(count));
    for (int s = 1 - count; s <= 0; ++s) {
        // With 4 samples over 8 hours at hour 100, s runs from -3 to 0 and gives the hours 94, 96,
        // 98 and 100. The range therefore starts at 94, one step after the frame's full length of
        // 92.
        const Engine::Decimal at = hour + Engine::Decimal(s) / n * hours;
        if (s == 1 - count) {
            samples.minTimeInHours = at;
        }
        samples.values.push_back(stock.GetPrice(at));
    }
    return samples;
}

std::vector<StockGraphView::Marker> InvestScreen::Markers(const std::list<GameState::StockTrade>& history) const {
    std::vector<StockGraphView::Marker> markers;
    const Stock* stock = *currentStock;
    for (const auto& [traded, hour] : history) {
        if (traded == stock) {
            // The marker's height is calculated from the hour of the trade with the same GetPrice
            // as the curve, so no price needs to be stored with a trade. Trades older than the
            // shown range are passed on too.
            markers.emplace_back(hour, stock->GetPrice(hour));
        }
    }
    return markers;
}

// Reads the hour once and uses it for the chart, the dropdown prices and the current price, so
// that they agree with each other.
void InvestScreen::UpdateUI() {
    if (!gameplay || *currentStock == nullptr) {
        return;
    }
    const Stock& stock = **currentStock;
    const GameState& state = gameplay->GameState();
    const StockTimeFrame& frame = CurrentTimeFrame();
    SetLabelText(timeFrameButtonText, frame.Name);

    const Engine::Decimal hour = gameplay->GetCurrentMarketHour();
    const ChartSamples& samples = CurrentSamples(hour);
    // Without samples (a market too slow for the frame) the price now stands in for the last one.
    const float price = samples.values.empty() ? stock.GetPrice(hour) : samples.values.back();
    const BigRational priceMoney = PriceMoney(price);
    if (stockGraphView) {
        stockGraphView->SetGraphData(samples.values, samples.minTimeInHours, samples.maxTimeInHours,
                                     Markers(state.StockBuyHistory), Markers(state.StockSellHistory),
                                     frame.MarkersScale, frame.GraphLineThickness);
    }
    SetLabelText(stocksDropdownLabel, stock.Name + " - " + Money(priceMoney, true, true, true));

    const std::vector<Stock>& stocks = Stocks();
    const auto& entries = stockDropdownItemsPool.Instances();
    // Replaces the plain names from SetupDropdown with name, price and shares held, for every
    // stock that has an entry, not just the chosen one.
    for (std::size_t i = 0; i < stocks.size() && i < entries.size(); ++i) {
        if (!entries[i]) {
            continue;
        }
        if (auto* label = entries[i]->GetSceneObject().GetComponentInChildren<Engine::RichTextLabel>(true)) {
            label->SetText(stocks[i].Name + " - " + Money(PriceMoney(stocks[i].GetPrice(hour)), true, true, true) +
                           " - " + state.OwnedStockShares.GetValue(&stocks[i]).ToString());
        }
    }

    const Engine::BigInteger owned = state.OwnedStockShares.GetValue(&stock);
    SetLabelText(ownedSharesValueText, owned.ToString());
    SetLabelText(sharesValueText, Money(BigRational(owned) * priceMoney, true, true, true));

    const BigRational profit = gameplay->GetStockProfitLoss(stock);
    const bool gain = profit >= BigRational(0);
    // The sign is written here, which is why the amount is formatted with minusSign off. A profit
    // of exactly 0 counts as a gain and gets "+" and the profit colour.
    SetLabelText(profitLossValueText, std::string(gain ? "+" : "-") + Money(profit, true, true, false));
    if (profitLossValueText) {
        profitLossValueText->SetColor(gain ? profitTextColor : lossTextColor);
    }

    const Engine::BigInteger& amount = *currentBuySellAmount;
    const std::string amountText = GetSharesAmountString(amount);
    const Engine::BigInteger affordable = gameplay->GetAffordableStockAmount(stock);
    // For Max the affordable amount is tested against itself, which leaves the test for more than
    // zero to decide. With 7 affordable, Max can be used and a preset of 10 cannot; with 0
    // affordable, neither can.
    const Engine::BigInteger buyTested = MaxChosen() ? affordable : amount;
    SetLabelText(buyButtonAmountTextField, amountText);
    ShowButtonUsable(buyButton, disabledBuySellButtonSprite,
                     affordable >= buyTested && buyTested > Engine::BigInteger(0));
    // Follows the same pattern with the shares held: with 4 held, a preset of 5 switches selling
    // off, while Max stays usable until none are left.
    const Engine::BigInteger sellTested = MaxChosen() ? owned : amount;
    SetLabelText(sellButtonAmountTextField, amountText);
    ShowButtonUsable(sellButton, disabledBuySellButtonSprite, owned >= sellTested && owned > Engine::BigInteger(0));

    // Max has no single total, since buying and selling would take different amounts, so the word
    // is shown. Multiplying the marker would give minus one share price.
    SetLabelText(totalValueTextField, std::string("<sprite name=\"Money\"> ") +
                                          (MaxChosen() ? std::string(MaxText)
                                                       : Money(priceMoney * BigRational(amount), false, false, true)));
}

} // namespace Quelt
