/*
 * Builds the object trees for the business list and for the manage page of one business, and
 * stores pointers to their labels, images and buttons in the screen components that will drive
 * them. Layout happens here in fixed units, while texts that change at run time start out empty.
 * Build makes the list first and the manage page second, then links the two and registers the list
 * with the tab switcher and the sliding group. The context pointers are copied as they come, so a
 * null one stays null in the screens.
 */
#include "game/scene/BusinessScreensScene.hpp"

#include "engine/fx/ParticleSystem.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/scene/SceneKit.hpp"
#include "game/scene/ScrollListScene.hpp"
#include "game/scene/Theme.hpp"
#include "game/ui/BusinessManageScreen.hpp"
#include "game/ui/BusinessScreen.hpp"
#include "game/ui/HideableTabsSwitcher.hpp"
#include "game/ui/SlidingScreensGroup.hpp"
#include "game/ui/TabButton.hpp"
#include "game/ui/TabSwitcher.hpp"

namespace Quelt {

namespace {

using Look = ThemeBusinessStats;

// Both screens start their content below this height, as the tab row shares the same area and
// would otherwise cover it.
constexpr float TabRowHeight = 60.0f;
// What is left of a 960 unit high layout once the top and bottom bars are taken off.
constexpr float AreaHeight = 960 - Theme::TopBarHeight - Theme::BottomBarHeight;

// A tinted pill with an icon and a value, the value's label returned.
Engine::RichTextLabel& IconChip(const SceneKit& kit, Engine::SceneObject& parent, const char* name, float x, float y,
                                float width, const char* icon, Engine::Color tint) {
    // The icon spans 6 to 30 and the value starts at 34, ending 6 short of the right edge. With a
    // width of 96 the label gets 56 units, from 34 to 90, so a longer value needs a wider chip.
    Engine::SceneObject& chip = kit.Box(name, parent, x, y, width, 30).GetSceneObject();
    kit.Image(chip, Theme::Pill, tint.WithAlpha(0.16f));
    kit.Icon("Icon", chip, 6, 3, 24, icon);
    return kit.Text("Value", chip, 34, 0, width - 40, 30, "", Theme::Caption, Theme::Ink, true);
}

// Builds the one row that the list's pool uses as its template. The icon, name and subtitle are
// shared, while the lower part exists twice, as a buy view and a manage view. The item gets a
// pointer to each piece, so it can fill a row without searching the tree.
BusinessItem& BuildRow(const SceneKit& kit, Engine::SceneObject& content) {
    const float height = Look::BusinessRowHeight;
    Engine::SceneObject& row = kit.ListRow("BusinessRow", content, height);
    auto& item = row.AddComponent<BusinessItem>();
    item.iconImage = &kit.IconBadge(row, 18, 18, 72, 14, Theme::Secondary.WithAlpha(0.16f), Look::Store);
    item.nameTextField = &kit.Text("Name", row, 104, 12, 250, 30, "", Theme::Heading, Theme::Ink, true);
    item.subtitleTextField = &kit.Text("Subtitle", row, 104, 42, 250, 22, "", Theme::Caption, Theme::Money);

    // The buy and manage views both fill the whole row and use the same space: the start cost
    // begins at height 66 and the location chip at 68. Both are left active here, so one has to be
    // hidden before the row reads properly.
    Engine::SceneObject& buy = kit.Fill("BuyView", row).GetSceneObject();
    item.levelRequirementTextField =
        &kit.Chip("Level", buy, 14, 102, 80, 28, Theme::Accent.WithAlpha(0.2f), Theme::Small);
    item.startCostTextField = &kit.Text("StartCost", buy, 104, 66, 250, 24, "", Theme::Body, Theme::Ink, true);
    item.requirementsTextField = &kit.Text("Requirements", buy, 104, 92, 250, 64, "", Theme::Small, Theme::InkSoft);
    // Keeps the first line right under the start cost, whether the requirements take one line or
    // fill the 64 unit box.
    item.requirementsTextField->SetVerticalAlignment(Engine::VerticalAlignment::Top);
    item.buyView = &buy;

    Engine::SceneObject& manage = kit.Fill("ManageView", row).GetSceneObject();
    item.ownedValueTextField = &IconChip(kit, manage, "Locations", 104, 68, 96, Look::Pin, Theme::Danger);
    item.employeesValueTextField = &IconChip(kit, manage, "Employees", 208, 68, 96, Look::Worker, Theme::Secondary);
    item.earningsTextField = &kit.Text("Earnings", manage, 104, 104, 250, 40, "", Theme::Caption, Theme::Money, true);
    item.manageView = &manage;

    // Hangs on the row itself and not on either view, so it stays in place when the views are
    // switched. It starts at 362, just past the text column, which ends at 354.
    Engine::Button& button =
        kit.Haptic(kit.CaptionButton("Button", row, 362, 52, 124, 58, Theme::Primary, "Start", Theme::Body));
    item.button = &button;
    // The button's own image, kept beside the disabled sprite so that the item can change the look
    // without replacing the button.
    item.buttonImage = button.GetSceneObject().GetComponent<Engine::InterfaceImage>();
    item.disabledButtonSprite = Engine::SpriteRegistry::Shared().Find(Look::DisabledButton);
    // Relies on the caption button having a child named "Caption" with a text label. The result of
    // Find is used directly, so renaming that child in the kit breaks this line.
    item.buttonTextField = button.GetSceneObject().Find("Caption")->GetComponent<Engine::RichTextLabel>();
    return item;
}

// Creates the list screen, its scroll view and its row template, then copies in the shared
// services from the context. The manage screen and the work tab row are not known here; Build sets
// those two links afterwards.
BusinessScreen& BuildList(const SceneKit& kit, Engine::SceneObject& screens, const WorkScreensScene::Context& context) {
    Engine::SceneObject& object = kit.Fill("BusinessScreen", screens).GetSceneObject();
    auto& screen = object.AddComponent<BusinessScreen>();
    // The list starts at 62 and is AreaHeight - 64 high, so it ends at AreaHeight - 2. That leaves
    // a margin of 2 units both under the tab row and above the bottom bar.
    const ScrollListScene::Parts list =
        ScrollListScene::Build(kit, object, 12, TabRowHeight + 2, 516, AreaHeight - TabRowHeight - 4);
    screen.scrollView = list.scrollView;
    BusinessItem& row = BuildRow(kit, *list.content);
    // Set before the row is handed to the pool, so the template is complete by the time the pool
    // receives it.
    row.statusWarnings = context.statusWarnings;
    screen.businessItemsPool.SetInstanceTemplate(&row);

    screen.mainScreensButtonsSwitcher = context.bottomBar;
    screen.statusWarnings = context.statusWarnings;
    screen.slidingScreensGroup = context.slidingScreensGroup;
    screen.screenSwitching = context.screenSwitching;
    return screen;
}

// A small tile of the manage card: a caption over a value.
Engine::RichTextLabel& Tile(const SceneKit& kit, Engine::SceneObject& parent, const char* name, const char* caption,
                            float x, float width) {
    // The caption takes 4 to 22 and the value 22 to 50 of the 52 units, so the two lines meet
    // without overlapping. The returned label is the value; the caption is fixed once built.
    Engine::SceneObject& tile = kit.Box(name, parent, x, 104, width, 52).GetSceneObject();
    kit.Image(tile, Theme::Plain, Theme::SurfaceSunken);
    kit.Label(kit.Box("Caption", tile, 0, 4, width, 18).GetSceneObject(), caption, Theme::Small, Theme::InkSoft, false,
              Engine::HorizontalAlignment::Center);
    return kit.Label(kit.Box("Value", tile, 0, 22, width, 28).GetSceneObject(), "", Theme::Body, Theme::Ink, true,
                     Engine::HorizontalAlignment::Center);
}

// Filled by position with braces in BuildManage, so the order of the fields matters: name, caption
// and icon share a type, and swapping them would still compile.
struct PurchaseLook {
    const char* name;
    const char* caption;
    const char* icon;
    Engine::Color color;
    float x;
};

// Gives back two things: the button as the return value and its price label through the pointer
// reference. The caller has to store the price label before it passes the same variable again.
Engine::Button& Purchase(const SceneKit& kit, Engine::SceneObject& parent, const PurchaseLook& look,
                         Engine::RichTextLabel*& price) {
    Engine::SceneObject& object = kit.Box(look.name, parent, look.x, 0, 162, 118).GetSceneObject();
    Engine::Button& button = kit.FaceButton(object, kit.Image(object, Theme::Button, look.color, true));
    kit.Icon("Icon", object, 14, 12, 34, look.icon);
    kit.Label(kit.Box("Caption", object, 54, 10, 102, 38).GetSceneObject(), look.caption, Theme::Body, Theme::OnAccent,
              true);
    price = &kit.Label(kit.Box("Price", object, 6, 52, 150, 54).GetSceneObject(), "", Theme::Caption, Theme::OnAccent,
                       true, Engine::HorizontalAlignment::Center);
    return button;
}

// Lays the page out from top to bottom as header, card, purchases and tap area, and stores each
// piece that changes in the screen. The distances are absolute, so making one block taller means
// moving those below it: the card ends at 292, the purchases run from 304 to 422, and the tap
// button starts at 434.
BusinessManageScreen& BuildManage(const SceneKit& kit, Engine::SceneObject& screens,
                                  const WorkScreensScene::Context& context) {
    Engine::SceneObject& object = kit.Fill("BusinessManageScreen", screens).GetSceneObject();
    // Opaque, as it zooms in over the list.
    kit.Image(object, Theme::Background).SetPreserveAspect(false);
    auto& screen = object.AddComponent<BusinessManageScreen>();

    Engine::SceneObject& header = kit.Box("Header", object, 12, TabRowHeight + 2, 516, 56).GetSceneObject();
    screen.closeButton =
        &kit.Haptic(kit.IconButton("Close", header, 4, 4, Theme::MinTouch, Look::Back, Theme::Surface));
    // The title leaves 64 units on both sides of the 516 wide header, although only the left side
    // holds a button. This keeps it centred on the page and clear of the back button.
    screen.screenTitleTextField = &kit.Text("Title", header, 64, 0, 388, 56, "", Theme::Title, Theme::Ink, true,
                                            Engine::HorizontalAlignment::Center);

    Engine::SceneObject& card = kit.Box("Card", object, 12, TabRowHeight + 62, 516, 170).GetSceneObject();
    kit.Panel(card);
    screen.businessIconImage = &kit.IconBadge(card, 20, 16, 80, 14, Theme::Secondary.WithAlpha(0.16f), Look::Store);
    screen.businessNameTextField = &kit.Text("Name", card, 116, 16, 380, 34, "", Theme::Heading, Theme::Ink, true);
    screen.earningValueTextField = &kit.Text("Earning", card, 116, 52, 380, 36, "", Theme::Title, Theme::Money, true);
    // The four tiles sit 6 units apart, at 20, 138, 256 and 374. The last is 122 wide instead of
    // 112, so the row ends at 496 and leaves the same margin of 20 as on the left.
    screen.ownedLocationsValueTextField = &Tile(kit, card, "Locations", "Locations", 20, 112);
    screen.employeesValueTextField = &Tile(kit, card, "Employees", "Employees", 138, 112);
    screen.businessPointsValueTextField = &Tile(kit, card, "Points", "Business points", 256, 112);
    screen.totalEarnedValueTextField = &Tile(kit, card, "TotalEarned", "Total earned", 374, 122);

    Engine::SceneObject& purchases = kit.Box("Purchases", object, 12, TabRowHeight + 244, 516, 118).GetSceneObject();
    // Reused for the three purchases. Each call overwrites it, so it is copied into its screen
    // field before the next call.
    Engine::RichTextLabel* price = nullptr;
    // Three buttons of 162 units at 0, 177 and 354 leave gaps of 15 and end exactly at 516, the
    // width of the box.
    screen.hireEmployeeButton =
        &Purchase(kit, purchases, {"HireEmployee", "Hire", Look::Worker, Theme::Secondary, 0}, price);
    screen.hireEmployeeButtonPriceText = price;
    screen.upgradeBusinessButton =
        &Purchase(kit, purchases, {"UpgradeBusiness", "Upgrade", Look::Rocket, Theme::Accent, 177}, price);
    screen.upgradeBusinessButtonPriceText = price;
    screen.newLocationButton =
        &Purchase(kit, purchases, {"NewLocation", "Location", Look::Pin, Theme::Primary, 354}, price);
    screen.newLocationButtonPriceText = price;
    screen.disabledButtonSprite = Engine::SpriteRegistry::Shared().Find(Look::DisabledButton);

    // The middle of the tap button, at 526. The chips, the progress bar and the star burst are
    // placed relative to it, so moving this value moves the whole group.
    const float centreY = TabRowHeight + 466;
    // Pills beside the tap button, showing what a tap costs and gains.
    screen.energyCostTextField =
        &kit.Chip("EnergyCost", object, 20, centreY - 22, 108, 44, Theme::Energy.WithAlpha(0.2f), Theme::Body);
    screen.businessPointsGainTextField =
        &kit.Chip("PointsGain", object, 412, centreY - 22, 108, 44, Theme::Accent.WithAlpha(0.2f), Theme::Body);
    // A straight bar under the button: the tap's progress, filled from the left.
    Engine::SceneObject& bar = kit.Box("Progress", object, 120, centreY + 108, 300, 18).GetSceneObject();
    kit.Image(bar, Theme::Bar, Theme::Track);
    // The fill image covers the whole bar and shows progress through its fill amount, not its
    // size. It starts at 0 so that the bar looks empty before the first tap.
    auto& fill = kit.Image(kit.Fill("Fill", bar).GetSceneObject(), Theme::Bar, Theme::Accent);
    fill.SetType(Engine::ImageType::Filled);
    fill.SetFillMethod(Engine::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);
    screen.progressFill = &fill;

    // With a size of 184 the button spans 178 to 362 across, which leaves 50 units to the chip on
    // either side. Downwards it ends at 618, 16 above the progress bar.
    Engine::SceneObject& tap = kit.Centered("TapButton", object, 270, centreY, 184, 184).GetSceneObject();
    auto& tapButton = kit.FaceButton(tap, kit.Image(tap, Theme::Circle, Theme::Accent, true));
    kit.Image(kit.Box("Icon", tap, 54, 32, 76, 76).GetSceneObject(), Look::Tap);
    kit.Label(kit.Box("Caption", tap, 0, 114, 184, 36).GetSceneObject(), "TAP", Theme::Title, Theme::OnAccent, true,
              Engine::HorizontalAlignment::Center);
    screen.tapButton = &tapButton;

    // With a rate of zero the stars come from the single burst of 20 at the start. They live 0.6
    // to 1 second, longer than the 0.4 second run, and fade to transparent on the way. As
    // playOnAwake is off, nothing shows until the system is started through workFinishedParticles.
    Engine::ParticleSettings stars;
    stars.duration = 0.4f;
    stars.rateOverTime = 0.0f;
    stars.bursts = {{0.0f, 20}};
    stars.lifetime = {0.6f, 1.0f};
    stars.speed = {200.0f, 380.0f};
    stars.size = {20.0f, 28.0f};
    stars.gravity = 650.0f;
    stars.spread = 100.0f;
    stars.sprite = Engine::SpriteRegistry::Shared().Find(Look::Star);
    stars.colorOverLifeEnd = Engine::Color::White().WithAlpha(0.0f);
    stars.playOnAwake = false;
    Engine::SceneObject& burst = kit.Centered("WorkFinished", object, 270, centreY - 50, 10, 10).GetSceneObject();
    screen.workFinishedParticles = &burst.AddComponent<Engine::ParticleSystem>(stars);

    screen.mainScreensButtonsSwitcher = context.bottomBar;
    screen.actionPerformUI = context.actionPerformUI;
    screen.statusWarnings = context.statusWarnings;
    screen.screenSwitching = context.screenSwitching;
    return screen;
}

} // namespace

// Joins the two screens and registers the list with its surroundings. The manage page gets neither
// a tab nor a place in the sliding group; the list holds the pointer to it.
BusinessScreensScene::Parts BusinessScreensScene::Build(const SceneKit& kit, Engine::SceneObject& screens,
                                                        const WorkScreensScene::Context& context,
                                                        const WorkScreensScene::Parts& work) {
    Parts parts;
    parts.businessScreen = &BuildList(kit, screens, context);
    parts.businessManageScreen = &BuildManage(kit, screens, context);
    parts.businessScreen->businessManageScreen = parts.businessManageScreen;
    parts.businessScreen->workTabSwitcher = work.tabRow;
    parts.businessManageScreen->workTabSwitcher = work.tabRow;
    // A pair needs both the switcher and the tab, so if one is missing the list is built without a
    // tab entry.
    if (work.tabSwitcher != nullptr && work.businessTab != nullptr) {
        work.tabSwitcher->screenButtonPairs.push_back({&parts.businessScreen->GetSceneObject(), work.businessTab});
    }
    // Appended at the end, so the list's place among the sliding screens depends on when this runs
    // relative to the builders of the others.
    if (context.slidingScreensGroup != nullptr) {
        context.slidingScreensGroup->screens.push_back(&parts.businessScreen->GetSceneObject());
    }
    return parts;
}

} // namespace Quelt
