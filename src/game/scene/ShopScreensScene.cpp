#include "game/scene/ShopScreensScene.hpp"

#include "engine/fx/ParticleSystem.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LinearLayoutGroup.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "engine/ui/ScrollView.hpp"
#include "game/scene/SceneKit.hpp"
#include "game/scene/Theme.hpp"
#include "game/ui/BuyParticlesSpawner.hpp"
#include "game/ui/HideableTabsSwitcher.hpp"
#include "game/ui/MainScreenSwitchingButtonHaptic.hpp"
#include "game/ui/RegularButtonHaptic.hpp"
#include "game/ui/ShopBooksScreen.hpp"
#include "game/ui/ShopFoodScreen.hpp"
#include "game/ui/ShopFurnitureScreen.hpp"
#include "game/ui/ShopTransportScreen.hpp"
#include "game/ui/SlidingScreensGroup.hpp"
#include "game/ui/TabButtonsController.hpp"
#include "game/ui/TabSwitcher.hpp"

namespace Quelt {

namespace {

constexpr float ScreenWidth = 540.0f;
constexpr float ScreenHeight = 960.0f - Theme::TopBarHeight - Theme::BottomBarHeight;
constexpr float TabRowHeight = 60.0f;
constexpr float TabWidth = 124.0f;
constexpr float ToolbarHeight = 52.0f;
constexpr float RowWidth = 500.0f;
constexpr float ShopRowHeight = 132.0f;
constexpr float FurnitureRowHeight = 124.0f;
constexpr float BuyButtonWidth = 128.0f;

TabButton& BuildTab(const SceneKit& kit, Engine::SceneObject& row, const char* name, const char* caption, float x) {
    Engine::SceneObject& object = kit.Box(name, row, x, 8, TabWidth, 46).GetSceneObject();
    kit.Image(object, Theme::Plain, Engine::Color::Clear(), true);
    auto& tab = object.AddComponent<TabButton>();
    tab.button = &object.AddComponent<Engine::Button>();
    object.AddComponent<MainScreenSwitchingButtonHaptic>();
    Engine::SceneObject& on = kit.Fill("Selected", object).GetSceneObject();
    kit.Image(on, Theme::Pill, Theme::Accent);
    Engine::SceneObject& off = kit.Fill("NotSelected", object).GetSceneObject();
    kit.Image(off, Theme::Pill, Theme::Surface);
    tab.selectedBackground = &on;
    tab.notSelectedBackground = &off;
    tab.selectedTextColor = Theme::OnAccent;
    tab.textField = &kit.Label(kit.Fill("Caption", object).GetSceneObject(), caption, Theme::Body, Theme::InkSoft, true,
                               Engine::HorizontalAlignment::Center);
    return tab;
}

// The shared part of every shop: the screen's own area and its scrolled, masked list below the
// tab row (and below the toolbar when the shop has one).
struct ShopFrame {
    Engine::SceneObject* screen = nullptr;
    Engine::ScrollView* scrollView = nullptr;
    Engine::SceneObject* content = nullptr;
};

ShopFrame BuildFrame(const SceneKit& kit, Engine::SceneObject& screens, const char* name, bool toolbar) {
    ShopFrame frame;
    frame.screen = &kit.Fill(name, screens).GetSceneObject();
    const float top = TabRowHeight + (toolbar ? ToolbarHeight + 6 : 2);
    Engine::SceneObject& viewport =
        kit.Box("List", *frame.screen, 12, top, ScreenWidth - 24, ScreenHeight - top - 4).GetSceneObject();
    viewport.AddComponent<Engine::InterfaceImage>().SetColor(Engine::Color::Clear());
    viewport.AddComponent<Engine::Mask>().SetShowMaskGraphic(false);
    auto& content = kit.Box("Content", viewport, 0, 0, ScreenWidth - 24, 0);
    content.SetAnchors({0, 1}, {1, 1});
    content.SetSizeDelta({0, 0});
    auto& group = content.GetSceneObject().AddComponent<Engine::VerticalLayoutGroup>();
    group.SetSpacing(6);
    group.SetPadding({4, 4, 6, 12});
    group.Settings().childForceExpandHeight = false;
    content.GetSceneObject().AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(Engine::FitMode::PreferredSize);
    auto& scroll = viewport.AddComponent<Engine::ScrollView>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    frame.scrollView = &scroll;
    frame.content = &content.GetSceneObject();
    return frame;
}

// One burst per shop, above its list so the mask does not clip it.
BuyParticlesSpawner& BuildBuyParticles(const SceneKit& kit, Engine::SceneObject& screen) {
    Engine::ParticleSettings coins;
    coins.duration = 0.3f;
    coins.rateOverTime = 0.0f;
    coins.bursts = {{0.0f, 16}};
    coins.lifetime = {0.4f, 0.7f};
    coins.speed = {160.0f, 320.0f};
    coins.size = {16.0f, 24.0f};
    coins.gravity = 600.0f;
    coins.spread = 90.0f;
    coins.sprite = Engine::SpriteRegistry::Shared().Find("Money");
    coins.colorOverLifeEnd = Engine::Color::White().WithAlpha(0.0f);
    coins.playOnAwake = false;
    Engine::SceneObject& object = kit.Centered("BuyParticles", screen, 270, 300, 10, 10).GetSceneObject();
    auto& spawner = object.AddComponent<BuyParticlesSpawner>();
    spawner.particleSystem = &object.AddComponent<Engine::ParticleSystem>(coins);
    return spawner;
}

Engine::SceneObject& BuildRowPanel(const SceneKit& kit, Engine::SceneObject& content, const char* name, float height) {
    Engine::SceneObject& row = kit.Box(name, content, 0, 0, RowWidth, height).GetSceneObject();
    auto& element = row.AddComponent<Engine::LayoutElement>();
    element.SetMinHeight(height);
    element.SetPreferredHeight(height);
    kit.Panel(row);
    return row;
}

Engine::InterfaceImage& BuildIconBadge(const SceneKit& kit, Engine::SceneObject& row, float y) {
    Engine::SceneObject& badge = kit.Box("IconBack", row, 18, y, 72, 72).GetSceneObject();
    kit.Image(badge, Theme::Circle, Theme::Accent.WithAlpha(0.16f));
    return kit.Image(kit.Fill("Icon", badge, 12).GetSceneObject(), ThemeIcons::Shop);
}

// The buy button of a row: raised and green while it can be pressed, flat and grey otherwise.
Engine::Button& BuildBuyButton(const SceneKit& kit, Engine::SceneObject& row, float y, float height,
                               Engine::RichTextLabel*& caption) {
    Engine::SceneObject& object =
        kit.Box("BuyButton", row, RowWidth - BuyButtonWidth - 16, y, BuyButtonWidth, height).GetSceneObject();
    // A white face coloured by the state tints, so the greyed look is a true grey, not a dark green.
    auto& face = kit.Image(object, Theme::Button, Engine::Color::White(), true);
    auto& button = object.AddComponent<Engine::Button>();
    Engine::SelectableLooks& looks = button.Looks();
    looks.normal = Theme::Primary;
    looks.highlighted = Engine::Color::Lerp(Theme::Primary, Engine::Color::White(), 0.12f);
    looks.pressed = Engine::Color::Lerp(Theme::Primary, Engine::Color::Black(), 0.2f);
    looks.disabled = Theme::ShopDisabledButton;
    button.SetTargetGraphic(&face);
    auto& text = kit.Fill("Caption", object, 4);
    text.SetOffsetMin({4, 8});
    caption =
        &kit.Label(text.GetSceneObject(), "", Theme::Body, Theme::OnAccent, true, Engine::HorizontalAlignment::Center);
    return button;
}

ShopItem& BuildShopRow(const SceneKit& kit, Engine::SceneObject& content, BuyParticlesSpawner& particles) {
    Engine::SceneObject& row = BuildRowPanel(kit, content, "ShopRow", ShopRowHeight);
    auto& item = row.AddComponent<ShopItem>();
    item.icon = &BuildIconBadge(kit, row, 30);
    // The texts stack in a centred column that follows their heights: a long name may wrap, and a
    // book may list up to three rewards.
    const float textWidth = RowWidth - 104 - BuyButtonWidth - 24;
    Engine::SceneObject& texts = kit.Box("Texts", row, 104, 6, textWidth, ShopRowHeight - 12).GetSceneObject();
    auto& column = texts.AddComponent<Engine::VerticalLayoutGroup>();
    column.SetSpacing(3);
    column.SetChildAlignment(Engine::ChildAlignment::MiddleLeft);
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
    item.disabledButtonSprite = Engine::SpriteRegistry::Shared().Find(Theme::ButtonFlat);
    item.buyParticlesSpawner = &particles;
    return item;
}

FurnitureItem& BuildFurnitureRow(const SceneKit& kit, Engine::SceneObject& content, BuyParticlesSpawner& particles) {
    Engine::SceneObject& row = BuildRowPanel(kit, content, "FurnitureRow", FurnitureRowHeight);
    auto& item = row.AddComponent<FurnitureItem>();
    item.icon = &BuildIconBadge(kit, row, 26);
    const float textWidth = RowWidth - 104 - BuyButtonWidth - 24;
    item.nameTextField =
        &kit.Label(kit.Box("Name", row, 104, 12, textWidth, 30).GetSceneObject(), "", Theme::Heading, Theme::Ink, true);
    Engine::SceneObject& level = kit.Box("Level", row, 104, 44, 92, 26).GetSceneObject();
    kit.Image(level, Theme::Pill, Theme::Accent.WithAlpha(0.18f));
    item.levelTextField = &kit.Label(kit.Fill("Text", level).GetSceneObject(), "", Theme::Small, Theme::Ink, true,
                                     Engine::HorizontalAlignment::Center);
    item.descriptionTextField = &kit.Label(kit.Box("Description", row, 104, 74, textWidth, 40).GetSceneObject(), "",
                                           Theme::Small, Theme::InkSoft);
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
    Engine::SceneObject& chip = kit.Box("Info", screen, 16, TabRowHeight + 4, width, 44).GetSceneObject();
    kit.Image(chip, Theme::Pill, Theme::Surface);
    kit.Icon("Icon", chip, 12, 8, 28, icon);
    return kit.Label(kit.Box("Text", chip, 46, 0, width - 56, 44).GetSceneObject(), "", Theme::Caption + 1, Theme::Ink,
                     true);
}

void BuildModeButton(const SceneKit& kit, Engine::SceneObject& screen, ShopBuyModeScreen& shop) {
    Engine::Button& button =
        kit.CaptionButton("BuyMode", screen, ScreenWidth - 16 - 132, TabRowHeight + 2, 132, 48, Theme::Secondary, "");
    button.GetSceneObject().AddComponent<RegularButtonHaptic>();
    kit.Label(kit.Box("BuyModeCaption", screen, ScreenWidth - 16 - 132 - 96, TabRowHeight + 4, 88, 44).GetSceneObject(),
              "Buy", Theme::Caption + 1, Theme::InkSoft, true, Engine::HorizontalAlignment::Right);
    shop.changeBuyModeButton = &button;
    shop.changeBuyModeButtonTextField = button.GetSceneObject().Find("Caption")->GetComponent<Engine::RichTextLabel>();
}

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

ShopTransportScreen& BuildTransportShop(const SceneKit& kit, Engine::SceneObject& screens,
                                        const ShopScreensScene::Context& context) {
    const ShopFrame frame = BuildFrame(kit, screens, "ShopTransportScreen", false);
    auto& shop = frame.screen->AddComponent<ShopTransportScreen>();
    Wire(shop, frame, context);
    shop.shopItemsPool.SetInstanceTemplate(&BuildShopRow(kit, *frame.content, BuildBuyParticles(kit, *frame.screen)));
    return shop;
}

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
    ShopScreen* shops[] = {parts.foodScreen, parts.booksScreen, parts.transportScreen, parts.furnitureScreen};

