#include "game/scene/WorkScreensScene.hpp"

#include "engine/fx/ParticleSystem.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/scene/Scene.hpp"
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
#include "game/scene/TopBarScene.hpp"
#include "game/ui/JobsScreen.hpp"
#include "game/ui/MainScreenSwitchingButtonHaptic.hpp"
#include "game/ui/RegularButtonHaptic.hpp"
#include "game/ui/WorkScreen.hpp"
#include "game/ui/WorkTabsCheckOutIcons.hpp"

namespace Quelt {

namespace {

constexpr float TabRowHeight = 60.0f;
constexpr float RowHeight = 116.0f;

Engine::InterfaceRect& ScreenArea(const SceneKit& kit, Engine::SceneObject& screens, const char* name) {
    auto& rect = kit.Fill(name, screens);
    return rect;
}

TabButton& BuildTab(const SceneKit& kit, Engine::SceneObject& row, const char* name, const char* caption, float x) {
    Engine::SceneObject& object = kit.Box(name, row, x, 8, 124, 46).GetSceneObject();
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

Engine::RichTextLabel& Chip(const SceneKit& kit, Engine::SceneObject& parent, const char* name, float x,
                            Engine::Color color) {
    Engine::SceneObject& chip = kit.Box(name, parent, x, 0, 116, 44).GetSceneObject();
    kit.Image(chip, Theme::Pill, color.WithAlpha(0.16f));
    return kit.Label(kit.Fill("Text", chip).GetSceneObject(), "", Theme::Caption + 1, Theme::Ink, true,
                     Engine::HorizontalAlignment::Center);
}

WorkScreen& BuildWorkScreen(const SceneKit& kit, Engine::SceneObject& screens,
                            const WorkScreensScene::Context& context) {
    Engine::SceneObject& object = ScreenArea(kit, screens, "WorkScreen").GetSceneObject();
    auto& screen = object.AddComponent<WorkScreen>();

    Engine::SceneObject& card = kit.Box("JobCard", object, 12, TabRowHeight + 4, 516, 176).GetSceneObject();
    kit.Panel(card);
    screen.avatar = &TopBarScene::BuildAvatar(kit, card, 22, 22, 108);
    screen.jobTitleTextField =
        &kit.Label(kit.Box("JobTitle", card, 150, 20, 340, 40).GetSceneObject(), "", Theme::Title, Theme::Ink, true);
    screen.salaryTextField =
        &kit.Label(kit.Box("Salary", card, 150, 60, 340, 34).GetSceneObject(), "", Theme::Heading, Theme::Money, true);
    screen.experienceTextField = &kit.Label(kit.Box("Experience", card, 150, 96, 340, 28).GetSceneObject(), "",
                                            Theme::Caption + 1, Theme::InkSoft);
    screen.experienceGainTextField = &kit.Label(kit.Box("ExperienceGain", card, 150, 124, 340, 28).GetSceneObject(), "",
                                                Theme::Caption + 1, Theme::InkSoft);

    Engine::SceneObject& costs = kit.Box("Costs", object, 24, TabRowHeight + 196, 492, 44).GetSceneObject();
    screen.energyCostTextField = &Chip(kit, costs, "Energy", 0, Theme::Energy);
    screen.hungerCostTextField = &Chip(kit, costs, "Hunger", 125, Theme::Hunger);
    screen.moneyGainTextField = &Chip(kit, costs, "Money", 250, Theme::Primary);
    screen.experienceGainTextField2 = &Chip(kit, costs, "Experience", 375, Theme::Accent);

    const float centreY = TabRowHeight + 420;
    Engine::SceneObject& ring = kit.Centered("Progress", object, 270, centreY, 264, 264).GetSceneObject();
    kit.Image(ring, Theme::Ring, Theme::Track);
    auto& fill = kit.Image(kit.Fill("Fill", ring).GetSceneObject(), Theme::Ring, Theme::Primary);
    fill.SetType(Engine::ImageType::Filled);
    fill.SetFillMethod(Engine::FillMethod::Radial360);
    fill.SetFillAmount(0.0f);
    screen.progressFill = &fill;

    Engine::SceneObject& tap = kit.Centered("TapButton", object, 270, centreY, 220, 220).GetSceneObject();
    auto& face = kit.Image(tap, Theme::Circle, Theme::Primary, true);
    auto& button = tap.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    tap.AddComponent<RegularButtonHaptic>();
    kit.Image(kit.Box("Icon", tap, 60, 38, 100, 100).GetSceneObject(), ThemeIcons::Work);
    kit.Label(kit.Box("Caption", tap, 0, 142, 220, 40).GetSceneObject(), "WORK", Theme::Title, Theme::OnAccent, true,
              Engine::HorizontalAlignment::Center);
    screen.tapButton = &button;

    Engine::ParticleSettings coins;
    coins.duration = 0.4f;
    coins.rateOverTime = 0.0f;
    coins.bursts = {{0.0f, 24}};
    coins.lifetime = {0.6f, 1.0f};
    coins.speed = {220.0f, 420.0f};
    coins.size = {22.0f, 30.0f};
    coins.gravity = 700.0f;
    coins.spread = 100.0f;
    coins.sprite = Engine::SpriteRegistry::Shared().Find("Money");
    coins.colorOverLifeEnd = Engine::Color::White().WithAlpha(0.0f);
    coins.playOnAwake = false;
    Engine::SceneObject& burst = kit.Centered("WorkFinished", object, 270, centreY - 60, 10, 10).GetSceneObject();
    screen.workFinishedParticles = &burst.AddComponent<Engine::ParticleSystem>(coins);

    screen.mainButtonsSwitcher = context.bottomBar;
    screen.actionPerformUI = context.actionPerformUI;
    screen.statusWarnings = context.statusWarnings;
    screen.slidingScreensGroup = context.slidingScreensGroup;
    screen.screenSwitching = context.screenSwitching;
    return screen;
}

JobItem& BuildJobRow(const SceneKit& kit, Engine::SceneObject& content) {
    Engine::SceneObject& row = kit.Box("JobRow", content, 0, 0, 500, RowHeight).GetSceneObject();
    auto& element = row.AddComponent<Engine::LayoutElement>();
    element.SetMinHeight(RowHeight);
    element.SetPreferredHeight(RowHeight);
    kit.Panel(row);
    auto& item = row.AddComponent<JobItem>();

    Engine::SceneObject& badge = kit.Box("IconBack", row, 18, 20, 72, 72).GetSceneObject();
    kit.Image(badge, Theme::Circle, Theme::Accent.WithAlpha(0.16f));
    item.icon = &kit.Image(kit.Fill("Icon", badge, 14).GetSceneObject(), ThemeIcons::Work);
    item.nameTextField =
        &kit.Label(kit.Box("Name", row, 104, 14, 250, 30).GetSceneObject(), "", Theme::Heading, Theme::Ink, true);
    item.salaryTextField =
        &kit.Label(kit.Box("Salary", row, 104, 44, 250, 24).GetSceneObject(), "", Theme::Caption, Theme::Money, true);
    item.requirementsTextField =
        &kit.Label(kit.Box("Requirements", row, 104, 68, 250, 38).GetSceneObject(), "", Theme::Small, Theme::InkSoft);
    item.requirementsTextField->SetVerticalAlignment(Engine::VerticalAlignment::Top);

    Engine::SceneObject& buttonObject = kit.Box("Button", row, 362, 30, 124, 54).GetSceneObject();
    auto& face = kit.Image(buttonObject, Theme::Button, Theme::Primary, true);
    item.buttonImage = &face;
    auto& button = buttonObject.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    buttonObject.AddComponent<RegularButtonHaptic>();
    item.button = &button;
    // Flat, without the raised lip: the current job cannot be pressed.
    item.buttonSelectedSprite = Engine::SpriteRegistry::Shared().Find(Theme::ButtonFlat);
    auto& caption = kit.Fill("Caption", buttonObject);
    caption.SetOffsetMin({0, 5});
    item.buttonTextField = &kit.Label(caption.GetSceneObject(), "Apply", Theme::Body, Theme::OnAccent, true,
                                      Engine::HorizontalAlignment::Center);

    Engine::SceneObject& locked = kit.Fill("Locked", buttonObject, 4).GetSceneObject();
    kit.Image(locked, Theme::Plain, Theme::Track);
    auto& progress = kit.Fill("Fill", locked);
    item.buttonLockedProgressFill = &kit.Image(progress.GetSceneObject(), Theme::Plain, Theme::Accent.WithAlpha(0.45f));
    item.levelRequirementText = &kit.Label(kit.Fill("Level", locked).GetSceneObject(), "", Theme::Caption, Theme::Ink,
                                           true, Engine::HorizontalAlignment::Center);
    item.buttonLockedOverlay = &locked;
    return item;
}

JobsScreen& BuildJobsScreen(const SceneKit& kit, Engine::SceneObject& screens,
                            const WorkScreensScene::Context& context) {
    Engine::SceneObject& object = ScreenArea(kit, screens, "JobsScreen").GetSceneObject();
    auto& screen = object.AddComponent<JobsScreen>();
    Engine::SceneObject& viewport =
        kit.Box("List", object, 12, TabRowHeight + 2, 516, 684 - TabRowHeight - 4).GetSceneObject();
    viewport.AddComponent<Engine::InterfaceImage>().SetColor(Engine::Color::Clear());
    viewport.AddComponent<Engine::Mask>().SetShowMaskGraphic(false);
    auto& content = kit.Box("Content", viewport, 0, 0, 516, 0);
    content.SetAnchors({0, 1}, {1, 1});
    content.SetSizeDelta({0, 0});
    auto& group = content.GetSceneObject().AddComponent<Engine::VerticalLayoutGroup>();
    group.SetSpacing(4);
    group.SetPadding({4, 4, 6, 12});
    group.Settings().childForceExpandHeight = false;
    content.GetSceneObject().AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(Engine::FitMode::PreferredSize);
    auto& scroll = viewport.AddComponent<Engine::ScrollView>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    screen.scrollView = &scroll;
    screen.jobItemsPool.SetInstanceTemplate(&BuildJobRow(kit, content.GetSceneObject()));

    screen.mainButtonsSwitcher = context.bottomBar;
    screen.statusWarnings = context.statusWarnings;
    screen.slidingScreensGroup = context.slidingScreensGroup;
    screen.screenSwitching = context.screenSwitching;
    return screen;
}

} // namespace

WorkScreensScene::Parts WorkScreensScene::Build(const SceneKit& kit, Engine::SceneObject& screens,
                                                const Context& context) {
    Parts parts;
    parts.workScreen = &BuildWorkScreen(kit, screens, context);
    parts.jobsScreen = &BuildJobsScreen(kit, screens, context);
    parts.workScreen->jobsScreen = parts.jobsScreen;

    Engine::SceneObject& row = kit.Box("WorkTabs", screens, 0, 0, 540, TabRowHeight).GetSceneObject();
    auto& controller = row.AddComponent<TabButtonsController>();
    auto& tabs = row.AddComponent<TabSwitcher>();
    tabs.tabButtonsController = &controller;
    auto& hideable = row.AddComponent<HideableTabsSwitcher>();
    hideable.tabSwitcher = &tabs;
    TabButton& workTab = BuildTab(kit, row, "WorkTab", "Work", 14);
    TabButton& jobsTab = BuildTab(kit, row, "JobsTab", "Jobs", 146);
    tabs.screenButtonPairs = {{&parts.workScreen->GetSceneObject(), &workTab},
                              {&parts.jobsScreen->GetSceneObject(), &jobsTab}};
    parts.workScreen->workTabSwitcher = &hideable;
    parts.jobsScreen->workTabSwitcher = &hideable;

    auto& icons = row.AddComponent<WorkTabsCheckOutIcons>();
    auto& dot = kit.Centered("CheckOut", jobsTab.GetSceneObject(), 114, 8, 20, 20);
    kit.Image(dot.GetSceneObject(), Theme::Badge, Theme::Danger);
    icons.jobsCheckOutIcon = &dot.GetSceneObject().AddComponent<CheckOutIcon>();
    parts.tabsCheckOutIcons = &icons;

    TabButton& businessTab = BuildTab(kit, row, "BusinessTab", "Business", 278);
    auto& businessDot = kit.Centered("CheckOut", businessTab.GetSceneObject(), 114, 8, 20, 20);
    kit.Image(businessDot.GetSceneObject(), Theme::Badge, Theme::Danger);
    icons.businessCheckOutIcon = &businessDot.GetSceneObject().AddComponent<CheckOutIcon>();
    parts.tabSwitcher = &tabs;
    parts.tabRow = &hideable;
    parts.businessTab = &businessTab;
    // The casino tab; its screen joins the row when the casino is built.
    parts.casinoTab = &BuildTab(kit, row, "CasinoTab", "Casino", 410);

    if (context.slidingScreensGroup != nullptr) {
        context.slidingScreensGroup->screens = {&parts.workScreen->GetSceneObject(),
                                                &parts.jobsScreen->GetSceneObject()};
    }
    return parts;
}

} // namespace Quelt
