/*
 * Builds the work area: a screen for the current job, a screen listing jobs, and the tab row that
 * switches between them. The two screens come first, because the tab pairs, the link from one
 * screen to the other and the sliding group all need their objects. Shared controls arrive through
 * the Context and are handed on to both screens as plain pointers. The business and casino tabs
 * are made here without a screen, and are returned in Parts so that screens can be attached to
 * them later.
 */
#include "game/scene/WorkScreensScene.hpp"

#include "engine/render/SpriteRegistry.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/scene/LevelLockOverlayScene.hpp"
#include "game/scene/RoundActionButtonScene.hpp"
#include "game/scene/SceneKit.hpp"
#include "game/scene/ScrollListScene.hpp"
#include "game/scene/TabRowScene.hpp"
#include "game/scene/Theme.hpp"
#include "game/scene/TopBarScene.hpp"
#include "game/ui/HideableTabsSwitcher.hpp"
#include "game/ui/JobsScreen.hpp"
#include "game/ui/TabSwitcher.hpp"
#include "game/ui/WorkScreen.hpp"
#include "game/ui/WorkTabsCheckOutIcons.hpp"

namespace Quelt {

namespace {

// Both screens fill the same area as the tab row, so they start their content below this height;
// changing it moves the job card, the costs, the action button and the list together.
constexpr float TabRowHeight = 60.0f;
constexpr float RowHeight = 116.0f;

// Lays the screen out downwards from the tab row: the job card from 64 to 240, the cost chips from
// 256 to 300, and the round action button from an offset of 480. The text fields on the card start
// empty and are reached through the pointers stored in WorkScreen.
WorkScreen& BuildWorkScreen(const SceneKit& kit, Engine::SceneObject& screens,
                            const WorkScreensScene::Context& context) {
    Engine::SceneObject& object = kit.Fill("WorkScreen", screens).GetSceneObject();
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
    // Four chips of 116 at steps of 125 end at 491, just within the 492-unit strip. The backing
    // takes the chip's colour at 0.16 opacity, so each keeps its hue without competing with the
    // text.
    const auto chip = [&](const char* name, float x, Engine::Color color) {
        return &kit.Chip(name, costs, x, 0, 116, 44, color.WithAlpha(0.16f), Theme::Caption + 1);
    };
    screen.energyCostTextField = chip("Energy", 0, Theme::Energy);
    screen.hungerCostTextField = chip("Hunger", 125, Theme::Hunger);
    screen.moneyGainTextField = chip("Money", 250, Theme::Primary);
    screen.experienceGainTextField2 = chip("Experience", 375, Theme::Accent);

    // The builder returns the pieces that the screen has to drive; they are copied out one by one
    // because the Parts value itself is local.
    const RoundActionButtonScene::Parts action = RoundActionButtonScene::Build(
        kit, object, TabRowHeight + 420, {Theme::Primary, ThemeIcons::Work, "WORK", "WorkFinished", "Money", 24});
    screen.progressFill = action.progressFill;
    screen.tapButton = action.button;
    screen.workFinishedParticles = action.burst;

    // These pointers are stored as they come, without a check. The sliding group can be null, as
    // Build allows for that case.
    screen.mainButtonsSwitcher = context.bottomBar;
    screen.actionPerformUI = context.actionPerformUI;
    screen.statusWarnings = context.statusWarnings;
    screen.slidingScreensGroup = context.slidingScreensGroup;
    screen.screenSwitching = context.screenSwitching;
    return screen;
}

// Makes the single row that the jobs pool uses as its template, so its texts are empty and its
// look is the default one. Texts occupy x from 104 to 354 and the button 362 to 486; the three
// text boxes stack from 14 to 106 within the row's height of 116.
JobItem& BuildJobRow(const SceneKit& kit, Engine::SceneObject& content) {
    Engine::SceneObject& row = kit.ListRow("JobRow", content, RowHeight);
    auto& item = row.AddComponent<JobItem>();
    item.icon = &kit.IconBadge(row, 18, 20, 72, 14, Theme::Accent.WithAlpha(0.16f), ThemeIcons::Work);
    item.nameTextField =
        &kit.Label(kit.Box("Name", row, 104, 14, 250, 30).GetSceneObject(), "", Theme::Heading, Theme::Ink, true);
    item.salaryTextField =
        &kit.Label(kit.Box("Salary", row, 104, 44, 250, 24).GetSceneObject(), "", Theme::Caption, Theme::Money, true);
    item.requirementsTextField =
        &kit.Label(kit.Box("Requirements", row, 104, 68, 250, 38).GetSceneObject(), "", Theme::Small, Theme::InkSoft);
    // The box is 38 high for more than one line of small text; aligned to the top, a single line
    // stays right under the salary instead of floating in the middle.
    item.requirementsTextField->SetVerticalAlignment(Engine::VerticalAlignment::Top);

    Engine::Button& button =
        kit.Haptic(kit.CaptionButton("Button", row, 362, 30, 124, 54, Theme::Primary, "Apply", Theme::Body));
    Engine::SceneObject& buttonObject = button.GetSceneObject();
    // The image on the button's own object is its face, kept so that the row can change its sprite
    // and colour.
    item.buttonImage = buttonObject.GetComponent<Engine::InterfaceImage>();
    item.button = &button;
    // Flat, without the raised lip: the current job cannot be pressed.
    item.buttonSelectedSprite = Engine::SpriteRegistry::Shared().Find(Theme::ButtonFlat);
    // Depends on the caption button having a child called "Caption" that carries the label. The
    // result of Find is used directly, so renaming that child in the kit would break this line.
    item.buttonTextField = buttonObject.Find("Caption")->GetComponent<Engine::RichTextLabel>();

    // Locked, the button below still takes the touches: the row tells why it is locked.
    const LevelLockOverlayScene::Parts locked = LevelLockOverlayScene::Build(kit, buttonObject, 124, false);
    item.levelRequirementText = locked.levelText;
    item.buttonLockedProgressFill = locked.levelFill;
    item.buttonLockedOverlay = locked.overlay;
    return item;
}

// The list starts at 62 and is 684 - 60 - 4 = 620 high, ending at 682, which leaves 2 units free
// above and below it.
JobsScreen& BuildJobsScreen(const SceneKit& kit, Engine::SceneObject& screens,
                            const WorkScreensScene::Context& context) {
    Engine::SceneObject& object = kit.Fill("JobsScreen", screens).GetSceneObject();
    auto& screen = object.AddComponent<JobsScreen>();
    const ScrollListScene::Parts list =
        ScrollListScene::Build(kit, object, 12, TabRowHeight + 2, 516, 684 - TabRowHeight - 4);
    screen.scrollView = list.scrollView;
    // The template row is built inside the list's content object, and the pool keeps a pointer to
    // it, so the row has to outlive the pool's use of it.
    screen.jobItemsPool.SetInstanceTemplate(&BuildJobRow(kit, *list.content));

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
    // Can only be set once both screens exist, as the work screen is built first.
    parts.workScreen->jobsScreen = parts.jobsScreen;

    const TabRowScene::Parts tabRow = TabRowScene::Build(kit, screens, "WorkTabs", TabRowHeight);
    TabSwitcher& tabs = *tabRow.tabSwitcher;
    HideableTabsSwitcher& hideable = *tabRow.hideable;
    Engine::SceneObject& row = *tabRow.row;
    // Tabs are placed at a fixed step of 132: 14, 146, 278 and 410. A further tab at that step
    // would start at 542, beyond the 540-unit canvas.
    TabButton& workTab = TabRowScene::AddTab(kit, row, "WorkTab", "Work", {.x = 14});
    TabButton& jobsTab = TabRowScene::AddTab(kit, row, "JobsTab", "Jobs", {.x = 146});
    // Pairs each screen with the button that opens it. Only the two screens built here are listed;
    // the business and casino buttons are left out because they have no screen at this point.
    tabs.screenButtonPairs = {{&parts.workScreen->GetSceneObject(), &workTab},
                              {&parts.jobsScreen->GetSceneObject(), &jobsTab}};
    // Both screens get the same switcher, since they share one tab row.
    parts.workScreen->workTabSwitcher = &hideable;
    parts.jobsScreen->workTabSwitcher = &hideable;

    // One component on the row holds the dots of several tabs. The business dot is filled in
    // further down, after its tab has been created.
    auto& icons = row.AddComponent<WorkTabsCheckOutIcons>();
    icons.jobsCheckOutIcon = &kit.CheckOutDot(jobsTab.GetSceneObject(), 114, 8, 20);
    parts.tabsCheckOutIcons = &icons;

    TabButton& businessTab = TabRowScene::AddTab(kit, row, "BusinessTab", "Business", {.x = 278});
    icons.businessCheckOutIcon = &kit.CheckOutDot(businessTab.GetSceneObject(), 114, 8, 20);
    parts.tabSwitcher = &tabs;
    parts.tabRow = &hideable;
    parts.businessTab = &businessTab;
    // The casino tab; its screen joins the row when the casino is built.
    parts.casinoTab = &TabRowScene::AddTab(kit, row, "CasinoTab", "Casino", {.x = 410});

    // Without a group the screens work from the tabs alone. With one, its list is replaced as a
    // whole, in the same order as the tab pairs, so anything to be added to it must come after
    // this call.
    if (context.slidingScreensGroup != nullptr) {
        context.slidingScreensGroup->screens = {&parts.workScreen->GetSceneObject(),
                                                &parts.jobsScreen->GetSceneObject()};
    }
    return parts;
}

} // namespace Quelt
