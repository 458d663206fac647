/*
 * Builds the four shop screens and the tab row that switches between them. Each shop starts from
 * BuildFrame, which makes the screen and its scroll list; the shop component is then added, wired
 * to the shared context, given its toolbar parts if it has any, and handed one row as the template
 * of its item pool. The two kinds of row differ in layout but share the buy button, and both store
 * the address of the shop's particle spawner. Build makes the shops first, because the tabs and
 * the sliding group need the finished screens, and then ties shop and tab together by array index.
 */
#include "game/scene/ShopScreensScene.hpp"

#include "engine/fx/ParticleSystem.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/LinearLayoutGroup.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/scene/SceneKit.hpp"
#include "game/scene/ScrollListScene.hpp"
#include "game/scene/TabRowScene.hpp"
#include "game/scene/Theme.hpp"
#include "game/ui/BuyParticlesSpawner.hpp"
#include "game/ui/HideableTabsSwitcher.hpp"
#include "game/ui/ShopBooksScreen.hpp"
#include "game/ui/ShopFoodScreen.hpp"
#include "game/ui/ShopFurnitureScreen.hpp"
#include "game/ui/ShopTransportScreen.hpp"
#include "game/ui/SlidingScreensGroup.hpp"
#include "game/ui/TabSwitcher.hpp"