    Engine::SceneObject& row = kit.Box("ShopTabs", screens, 0, 0, ScreenWidth, TabRowHeight).GetSceneObject();
    auto& controller = row.AddComponent<TabButtonsController>();
    auto& tabs = row.AddComponent<TabSwitcher>();
    tabs.tabButtonsController = &controller;
    auto& hideable = row.AddComponent<HideableTabsSwitcher>();
    hideable.tabSwitcher = &tabs;
    // The shops slide among themselves; from any other screen they zoom in.
    auto& group = row.AddComponent<SlidingScreensGroup>();
    const char* captions[] = {"Food", "Books", "Transport", "Furniture"};
    const char* names[] = {"FoodTab", "BooksTab", "TransportTab", "FurnitureTab"};
    for (int i = 0; i < 4; ++i) {
        TabButton& tab = BuildTab(kit, row, names[i], captions[i], 13.0f + static_cast<float>(i) * (TabWidth + 6));
        tabs.screenButtonPairs.push_back({&shops[i]->GetSceneObject(), &tab});
        group.screens.emplace_back(&shops[i]->GetSceneObject());
        shops[i]->shopTabsSwitcher = &hideable;
        shops[i]->slidingScreensGroup = &group;
    }
    parts.tabs = &hideable;
    parts.slidingScreensGroup = &group;
    return parts;
}

} // namespace Quelt
