/*
 * Builds the casino as one work screen that holds three pages of its own: the game list, the bet
 * page and the blackjack table. Build creates the root object with its own sliding group and
 * screen switching, lets the helpers add the pages below it, then links pages and casino to each
 * other. Last, it makes the result popup and enters the casino in the outer sliding group, the tab
 * switcher and the bottom bar, skipping those whose context pointers are null. The helpers leave
 * the links between pages to Build, since the later pages do not exist yet while the earlier ones
 * are made.
 */
#include "game/scene/CasinoScreensScene.hpp"

#include "engine/render/SpriteRegistry.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/casino/CasinoBetScreen.hpp"
#include "game/casino/CasinoBlackJackScreen.hpp"
#include "game/casino/CasinoCard.hpp"
#include "game/scene/SceneKit.hpp"
#include "game/scene/ScrollListScene.hpp"
#include "game/scene/Theme.hpp"
#include "game/ui/CasinoBlackJackResultPopup.hpp"
#include "game/ui/CasinoScreen.hpp"
#include "game/ui/HideableTabsSwitcher.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/PopupsStack.hpp"
#include "game/ui/ScreenSwitching.hpp"
#include "game/ui/ScreensButtonsSwitcher.hpp"
#include "game/ui/SharesAmountButton.hpp"
#include "game/ui/SlidingScreensGroup.hpp"
#include "game/ui/TabButton.hpp"
#include "game/ui/TabSwitcher.hpp"
#include "utility/PointerEvents.hpp"