namespace Quelt {

namespace {

constexpr float ScreenWidth = 540.0f;
// What remains between the top and bottom bars. The tab row, the toolbar and the list all have to
// fit in this height.
constexpr float ScreenHeight = 960.0f - Theme::TopBarHeight - Theme::BottomBarHeight;
constexpr float TabRowHeight = 60.0f;
constexpr float TabWidth = 124.0f;
constexpr float ToolbarHeight = 52.0f;
// Narrower than the list, which BuildFrame makes 540 - 24 = 516 wide. The text width and the buy
// button's place are both derived from this, so a change moves them together.
constexpr float RowWidth = 500.0f;
constexpr float ShopRowHeight = 132.0f;
constexpr float FurnitureRowHeight = 124.0f;
constexpr float BuyButtonWidth = 128.0f;

// The shared part of every shop: the screen's own area and its scrolled, masked list below the
// tab row (and below the toolbar when the shop has one).
struct ShopFrame {
    Engine::SceneObject* screen = nullptr;
    Engine::ScrollView* scrollView = nullptr;
    // Parent of the row template, so what is put here scrolls under the mask; the toolbar and the
    // particles go on screen instead.
    Engine::SceneObject* content = nullptr;
};

ShopFrame BuildFrame(const SceneKit& kit, Engine::SceneObject& screens, const char* name, bool toolbar) {
    ShopFrame frame;
    frame.screen = &kit.Fill(name, screens).GetSceneObject();
    // With a toolbar the list starts at 60 + 52 + 6 = 118, without one at 60 + 2 = 62. The same
    // value is taken off the height, so the list ends 4 above the bottom in both cases.
    const float top = TabRowHeight + (toolbar ? ToolbarHeight + 6 : 2);
    const ScrollListScene::Parts list = ScrollListScene::Build(kit, *frame.screen, 12, top, ScreenWidth - 24,
                                                               ScreenHeight - top - 4, {6, {4, 4, 6, 12}});
    frame.scrollView = list.scrollView;
    frame.content = list.content;
    return frame;
}

// One burst per shop, above its list so the mask does not clip it.
BuyParticlesSpawner& BuildBuyParticles(const SceneKit& kit, Engine::SceneObject& screen) {
    Engine::ParticleSettings coins;
    coins.duration = 0.3f;
    // No steady stream: the single burst of 16 at time 0 is the whole effect.
    coins.rateOverTime = 0.0f;
    coins.bursts = {{0.0f, 16}};
    coins.lifetime = {0.4f, 0.7f};
    coins.speed = {160.0f, 320.0f};
    coins.size = {16.0f, 24.0f};
    coins.gravity = 600.0f;
    coins.spread = 90.0f;
    coins.sprite = Engine::SpriteRegistry::Shared().Find("Money");
    coins.colorOverLifeEnd = Engine::Color::White().WithAlpha(0.0f);
    // Keeps the coins from flying as soon as the shop appears; the effect is left for the spawner
    // to trigger.
    coins.playOnAwake = false;
    // 270 is half the screen width, and the 10 by 10 area makes the coins burst out from nearly
    // one point.
    Engine::SceneObject& object = kit.Centered("BuyParticles", screen, 270, 300, 10, 10).GetSceneObject();
    auto& spawner = object.AddComponent<BuyParticlesSpawner>();
    spawner.particleSystem = &object.AddComponent<Engine::ParticleSystem>(coins);
    return spawner;
}

// The buy button of a row: raised and green while it can be pressed, flat and grey otherwise.
Engine::Button& BuildBuyButton(const SceneKit& kit, Engine::SceneObject& row, float y, float height,
                               Engine::RichTextLabel*& caption) {
    // x is 500 - 128 - 16 = 356, which leaves a margin of 16 at the row's right edge.
    Engine::SceneObject& object =
        kit.Box("BuyButton", row, RowWidth - BuyButtonWidth - 16, y, BuyButtonWidth, height).GetSceneObject();
    // A white face coloured by the state tints, so the greyed look is a true grey, not a dark green.
    auto& face = kit.Image(object, Theme::Button, Engine::Color::White(), true);
    auto& button = object.AddComponent<Engine::Button>();
    // Has to stay a reference: the colours below are written straight into the button, and a copy
    // would lose them.
    Engine::SelectableLooks& looks = button.Looks();
    looks.normal = Theme::Primary;
    looks.highlighted = Engine::Color::Lerp(Theme::Primary, Engine::Color::White(), 0.12f);
    looks.pressed = Engine::Color::Lerp(Theme::Primary, Engine::Color::Black(), 0.2f);
    looks.disabled = Theme::ShopDisabledButton;
    // The state colours act on the face alone, so the caption keeps its own colour in each state.
    button.SetTargetGraphic(&face);
    auto& text = kit.Fill("Caption", object, 4);
    // Replaces the inset of 4 by 8 on one edge only, which moves the caption slightly off the
    // exact centre.
    text.SetOffsetMin({4, 8});
    // Handed back through the reference parameter, because the return value is already the button.
    // Both row builders pass a local pointer and store it in their item.
    caption =
        &kit.Label(text.GetSceneObject(), "", Theme::Body, Theme::OnAccent, true, Engine::HorizontalAlignment::Center);
    return button;
}

// Builds the row that a shop's pool takes as its template, shared by food, books and transport.
// The texts are empty and the icon is the general shop one, so an item's data has to be filled in
// before a row means anything.
ShopItem& BuildShopRow(const SceneKit& kit, Engine::SceneObject& content, BuyParticlesSpawner& particles) {
    Engine::SceneObject& row = kit.ListRow("ShopRow", content, ShopRowHeight, RowWidth);
    auto& item = row.AddComponent<ShopItem>();
    item.icon = &kit.IconBadge(row, 18, 30, 72, 12, Theme::Accent.WithAlpha(0.16f), ThemeIcons::Shop);
    // The texts stack in a centred column that follows their heights: a long name may wrap, and a
    // book may list up to three rewards.
    const float textWidth = RowWidth - 104 - BuyButtonWidth - 24;
    // The column is 500 - 104 - 128 - 24 = 244 wide and runs from 104 to 348, leaving 8 before the
    // buy button at 356. Its height is the row's 132 less 6 above and 6 below.
    Engine::SceneObject& texts = kit.Box("Texts", row, 104, 6, textWidth, ShopRowHeight - 12).GetSceneObject();
    auto& column = texts.AddComponent<Engine::VerticalLayoutGroup>();
    column.SetSpacing(3);
    column.SetChildAlignment(Engine::ChildAlignment::MiddleLeft);
    // Otherwise the spare height would be shared out among the three texts and pull them apart,
    // and they would no longer read as one centred block.
    column.Settings().childForceExpandHeight = false;
    // The labels keep the column's width, so each wraps within it and asks for its wrapped height.
    column.Settings().childControlWidth = false;
    item.nameTextField =
        &kit.Label(kit.Box("Name", texts, 0, 0, textWidth, 28).GetSceneObject(), "", Theme::Body + 1, Theme::Ink, true);
    item.descriptionTextField = &kit.Label(kit.Box("Description", texts, 0, 0, textWidth, 20).GetSceneObject(), "",
                                           Theme::Caption, Theme::InkSoft);
    item.stockTextField =
        &kit.Label(kit.Box("Stock", texts, 0, 0, textWidth, 20).GetSceneObject(), "", Theme::Caption, Theme::Ink, true);
    Engine::RichTextLabel* caption = nullptr;
    item.buyButton = &BuildBuyButton(kit, row, 38, 56, caption);
    item.buttonTextField = caption;
    // Goes with the grey disabled colour set in BuildBuyButton: the colour comes from the button's
    // looks, the flat shape from this sprite.
    item.disabledButtonSprite = Engine::SpriteRegistry::Shared().Find(Theme::ButtonFlat);
    item.buyParticlesSpawner = &particles;
    return item;
}

// Uses fixed places instead of a text column: the name takes 12 to 42, the level chip 44 to 70 and
// the description 74 to 114 of the row's 124. Nothing moves down when a text grows, so changing
// one height means changing the places below it.
FurnitureItem& BuildFurnitureRow(const SceneKit& kit, Engine::SceneObject& content, BuyParticlesSpawner& particles) {
    Engine::SceneObject& row = kit.ListRow("FurnitureRow", content, FurnitureRowHeight, RowWidth);
    auto& item = row.AddComponent<FurnitureItem>();
    item.icon = &kit.IconBadge(row, 18, 26, 72, 12, Theme::Accent.WithAlpha(0.16f), ThemeIcons::Shop);
    // The same sum as in BuildShopRow, as both rows share the button's place; keep the two in step
    // or the gap of 8 before the button is lost.
    const float textWidth = RowWidth - 104 - BuyButtonWidth - 24;
    item.nameTextField =
        &kit.Label(kit.Box("Name", row, 104, 12, textWidth, 30).GetSceneObject(), "", Theme::Heading, Theme::Ink, true);
    item.levelTextField = &kit.Chip("Level", row, 104, 44, 92, 26, Theme::Accent.WithAlpha(0.18f), Theme::Small);
    item.descriptionTextField = &kit.Label(kit.Box("Description", row, 104, 74, textWidth, 40).GetSceneObject(), "",
                                           Theme::Small, Theme::InkSoft);
    // A short description then starts right under the level chip instead of floating in the middle
    // of its 40 high box.
    item.descriptionTextField->SetVerticalAlignment(Engine::VerticalAlignment::Top);
    Engine::RichTextLabel* caption = nullptr;
    item.buyButton = &BuildBuyButton(kit, row, 26, 68, caption);
    item.buttonTextField = caption;
    item.buttonDisabledSprite = Engine::SpriteRegistry::Shared().Find(Theme::ButtonFlat);
    item.buyParticlesSpawner = &particles;
    return item;
}

// The strip above a list: an information chip on the left, an optional mode button on the right.
Engine::RichTextLabel& BuildInfoChip(const SceneKit& kit, Engine::SceneObject& screen, const char* icon, float width) {
    // Spans 64 to 108, within the space BuildFrame frees by starting the list at 118. In a shop
    // built without the toolbar it would lie over the list, which begins at 62 there.
    Engine::SceneObject& chip = kit.Box("Info", screen, 16, TabRowHeight + 4, width, 44).GetSceneObject();
    kit.Image(chip, Theme::Pill, Theme::Surface);
    kit.Icon("Icon", chip, 12, 8, 28, icon);
    // Starts after the icon, which ends at 40, and stops 10 before the chip's right end: a chip
    // 300 wide gives the text 244.
    return kit.Label(kit.Box("Text", chip, 46, 0, width - 56, 44).GetSceneObject(), "", Theme::Caption + 1, Theme::Ink,
                     true);
}

// Needs a shop derived from ShopBuyModeScreen and a frame built with the toolbar. The button's own
// text is left empty and handed to the shop.
void BuildModeButton(const SceneKit& kit, Engine::SceneObject& screen, ShopBuyModeScreen& shop) {
    Engine::Button& button =
        kit.CaptionButton("BuyMode", screen, ScreenWidth - 16 - 132, TabRowHeight + 2, 132, 48, Theme::Secondary, "");
    kit.Haptic(button);
    // A fixed label beside the button, not the button's own caption. Its right-aligned text ends
    // at 384, 8 short of the button at 392.
    kit.Label(kit.Box("BuyModeCaption", screen, ScreenWidth - 16 - 132 - 96, TabRowHeight + 4, 88, 44).GetSceneObject(),
              "Buy", Theme::Caption + 1, Theme::InkSoft, true, Engine::HorizontalAlignment::Right);
    shop.changeBuyModeButton = &button;
    // The label is found by name, so the child that CaptionButton makes has to keep the name
    // "Caption".
    shop.changeBuyModeButtonTextField = button.GetSceneObject().Find("Caption")->GetComponent<Engine::RichTextLabel>();
}

// Sets the links that the shops share through their ShopScreen base. The tab switcher and the
// sliding group do not exist yet at this point, so Build sets those two at the end.
void Wire(ShopScreen& shop, const ShopFrame& frame, const ShopScreensScene::Context& context) {
    shop.scrollView = frame.scrollView;
    shop.mainScreensButtonsSwitcher = context.bottomBar;
    shop.screenSwitching = context.screenSwitching;
    shop.statusWarnings = context.statusWarnings;
}

ShopFoodScreen& BuildFoodShop(const SceneKit& kit, Engine::SceneObject& screens,
                              const ShopScreensScene::Context& context) {
    const ShopFrame frame = BuildFrame(kit, screens, "ShopFoodScreen", true);
    auto& shop = frame.screen->AddComponent<ShopFoodScreen>();
    Wire(shop, frame, context);
    shop.fridgeCapacityText = &BuildInfoChip(kit, *frame.screen, ThemeIcons::Fridge, 300);
    BuildModeButton(kit, *frame.screen, shop);
    // The particles are built as an argument, hence before the row, so the spawner exists when the
    // row stores its address.
    shop.shopItemsPool.SetInstanceTemplate(&BuildShopRow(kit, *frame.content, BuildBuyParticles(kit, *frame.screen)));
    return shop;
}

ShopBooksScreen& BuildBooksShop(const SceneKit& kit, Engine::SceneObject& screens,
                                const ShopScreensScene::Context& context) {
    const ShopFrame frame = BuildFrame(kit, screens, "ShopBooksScreen", true);
    auto& shop = frame.screen->AddComponent<ShopBooksScreen>();
    Wire(shop, frame, context);
    BuildModeButton(kit, *frame.screen, shop);
    shop.shopItemsPool.SetInstanceTemplate(&BuildShopRow(kit, *frame.content, BuildBuyParticles(kit, *frame.screen)));
    return shop;
}

// Has neither a chip nor a mode button, so it passes false and its list moves up into the
// toolbar's place.
ShopTransportScreen& BuildTransportShop(const SceneKit& kit, Engine::SceneObject& screens,
                                        const ShopScreensScene::Context& context) {
    const ShopFrame frame = BuildFrame(kit, screens, "ShopTransportScreen", false);
    auto& shop = frame.screen->AddComponent<ShopTransportScreen>();
    Wire(shop, frame, context);
    shop.shopItemsPool.SetInstanceTemplate(&BuildShopRow(kit, *frame.content, BuildBuyParticles(kit, *frame.screen)));
    return shop;
}

// Put together like the transport shop, except that its pool works with FurnitureItem rows and so
// needs the other row builder.
ShopFurnitureScreen& BuildFurnitureShop(const SceneKit& kit, Engine::SceneObject& screens,
                                        const ShopScreensScene::Context& context) {
    const ShopFrame frame = BuildFrame(kit, screens, "ShopFurnitureScreen", false);
    auto& shop = frame.screen->AddComponent<ShopFurnitureScreen>();
    Wire(shop, frame, context);
    shop.shopItemsPool.SetInstanceTemplate(
        &BuildFurnitureRow(kit, *frame.content, BuildBuyParticles(kit, *frame.screen)));
    return shop;
}

} // namespace

ShopScreensScene::Parts ShopScreensScene::Build(const SceneKit& kit, Engine::SceneObject& screens,
                                                const Context& context) {
    Parts parts;
    parts.foodScreen = &BuildFoodShop(kit, screens, context);
    parts.booksScreen = &BuildBooksShop(kit, screens, context);
    parts.transportScreen = &BuildTransportShop(kit, screens, context);
    parts.furnitureScreen = &BuildFurnitureShop(kit, screens, context);
    // This order is also the order of the tabs. The captions and names below are read with the
    // same index, so a shop that is added or moved has to change in all three arrays, and the
    // loop's count of 4 with them.
    ShopScreen* shops[] = {parts.foodScreen, parts.booksScreen, parts.transportScreen, parts.furnitureScreen};

    const TabRowScene::Parts tabRow = TabRowScene::Build(kit, screens, "ShopTabs", TabRowHeight);
    Engine::SceneObject& row = *tabRow.row;
    TabSwitcher& tabs = *tabRow.tabSwitcher;
    HideableTabsSwitcher& hideable = *tabRow.hideable;
    // The shops slide among themselves; from any other screen they zoom in.
    auto& group = row.AddComponent<SlidingScreensGroup>();
    const char* captions[] = {"Food", "Books", "Transport", "Furniture"};
    const char* names[] = {"FoodTab", "BooksTab", "TransportTab", "FurnitureTab"};
    for (int i = 0; i < 4; ++i) {
        // Tabs step by 124 + 6 = 130 from 13, giving 13, 143, 273 and 403. The last ends at 527,
        // which leaves the same 13 on the right of the 540 wide row.
        TabButton& tab = TabRowScene::AddTab(kit, row, names[i], captions[i],
                                             {.x = 13.0f + static_cast<float>(i) * (TabWidth + 6), .width = TabWidth});
        // The switcher gets the screen paired with its tab, while the group gets the screens
        // alone, in the tabs' left-to-right order.
        tabs.screenButtonPairs.push_back({&shops[i]->GetSceneObject(), &tab});
        group.screens.emplace_back(&shops[i]->GetSceneObject());
        // Points each shop back at the row's components, which completes the links that Wire left
        // open.
        shops[i]->shopTabsSwitcher = &hideable;
        shops[i]->slidingScreensGroup = &group;
    }
    parts.tabs = &hideable;
    parts.slidingScreensGroup = &group;
    return parts;
}

} // namespace Quelt
