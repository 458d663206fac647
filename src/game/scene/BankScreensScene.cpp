/*
 * Builds the bank's invest and deposit screens from nested boxes, labels and buttons at fixed
 * coordinates, and stores pointers to the parts in the fields of the two screen components. Small
 * helpers make the repeated pieces, such as captioned figures, amount pills and two-line action
 * buttons. Build creates both screens first and the tab row after them, because the tabs are
 * paired with the finished screen objects. It then links the screens back to the tab switcher and
 * registers them for sliding.
 */
#include "game/scene/BankScreensScene.hpp"

#include "engine/fx/InterfaceLineRenderer.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LinearLayoutGroup.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/scene/SceneKit.hpp"
#include "game/scene/TabRowScene.hpp"
#include "game/scene/Theme.hpp"
#include "game/ui/DepositScreen.hpp"
#include "game/ui/HideableTabsSwitcher.hpp"
#include "game/ui/InvestScreen.hpp"
#include "game/ui/SharesAmountButton.hpp"
#include "game/ui/SlidingScreensGroup.hpp"
#include "game/ui/TabButton.hpp"
#include "game/ui/TabSwitcher.hpp"
#include "utility/PointerEvents.hpp"

namespace Quelt {

namespace {

// Content starts 6 units below the tab row. The blocks of both screens are placed relative to this
// value, so a change here moves them together.
constexpr float Top = BankTheme::TabRowHeight + 6;
constexpr float EntryHeight = 52.0f;
constexpr float AmountWidth = 96.0f;
// Five pills of 96 with four gaps of 9 take 480 + 36 = 516 units, exactly the width of the row in
// AmountRow. Change the two values together.
constexpr float AmountGap = 9.0f;

// A transparent cover that takes every tap over its parent while shown.
PointerEvents& InputBlock(const SceneKit& kit, Engine::SceneObject& parent, const char* name, Engine::Color tint) {
    // The block is a child that fills its parent, so it covers exactly the object it is given: the
    // menu for the drop-down, the whole screen for the global block.
    Engine::SceneObject& object = kit.Fill(name, parent).GetSceneObject();
    // No sprite: a plain rectangle edge to edge.
    auto& image = object.AddComponent<Engine::InterfaceImage>();
    image.SetColor(tint);
    image.SetRaycastTarget(true);
    // Hidden from the start, so the parent stays usable until someone activates the block. A
    // caller that needs it shown at once must activate it itself, as BuildDropdown does.
    object.SetActive(false);
    return object.AddComponent<PointerEvents>();
}

// A small caption over a bold value, inside a card.
Engine::RichTextLabel& Figure(const SceneKit& kit, Engine::SceneObject& parent, const char* name, const char* caption,
                              float x, float y, float width, float valueSize = Theme::Heading) {
    // The box is 58 high: the caption takes 0 to 22 and the value 22 to 56. Only the value label
    // is returned, since the caption text is fixed here.
    Engine::SceneObject& object = kit.Box(name, parent, x, y, width, 58).GetSceneObject();
    kit.Label(kit.Box("Caption", object, 0, 0, width, 22).GetSceneObject(), caption, Theme::Caption, Theme::InkSoft);
    return kit.Label(kit.Box("Value", object, 0, 22, width, 34).GetSceneObject(), "", valueSize, Theme::Ink, true);
}

// A pill with a caption; its highlight shows while it is the chosen one.
SharesAmountButton& AmountButton(const SceneKit& kit, Engine::SceneObject& row, const std::string& name, float x) {
    Engine::SceneObject& object = kit.Box(name, row, x, 0, AmountWidth, Theme::MinTouch + 4).GetSceneObject();
    auto& face = kit.Image(object, Theme::Pill, Theme::Surface, true);
    auto& amount = object.AddComponent<SharesAmountButton>();
    amount.button = &kit.FaceButton(object, face);
    // Created before the caption, so the text comes after the highlight among the children and is
    // not hidden behind it.
    Engine::SceneObject& highlight = kit.Fill("Selected", object).GetSceneObject();
    kit.Image(highlight, Theme::Pill, Theme::Accent);
    amount.selectedBackground = &highlight;
    kit.Label(kit.Fill("Caption", object).GetSceneObject(), "", Theme::Body, Theme::Ink, true,
              Engine::HorizontalAlignment::Center);
    return amount;
}

// Builds the pills from left to right, so the position in the returned vector is also the position
// on screen. With a step of 96 + 9 = 105, the pills start at 0, 105, 210, 315 and 420, and the
// fifth ends at 516. A sixth would start at 525, outside the row, so count should not exceed five
// without a new width or gap.
std::vector<Engine::Ref<SharesAmountButton>> AmountRow(const SceneKit& kit, Engine::SceneObject& parent, float y,
                                                       int count) {
    Engine::SceneObject& row = kit.Box("Amounts", parent, 12, y, 516, Theme::MinTouch + 4).GetSceneObject();
    std::vector<Engine::Ref<SharesAmountButton>> buttons;
    for (int i = 0; i < count; ++i) {
        buttons.emplace_back(
            &AmountButton(kit, row, "Amount" + std::to_string(i), static_cast<float>(i) * (AmountWidth + AmountGap)));
    }
    return buttons;
}

// A raised action button with its verb on top and an amount below it.
Engine::Button& ActionButton(const SceneKit& kit, Engine::SceneObject& parent, const char* name, const char* verb,
                             float x, float y, Engine::Color color, Engine::Ref<Engine::RichTextLabel>& amount) {
    // The verb's label is made by CaptionButton and fetched again by its child name "Caption"; the
    // lookup result is used unchecked, so that name has to stay the same in both places.
    Engine::Button& button = kit.Haptic(kit.CaptionButton(name, parent, x, y, 252, 76, color, verb));
    auto* caption = button.GetSceneObject().Find("Caption")->GetComponent<Engine::InterfaceRect>();
    // Shrinks the verb's area from below by 34 units and from above by 4, which makes room for the
    // amount box at 40 to 66 of the button's 76 units.
    caption->SetOffsetMin({0.0f, 34.0f});
    caption->SetOffsetMax({0.0f, -4.0f});
    auto& value = kit.Box("Amount", button.GetSceneObject(), 0, 40, 252, 26);
    // The label leaves through the reference parameter, so callers pass the screen's own field and
    // use the return value for the button itself.
    amount = &kit.Label(value.GetSceneObject(), "", Theme::Caption + 1, Theme::OnAccent, true,
                        Engine::HorizontalAlignment::Center);
    return button;
}

// Takes the screen as auto, so one body serves both InvestScreen and DepositScreen. A type passed
// here only needs fields with these three names that accept the context's values.
void Navigation(auto& screen, const BankScreensScene::Context& context) {
    screen.screenSwitching = context.screenSwitching;
    screen.slidingScreensGroup = context.slidingScreensGroup;
    screen.mainScreensButtonsSwitcher = context.bottomBar;
}

void BuildChart(const SceneKit& kit, Engine::SceneObject& object, InvestScreen& screen) {
    // The card ends at Top + 66 + 236 = Top + 302, which leaves 10 units before the holdings card
    // at Top + 312.
    Engine::SceneObject& card = kit.Box("Chart", object, 12, Top + 66, 516, 236).GetSceneObject();
    kit.Panel(card);
    Engine::SceneObject& back = kit.Fill("Back", card, 12).GetSceneObject();
    kit.Image(back, Theme::Plain, BankTheme::ChartBack);
    Engine::SceneObject& area = kit.Fill("Line", back, 14).GetSceneObject();
    // The graph component and the line renderer sit on the same object, and the graph reaches the
    // renderer through the pointer set below.
    auto& graph = area.AddComponent<StockGraphView>();
    auto& line = area.AddComponent<Engine::InterfaceLineRenderer>();
    line.SetColor(BankTheme::ChartLine);
    graph.lineRenderer = &line;
    auto marker = [&](const char* name, Engine::Color color) -> Engine::InterfaceRect& {
        auto& rect = kit.Centered(name, area, 0, 0, BankTheme::MarkerSize, BankTheme::MarkerSize);
        kit.Image(rect.GetSceneObject(), Theme::Circle, color);
        return rect;
    };
    // The two markers are templates handed to the pools, one per colour, not markers for actual
    // trades. They are made under the line area, beside the renderer whose line they annotate.
    graph.buyMarkersPool.SetInstanceTemplate(&marker("BuyMarker", BankTheme::BuyMarker));
    graph.sellMarkersPool.SetInstanceTemplate(&marker("SellMarker", BankTheme::SellMarker));
    screen.stockGraphView = &graph;
}

void BuildDropdown(const SceneKit& kit, Engine::SceneObject& object, InvestScreen& screen) {
    // The menu holds its own input block, so the block goes with it whichever way the menu closes.
    Engine::SceneObject& menu = kit.Fill("StockMenu", object).GetSceneObject();
    screen.dropdownInputBlock = &InputBlock(kit, menu, "DropdownInputBlock", Theme::Scrim);
    // InputBlock returns its object inactive. Here it has to be active, because the menu's own
    // state decides whether the block is seen; left inactive, it would not catch taps when the
    // menu opens.
    screen.dropdownInputBlock->GetSceneObject().SetActive(true);
    // The height of 0 is only a starting value: the size fitter below takes the height from the
    // preferred size of the rows, so the list grows with the number of stocks.
    auto& list = kit.Box("List", menu, 12, Top, 516, 0);
    kit.Panel(list.GetSceneObject());
    auto& group = list.GetSceneObject().AddComponent<Engine::VerticalLayoutGroup>();
    group.SetPadding({10, 10, 8, 10});
    group.SetSpacing(4);
    // Without this the group could stretch the rows to share spare height instead of leaving them
    // at EntryHeight.
    group.Settings().childForceExpandHeight = false;
    list.GetSceneObject().AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(Engine::FitMode::PreferredSize);
    // Position 0, 0 is enough because the layout group places the rows. Minimum and preferred
    // height are equal, which fixes each row at 52 units; with the spacing of 4, one more row
    // makes the list 56 units taller.
    auto entryRow = [&](const char* name) -> Engine::SceneObject& {
        Engine::SceneObject& row = kit.Box(name, list.GetSceneObject(), 0, 0, 496, EntryHeight).GetSceneObject();
        auto& element = row.AddComponent<Engine::LayoutElement>();
        element.SetMinHeight(EntryHeight);
        element.SetPreferredHeight(EntryHeight);
        return row;
    };

    // The heading row doubles as the control that closes the menu. Its image is fully clear and
    // exists to make the whole row a tap target, not just the caption and the icon.
    Engine::SceneObject& header = entryRow("CloseArea");
    kit.Image(header, Theme::Plain, Engine::Color::Clear(), true);
    screen.dropdownCloseArea = &header.AddComponent<Engine::Button>();
    kit.Label(kit.Box("Caption", header, 14, 0, 400, EntryHeight).GetSceneObject(), "Choose a stock", Theme::Heading,
              Theme::Ink, true);
    kit.Icon("Close", header, 450, 12, 28, ThemeIcons::Close);

    // This single row is the pool's template, so its look and child names carry over to the stock
    // entries made from it. The caption is left empty because the text differs per stock.
    Engine::SceneObject& entry = entryRow("Entry");
    auto& button = kit.FaceButton(entry, kit.Image(entry, Theme::Plain, Theme::SurfaceSunken, true));
    kit.Icon("Icon", entry, 12, 10, 32, BankTheme::ChartIcon);
    kit.Label(kit.Box("Caption", entry, 56, 0, 430, EntryHeight).GetSceneObject(), "", Theme::Body, Theme::Ink, true);
    screen.stockDropdownItemsPool.SetInstanceTemplate(&button);
    screen.stockChoiceMenu = &menu;
}

InvestScreen& BuildInvestScreen(const SceneKit& kit, Engine::SceneObject& screens,
                                const BankScreensScene::Context& context) {
    Engine::SceneObject& object = kit.Fill("InvestScreen", screens).GetSceneObject();
    auto& screen = object.AddComponent<InvestScreen>();
    Navigation(screen, context);
    screen.statusWarnings = context.statusWarnings;

    // The stock choice spans 12 to 364 and the time frame button 374 to 528, so together they
    // cover the same 12 to 528 as the cards below.
    Engine::SceneObject& choice = kit.Box("StockChoice", object, 12, Top, 352, 56).GetSceneObject();
    screen.stockChoiceButton = &kit.FaceButton(choice, kit.Panel(choice));
    kit.Icon("Icon", choice, 14, 12, 32, BankTheme::ChartIcon);
    screen.stocksDropdownLabel =
        &kit.Label(kit.Box("Label", choice, 54, 0, 264, 56).GetSceneObject(), "", Theme::Body, Theme::Ink, true);
    kit.Label(kit.Box("Arrow", choice, 318, 0, 26, 56).GetSceneObject(), "\xE2\x96\xBC", Theme::Caption,
              Theme::InkSoft);

    Engine::SceneObject& frame = kit.Box("TimeFrame", object, 374, Top, 154, 56).GetSceneObject();
    screen.timeFrameButton = &kit.FaceButton(frame, kit.Image(frame, Theme::Button, Theme::Secondary, true));
    kit.Icon("Icon", frame, 14, 12, 28, BankTheme::ClockIcon);
    screen.timeFrameButtonText =
        &kit.Label(kit.Box("Caption", frame, 48, 0, 100, 50).GetSceneObject(), "", Theme::Body, Theme::OnAccent, true);

    BuildChart(kit, object, screen);

    // The three figures start 160 units apart at 18, 178 and 338. The last is wider, 170 instead
    // of 150, and ends at 508 inside the 516 wide card.
    Engine::SceneObject& figures = kit.Box("Holdings", object, 12, Top + 312, 516, 76).GetSceneObject();
    kit.Panel(figures);
    screen.ownedSharesValueText = &Figure(kit, figures, "Owned", "Shares owned", 18, 10, 150);
    screen.sharesValueText = &Figure(kit, figures, "Value", "Value", 178, 10, 150);
    screen.profitLossValueText = &Figure(kit, figures, "ProfitLoss", "Profit / loss", 338, 10, 170);
    // Both colours are handed over as data because the profit label is created with the plain ink
    // colour and has no notion of gain or loss.
    screen.profitTextColor = BankTheme::Profit;
    screen.lossTextColor = BankTheme::Loss;

    screen.buySellAmountButtons = AmountRow(kit, object, Top + 398, 5);

    Engine::SceneObject& total = kit.Box("Total", object, 12, Top + 458, 516, 40).GetSceneObject();
    kit.Label(kit.Box("Caption", total, 6, 0, 200, 40).GetSceneObject(), "Total price", Theme::Body, Theme::InkSoft);
    screen.totalValueTextField = &kit.Label(kit.Box("Value", total, 210, 0, 300, 40).GetSceneObject(), "",
                                            Theme::Heading, Theme::Money, true, Engine::HorizontalAlignment::Right);

    // Buy spans 12 to 264 and Sell 276 to 528, a gap of 12. Each call also fills the screen's
    // matching amount field through its last argument.
    screen.buyButton =
        &ActionButton(kit, object, "Buy", "Buy", 12, Top + 506, Theme::Primary, screen.buyButtonAmountTextField);
    screen.sellButton =
        &ActionButton(kit, object, "Sell", "Sell", 276, Top + 506, BankTheme::Sell, screen.sellButtonAmountTextField);
    // Looked up by name here and kept on the screen, so the screen needs no knowledge of the
    // theme. The upgrade button of the deposit screen uses the same sprite.
    screen.disabledBuySellButtonSprite = Engine::SpriteRegistry::Shared().Find(Theme::ButtonFlat);

    // The menu and then the global block are built last, so these covers come after the other
    // children of the screen. Add new controls above this point, or they would follow the covers
    // in child order.
    BuildDropdown(kit, object, screen);
    screen.globalInputBlock = &InputBlock(kit, object, "GlobalInputBlock", Theme::Scrim);
    return screen;
}

// Follows the same pattern as the invest screen, with its cards stacked by offsets from Top; a
// taller card means shifting the offsets of everything below it.
DepositScreen& BuildDepositScreen(const SceneKit& kit, Engine::SceneObject& screens,
                                  const BankScreensScene::Context& context) {
    Engine::SceneObject& object = kit.Fill("DepositScreen", screens).GetSceneObject();
    auto& screen = object.AddComponent<DepositScreen>();
    screen.statusWarnings = context.statusWarnings;
    Navigation(screen, context);

    Engine::SceneObject& balance = kit.Box("Balance", object, 12, Top, 516, 190).GetSceneObject();
    kit.Panel(balance);
    kit.Label(kit.Box("Caption", balance, 20, 16, 300, 26).GetSceneObject(), "Deposited", Theme::Caption + 1,
              Theme::InkSoft);
    screen.depositedCashValueTextField = &kit.Label(kit.Box("Deposited", balance, 20, 42, 480, 48).GetSceneObject(), "",
                                                    Theme::Display, Theme::Money, true);
    kit.Image(kit.Box("Rule", balance, 20, 104, 476, 2).GetSceneObject(), Theme::Plain, Theme::Track);
    // The two figures sit side by side under the rule, at 20 to 250 and 270 to 500, and end at 116
    // + 58 = 174 in the 190 high card.
    screen.interestRateValueTextField = &Figure(kit, balance, "InterestRate", "Interest rate", 20, 116, 230);
    screen.incomeValueTextField = &Figure(kit, balance, "Income", "Income", 270, 116, 230);

    Engine::SceneObject& upgrade = kit.Box("Upgrade", object, 12, Top + 206, 516, 140).GetSceneObject();
    kit.Panel(upgrade);
    kit.Label(kit.Box("Title", upgrade, 20, 12, 300, 28).GetSceneObject(), "Better yield", Theme::Heading, Theme::Ink,
              true);
    // Reads from left to right as current yield, arrow, next yield: 20 to 116, 118 to 146 and 156
    // to 266. The upgrade button follows from 282 to 500, so widening any of them needs the others
    // moved.
    screen.currentYieldTextField = &Figure(kit, upgrade, "CurrentYield", "Now", 20, 50, 96);
    kit.Icon("Arrow", upgrade, 118, 70, 28, BankTheme::ArrowIcon);
    screen.nextYieldTextField = &Figure(kit, upgrade, "NextYield", "Next level", 156, 50, 110);
    Engine::SceneObject& button = kit.Box("IncreaseLevel", upgrade, 282, 22, 218, 88).GetSceneObject();
    screen.increaseLevelButton = &kit.FaceButton(button, kit.Image(button, Theme::Button, Theme::Primary, true));
    kit.Icon("Icon", button, 16, 16, 30, BankTheme::UpgradeIcon);
    kit.Label(kit.Box("Caption", button, 54, 8, 150, 34).GetSceneObject(), "Upgrade", Theme::Heading, Theme::OnAccent,
              true);
    // The cost has its own label below the button's caption: the caption takes 8 to 42 and the
    // cost 44 to 74 of the 88 units, so the price can change without touching the caption.
    screen.yieldIncreaseCostTextField =
        &kit.Label(kit.Box("Cost", button, 12, 44, 194, 30).GetSceneObject(), "", Theme::Body, Theme::OnAccent, true,
                   Engine::HorizontalAlignment::Center);
    screen.increaseLevelButtonDisabledSprite = Engine::SpriteRegistry::Shared().Find(Theme::ButtonFlat);

    kit.Label(kit.Box("PercentCaption", object, 20, Top + 364, 500, 28).GetSceneObject(), "Share to move", Theme::Body,
              Theme::InkSoft, true);
    // The number of pills follows the screen's ButtonsPercentages, so the row and that list cannot
    // differ in length. The row has room for five.
    screen.percentageButtons = AmountRow(kit, object, Top + 396, static_cast<int>(screen.ButtonsPercentages.size()));
    screen.depositButton = &ActionButton(kit, object, "Deposit", "Deposit", 12, Top + 470, Theme::Primary,
                                         screen.depositButtonValueTextField);
    screen.withdrawButton = &ActionButton(kit, object, "Withdraw", "Withdraw", 276, Top + 470, Theme::Secondary,
                                          screen.withdrawButtonValueTextField);
    return screen;
}

} // namespace

BankScreensScene::Parts BankScreensScene::Build(const SceneKit& kit, Engine::SceneObject& screens,
                                                const Context& context) {
    Parts parts;
    parts.investScreen = &BuildInvestScreen(kit, screens, context);
    parts.depositScreen = &BuildDepositScreen(kit, screens, context);

    // The row shares its parent with the screens and is created after them.
    const TabRowScene::Parts tabRow = TabRowScene::Build(kit, screens, "BankTabs", BankTheme::TabRowHeight);
    TabSwitcher& tabs = *tabRow.tabSwitcher;
    HideableTabsSwitcher& hideable = *tabRow.hideable;
    // Fixes what the tabs have in common, so each call names only its caption, icon and x. Tabs
    // are 150 wide: Invest ends at 164 and Deposit starts at 172.
    const auto tab = [&](const char* name, const char* caption, const char* icon, float x) -> TabButton& {
        return TabRowScene::AddTab(kit, *tabRow.row, name, caption,
                                   {.x = x, .y = 6, .width = 150, .height = Theme::MinTouch, .icon = icon});
    };
    TabButton& investTab = tab("InvestTab", "Invest", BankTheme::ChartIcon, 14);
    TabButton& depositTab = tab("DepositTab", "Deposit", BankTheme::SavingsIcon, 172);
    // Assigning replaces the whole list of pairs, so a further tab has to be added to this list.
    // Each pair ties a screen object to the button that stands for it; a mix-up here would open
    // the wrong screen.
    tabs.screenButtonPairs = {{&parts.investScreen->GetSceneObject(), &investTab},
                              {&parts.depositScreen->GetSceneObject(), &depositTab}};
    // Set here and not in the screen builders, because the switcher does not exist until the tab
    // row is built. Both screens share the one switcher, which is also returned to the caller.
    parts.investScreen->bankTabSwitcher = &hideable;
    parts.depositScreen->bankTabSwitcher = &hideable;
    parts.bankTabs = &hideable;

    // The group is optional; without it the screens are built and tabbed but not registered for
    // sliding. The screens are appended, invest before deposit, after whatever the group already
    // holds.
    if (context.slidingScreensGroup != nullptr) {
        context.slidingScreensGroup->screens.push_back(&parts.investScreen->GetSceneObject());
        context.slidingScreensGroup->screens.push_back(&parts.depositScreen->GetSceneObject());
    }
    return parts;
}

} // namespace Quelt