namespace Quelt {

namespace {

using Casino::CasinoBetScreen;
using Casino::CasinoBlackJackScreen;
using Casino::CasinoCard;

// Full width of the page, used to centre text across the table.
constexpr float ScreenWidth = 540.0f;
// The work tab row lies over the top of the list and the bet screen; the table hides it.
constexpr float TabRowHeight = 60.0f;
// The icon badge and the play button are placed by hand inside this height, so a change here calls
// for new offsets in the row.
constexpr float RowHeight = 116.0f;

// --- the game list ---

CasinoGameItem& BuildGameRow(const SceneKit& kit, Engine::SceneObject& content) {
    // This row becomes the template of the game list's pool. Its joker icon and empty title are
    // starting values for the item to replace through the pointers stored below.
    Engine::SceneObject& row = kit.ListRow("GameRow", content, RowHeight);
    auto& item = row.AddComponent<CasinoGameItem>();
    item.icon = &kit.IconBadge(row, 18, 20, 72, 12, CasinoTheme::Felt.WithAlpha(0.14f), CasinoIcons::Joker);
    item.titleText = &kit.Text("Title", row, 104, 24, 240, 64, "", Theme::Title, Theme::Ink, true);

    Engine::Button& button = kit.Haptic(
        kit.CaptionButton("Play", row, 350, 28, 136, 58, Theme::Primary, CasinoGameItem::PlayText, Theme::Body - 2));
    // The caption button must have a child named "Caption" that carries a text label, since the
    // result of Find is used without a test.
    item.buttonText = button.GetSceneObject().Find("Caption")->GetComponent<Engine::RichTextLabel>();
    item.playButton = &button;
    item.buttonImage = button.GetSceneObject().GetComponent<Engine::InterfaceImage>();
    // The same colour the button is built with, so an untouched template already looks playable.
    // The second colour gives the item a muted look for games that cannot be played yet.
    item.playButtonColor = Theme::Primary;
    item.comingSoonButtonColor = Theme::InkSoft;
    return item;
}

// Makes the first casino page, a fixed banner with a scrolling list under it, and returns the page
// object so that Build can put it in the sliding group. The list's scroll view and row pool go
// straight into the casino screen.
Engine::SceneObject& BuildGameSelection(const SceneKit& kit, CasinoScreen& screen) {
    Engine::SceneObject& page = kit.Fill("GameSelection", screen.GetSceneObject()).GetSceneObject();

    Engine::SceneObject& banner = kit.Box("Banner", page, 12, TabRowHeight + 8, 516, 116).GetSceneObject();
    kit.Image(banner, Theme::Plain, CasinoTheme::Felt);
    kit.Image(kit.Fill("Line", banner, 6).GetSceneObject(), Theme::ButtonOutline, CasinoTheme::FeltLine);
    kit.Icon("Icon", banner, 26, 22, 72, CasinoIcons::SlotMachine);
    kit.Text("Title", banner, 116, 22, 360, 42, "Casino", Theme::Display, CasinoTheme::FeltInk, true);
    kit.Text("Subtitle", banner, 116, 64, 380, 30, "Feeling lucky? Pick a game.", Theme::Body,
             CasinoTheme::FeltInk.WithAlpha(0.8f));

    // The banner runs from 68 to 184 and the list starts at 196, 12 units lower. The height then
    // comes to 684 - 196 - 8 = 480, so the list ends at 676.
    const float listTop = TabRowHeight + 136;
    const ScrollListScene::Parts list =
        ScrollListScene::Build(kit, page, 12, listTop, 516, 684 - listTop - 8, {4, {4, 4, 2, 12}});
    screen.scrollView = list.scrollView;
    screen.casinoGamesItemsPool.SetInstanceTemplate(&BuildGameRow(kit, *list.content));
    return page;
}

// --- the bet screen ---

SharesAmountButton& BuildAmountButton(const SceneKit& kit, Engine::SceneObject& row, int index, float x) {
    // The index makes the object names differ, from Amount0 to Amount4. It has no effect on the
    // position, which the caller passes as x.
    Engine::SceneObject& object = kit.Box("Amount" + std::to_string(index), row, x, 0, 88, 60).GetSceneObject();
    auto& button = kit.FaceButton(object, kit.Image(object, Theme::Plain, Theme::SurfaceSunken, true));
    auto& amount = object.AddComponent<SharesAmountButton>();
    amount.button = &button;
    // Made after the button's face and before the caption, so that the highlight covers the face
    // but not the text. It is a separate object, which lets the button show or hide it as a whole.
    Engine::SceneObject& selected = kit.Fill("Selected", object).GetSceneObject();
    kit.Image(selected, Theme::Plain, Theme::Accent);
    amount.selectedBackground = &selected;
    kit.Label(kit.Fill("Caption", object).GetSceneObject(), "", Theme::Body, Theme::Ink, true,
              Engine::HorizontalAlignment::Center);
    return amount;
}

// Builds the stake page and returns its component. The sliding group, the screen switching and the
// way to the table are not set here, because they belong to the casino as a whole; Build adds the
// first two afterwards.
CasinoBetScreen& BuildBetScreen(const SceneKit& kit, CasinoScreen& casino, const CasinoScreensScene::Context& context) {
    Engine::SceneObject& page = kit.Fill("BetScreen", casino.GetSceneObject()).GetSceneObject();
    auto& screen = page.AddComponent<CasinoBetScreen>();

    Engine::SceneObject& panel = kit.Box("Panel", page, 12, TabRowHeight + 8, 516, 600).GetSceneObject();
    kit.Panel(panel);
    // The panel is 516 wide with a margin of 28 on both sides, and 516 - 56 = 460. Widening the
    // panel means changing this too.
    constexpr float inner = 460.0f;
    kit.IconBadge(panel, 28, 26, 76, 12, CasinoTheme::Felt.WithAlpha(0.14f), CasinoIcons::Joker);
    screen.gameNameText = &kit.Text("GameName", panel, 120, 26, 360, 42, "BlackJack", Theme::Title, Theme::Ink, true);
    kit.Text("Hint", panel, 120, 66, 360, 30, "Beat the dealer without going over 21", Theme::Caption + 1,
             Theme::InkSoft);

    kit.Text("StakeCaption", panel, 28, 126, inner, 28, "CHOOSE YOUR STAKE", Theme::Caption, Theme::InkSoft, true);
    Engine::SceneObject& row = kit.Box("Amounts", panel, 28, 158, inner, 60).GetSceneObject();
    // Five buttons of 88 units at steps of 93 leave gaps of 5, and 4 * 93 + 88 = 460 fills the row
    // exactly. A sixth button would need a smaller step and width. The vector keeps them from left
    // to right.
    for (int i = 0; i < 5; ++i) {
        screen.betAmountButtons.emplace_back(&BuildAmountButton(kit, row, i, static_cast<float>(i) * 93.0f));
    }

    Engine::SceneObject& total = kit.Box("Total", panel, 28, 244, inner, 128).GetSceneObject();
    kit.Image(total, Theme::Plain, CasinoTheme::Felt);
    kit.Image(kit.Fill("Line", total, 6).GetSceneObject(), Theme::ButtonOutline, CasinoTheme::FeltLine);
    kit.Text("Caption", total, 0, 18, inner, 28, "YOUR BET", Theme::Caption, CasinoTheme::FeltInk.WithAlpha(0.8f), true,
             Engine::HorizontalAlignment::Center);
    // Shows "$0" from the start, so the box is not blank before a stake has been chosen.
    screen.totalBetValueText = &kit.Text("Value", total, 0, 46, inner, 60, "$0", Theme::Display + 6, CasinoTheme::Gold,
                                         true, Engine::HorizontalAlignment::Center);

    auto& rules =
        kit.Text("Rules", panel, 28, 392, inner, 64, "A win pays your stake, a loss takes it, a draw changes nothing.",
                 Theme::Body - 1, Theme::InkSoft, false, Engine::HorizontalAlignment::Center);
    // The sentence is meant to break into lines within the 460 unit box, which has a height of 64
    // for it.
    rules.SetWrapping(true);

    screen.dealButton =
        &kit.Haptic(kit.CaptionButton("Deal", panel, 28, 484, inner, 76, Theme::Primary, "Deal", Theme::Title));

    // Over the page while the number pad is open; a tap on it closes the pad.
    Engine::SceneObject& block = kit.Fill("InputBlock", page).GetSceneObject();
    // Fully clear, so the page stays visible beneath it, while the image still gives the block a
    // surface for taps. It is made last on the page and so lies over the panel and its buttons.
    kit.Image(block, Theme::Plain, Engine::Color::Clear(), true);
    block.AddComponent<PointerEvents>();
    // Starts switched off, as an active block would cover the whole page and keep taps from the
    // stake and deal buttons.
    block.SetActive(false);
    screen.globalInputBlock = &block;
    screen.statusWarnings = context.statusWarnings;
    return screen;
}

// --- the blackjack table ---

CasinoCard& BuildCardTemplate(const SceneKit& kit, Engine::SceneObject& page, const char* name, float centreX,
                              float bottomY) {
    // The text, symbol and medallion positions below are worked out from these two sizes, so the
    // card can change its size in the theme without new offsets here.
    constexpr float w = CasinoTheme::CardWidth;
    constexpr float h = CasinoTheme::CardHeight;
    auto& rect = kit.Box(name, page, 0, 0, w, h);
    // Placed by its bottom centre, the pivot the card grows from.
    rect.SetPivot({0.5f, 0.0f});
    // The caller gives the bottom edge as a distance down from the top of the page, while the
    // anchored position counts upwards, hence the minus sign. A dealer card with a bottom of 208
    // is placed at -208. This replaces the 0, 0 the box was made with.
    rect.SetAnchoredPosition({centreX, -bottomY});
    Engine::SceneObject& object = rect.GetSceneObject();
    auto& card = object.AddComponent<CasinoCard>();
    kit.Image(kit.Fill("Shadow", object, -2).GetSceneObject(), Theme::Plain, CasinoTheme::FeltShade);
    kit.Image(kit.Fill("Face", object).GetSceneObject(), Theme::Plain, CasinoTheme::CardFace);
    kit.Image(kit.Fill("Edge", object).GetSceneObject(), Theme::ButtonOutline, Theme::Track);
    card.upperValueText = &kit.Text("Upper", object, 8, 4, 44, 34, "", Theme::Title, CasinoTheme::CardBlack, true);
    // Mirrors the upper value: 44 wide at w - 52 leaves 8 units on the right, and 34 high at h -
    // 38 leaves 4 at the bottom.
    card.lowerValueText = &kit.Text("Lower", object, w - 52, h - 38, 44, 34, "", Theme::Title, CasinoTheme::CardBlack,
                                    true, Engine::HorizontalAlignment::Right);
    card.symbolImage = &kit.Image(kit.Centered("Symbol", object, w * 0.5f, h * 0.5f + 2, 50, 50).GetSceneObject(),
                                  CasinoIcons::Spades);
    // Made last so that it lies over the face, values and symbol. Its line and medallion are
    // children of the reverse, so hiding this object uncovers the whole face in one step.
    Engine::SceneObject& reverse = kit.Fill("Reverse", object).GetSceneObject();
    card.reverseImage = &kit.Image(reverse, Theme::Plain, CasinoTheme::CardBack);
    kit.Image(kit.Fill("Line", reverse, 7).GetSceneObject(), Theme::ButtonOutline, CasinoTheme::Gold.WithAlpha(0.7f));
    kit.Image(kit.Centered("Medallion", reverse, w * 0.5f, h * 0.5f, 46, 46).GetSceneObject(), Theme::Circle,
              CasinoTheme::Gold.WithAlpha(0.35f));

    // The template carries all four suits and both text colours, so a card can take on its suit
    // without looking anything up. The spade and the black text set above are just starting
    // values.
    Engine::SpriteRegistry& sprites = Engine::SpriteRegistry::Shared();
    card.clubSymbolSprite = sprites.Find(CasinoIcons::Clubs);
    card.diamondSymbolSprite = sprites.Find(CasinoIcons::Diamonds);
    card.heartSymbolSprite = sprites.Find(CasinoIcons::Hearts);
    card.spadeSymbolSprite = sprites.Find(CasinoIcons::Spades);
    card.redTextColor = CasinoTheme::CardRed;
    card.blackTextColor = CasinoTheme::CardBlack;
    return card;
}

// Builds the name of a hand with a score pill beside it and returns the label inside the pill.
// That label starts empty, and the table screen writes the hand's value through it.
Engine::RichTextLabel& HandHeader(const SceneKit& kit, Engine::SceneObject& page, const char* name, const char* caption,
                                  float y) {
    Engine::SceneObject& header = kit.Box(name, page, 26, y, 240, 40).GetSceneObject();
    kit.Text("Caption", header, 0, 0, 100, 40, caption, Theme::Body, CasinoTheme::FeltInk, true);
    Engine::SceneObject& pill = kit.Box("Score", header, 104, 2, 96, 36).GetSceneObject();
    kit.Image(pill, Theme::Pill, CasinoTheme::FeltShade);
    return kit.Label(kit.Fill("Value", pill).GetSceneObject(), "", Theme::Heading, CasinoTheme::FeltInk, true,
                     Engine::HorizontalAlignment::Center);
}

// Fixes the height, size and text style that both table buttons share. They start at 566, 18 units
// below the felt, which ends at 548.
Engine::Button& TableButton(const SceneKit& kit, Engine::SceneObject& page, const char* name, float x,
                            Engine::Color color, const char* caption) {
    return kit.Haptic(kit.CaptionButton(name, page, x, 566, 246, 72, color, caption, Theme::Title));
}

// Builds the table from top to bottom: the dealer's hand, the bet, the player's hand and the two
// buttons. Both hands use the same card helper but get a template of their own, since the two
// pools place their cards at different heights.
CasinoBlackJackScreen& BuildTable(const SceneKit& kit, CasinoScreen& casino) {
    Engine::SceneObject& page = kit.Fill("BlackJackScreen", casino.GetSceneObject()).GetSceneObject();
    auto& screen = page.AddComponent<CasinoBlackJackScreen>();

    Engine::SceneObject& felt = kit.Box("Felt", page, 6, 8, 528, 540).GetSceneObject();
    kit.Image(felt, Theme::Plain, CasinoTheme::Felt);
    kit.Image(kit.Fill("Line", felt, 8).GetSceneObject(), Theme::ButtonOutline, CasinoTheme::FeltLine);

    screen.dealerHandValueText = &HandHeader(kit, page, "DealerHeader", "Dealer", 26);
    // The cards are placed by their centre, so half the card width is added to keep the left edge
    // of the first card at 24 whatever the width is.
    const float firstCard = 24.0f + CasinoTheme::CardWidth * 0.5f;
    screen.dealerCardsPool.SetInstanceTemplate(&BuildCardTemplate(kit, page, "DealerCard", firstCard, 208));
    kit.Text("HouseRule", page, 0, 216, ScreenWidth, 24, "DEALER STANDS ON ALL 17s", Theme::Small,
             CasinoTheme::FeltLine, true, Engine::HorizontalAlignment::Center);

    // Centred at 270 with a height of 52, the pill spans 244 to 296. That fits between the house
    // rule, which ends at 240, and the player's header at 306.
    Engine::SceneObject& bet = kit.Centered("Bet", page, 270, 270, 260, 52).GetSceneObject();
    kit.Image(bet, Theme::Pill, CasinoTheme::FeltShade);
    kit.Icon("Icon", bet, 16, 10, 32, CasinoIcons::MoneyBag);
    kit.Text("Caption", bet, 56, 0, 60, 52, "BET", Theme::Caption, CasinoTheme::FeltInk.WithAlpha(0.8f), true);
    screen.betValueText = &kit.Text("Value", bet, 100, 0, 140, 52, "", Theme::Heading + 2, CasinoTheme::Gold, true,
                                    Engine::HorizontalAlignment::Right);

    screen.playerHandValueText = &HandHeader(kit, page, "PlayerHeader", "You", 306);
    screen.playerCardsPool.SetInstanceTemplate(&BuildCardTemplate(kit, page, "PlayerCard", firstCard, 494));

    // Two buttons of 246 at 16 and 278 leave 16 units at both edges of the page and 16 between
    // them.
    screen.hitButton = &TableButton(kit, page, "Hit", 16, Theme::Secondary, "Hit");
    screen.standButton = &TableButton(kit, page, "Stand", 278, Theme::Accent, "Stand");
    screen.inactiveButtonSprite = Engine::SpriteRegistry::Shared().Find(Theme::ButtonFlat);
    return screen;
}

// --- the result popup ---

CasinoBlackJackResultPopup& BuildResultPopup(const SceneKit& kit, PopupsStack& stack) {
    // The title and money texts span this whole width to stay centred, and the badge and the
    // button derive their positions from it.
    constexpr float width = 440.0f;
    Engine::SceneObject& object = kit.Fill("CasinoBlackJackResultPopup", stack.GetSceneObject()).GetSceneObject();
    // The centre of a 540 by 960 layout. The panel has its own rectangle apart from the full-size
    // popup object, and the entrance animation is given that rectangle to work on.
    auto& panelRect = kit.Centered("Panel", object, 270, 480, width, 380);
    Engine::SceneObject& panel = panelRect.GetSceneObject();
    kit.Panel(panel);
    auto& popup = object.AddComponent<CasinoBlackJackResultPopup>();
    popup.popupsStack = &stack;
    popup.entryAnimation = &kit.PanelEntrance(object, panelRect);

    Engine::SceneObject& badge = kit.Centered("IconBack", panel, width * 0.5f, 80, 92, 92).GetSceneObject();
    kit.Image(badge, Theme::Circle, CasinoTheme::Felt.WithAlpha(0.14f));
    kit.Image(kit.Fill("Icon", badge, 16).GetSceneObject(), CasinoIcons::Joker);
    popup.titleText = &kit.Text("Title", panel, 0, 136, width, 48, "", Theme::Display, Theme::Ink, true,
                                Engine::HorizontalAlignment::Center);
    popup.moneyText = &kit.Text("Money", panel, 0, 190, width, 60, "", Theme::Display + 8, Theme::Ink, true,
                                Engine::HorizontalAlignment::Center);
    // The width minus 56 is 384, which leaves a margin of 28 on both sides of the button.
    popup.newRoundButton = &kit.Haptic(kit.CaptionButton("NewRound", panel, 28, 282, width - 56,
                                                         Theme::ButtonHeight + 4, Theme::Primary, "New round"));
    // The popup holds one colour per outcome, so the same texts can serve a win, a loss and a
    // draw.
    popup.winTextColor = Theme::Money;
    popup.loseTextColor = Theme::Danger;
    popup.drawTextColor = Theme::InkSoft;
    return popup;
}

} // namespace

// Creates the casino and ties it into the main interface. The order matters: the pages are
// children of the casino object, their links need the page components, and the popup can be handed
// to the table only once the table exists.
CasinoScreensScene::Parts CasinoScreensScene::Build(const SceneKit& kit, Engine::SceneObject& screens,
                                                    const Context& context) {
    Parts parts;
    Engine::SceneObject& object = kit.Fill("CasinoScreen", screens).GetSceneObject();
    auto& casino = object.AddComponent<CasinoScreen>();
    parts.casinoScreen = &casino;
    // This switching and the sliding group below it belong to the casino and move between its own
    // pages. They are distinct from the pair in the context, which moves between the work screens.
    casino.casinoScreenSwitching = &object.AddComponent<ScreenSwitching>();
    auto& pages = object.AddComponent<SlidingScreensGroup>();
    casino.casinoSlidingScreensGroup = &pages;

    Engine::SceneObject& list = BuildGameSelection(kit, casino);
    casino.gameSelectionContent = &list;
    CasinoBetScreen& bet = BuildBetScreen(kit, casino, context);
    CasinoBlackJackScreen& table = BuildTable(kit, casino);
    // The order is that of play, from list to bet to table, and it sets the place of each page in
    // the inner sliding group.
    pages.screens = {&list, &bet.GetSceneObject(), &table.GetSceneObject()};
    bet.slidingScreensGroup = &pages;
    // The pages get the inner switching, not the one from the context. With the outer one, a move
    // from bet to table would be handled by the switching meant for whole work screens.
    bet.screenSwitching = casino.casinoScreenSwitching.Get();
    table.slidingScreensGroup = &pages;
    table.screenSwitching = casino.casinoScreenSwitching.Get();
    table.casinoBetScreen = &bet;
    table.workTabsSwitcher = context.workTabSwitcher;
    table.mainUI = context.mainUI;
    casino.casinoBetScreen = &bet;
    casino.casinoBlackJackScreen = &table;
    parts.casinoBetScreen = &bet;
    parts.casinoBlackJackScreen = &table;

    casino.mainButtonsSwitcher = context.bottomBar;
    casino.workTabSwitcher = context.workTabSwitcher;
    // The outer group and switching, for moving between the casino and the other work screens. The
    // inner pair sits in the two fields that start with "casino".
    casino.slidingScreensGroup = context.slidingScreensGroup;
    casino.screenSwitching = context.screenSwitching;
    casino.statusWarnings = context.statusWarnings;

    // The popup lives under the stack's object and not under the casino. Without a stack it is not
    // built, and resultPopup in the returned parts stays null.
    if (context.popupsStack != nullptr) {
        parts.resultPopup = &BuildResultPopup(kit, *context.popupsStack);
        table.casinoBlackJackResultPopup = parts.resultPopup;
    }
    // The casino is the right-most work screen, its tab the last of the row, and it lights the
    // bottom bar's work button like the other work screens.
    if (context.slidingScreensGroup != nullptr) {
        // Appending puts the casino at the far right only if the other work screens are already in
        // the group, so this builder has to run after theirs.
        context.slidingScreensGroup->screens.emplace_back(&object);
    }
    if (context.tabSwitcher != nullptr && context.casinoTab != nullptr) {
        context.tabSwitcher->screenButtonPairs.push_back({&object, context.casinoTab});
    }
    // The bar can hold several screens for the same button. This entry adds the casino to the work
    // button and leaves the existing pairs as they are.
    if (context.bottomBar != nullptr && context.workButton != nullptr) {
        context.bottomBar->screenButtonPairs.push_back({&object, context.workButton});
    }
    return parts;
}

} // namespace Quelt
