/*
 * Builds the education list and the study screen as two filled objects under the same parent. Each
 * builder adds the screen component first, then creates the widgets and stores their addresses in
 * it, and last copies in the shared services from the context. The list gets a single template
 * row, which its pool uses for the entries, so the texts start out empty. Build links the list
 * screen to the study screen once both exist.
 */
#include "game/scene/EducationScreensScene.hpp"

#include "engine/render/SpriteRegistry.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/scene/LevelLockOverlayScene.hpp"
#include "game/scene/RoundActionButtonScene.hpp"
#include "game/scene/SceneKit.hpp"
#include "game/scene/ScrollListScene.hpp"
#include "game/scene/Theme.hpp"
#include "game/ui/EducationScreen.hpp"
#include "game/ui/StudyScreen.hpp"

namespace Quelt {

namespace {

// The height between the top and bottom bars. Positions below count from the top of that area, not
// from the top of the 960-high canvas.
constexpr float ScreenHeight = 960 - Theme::TopBarHeight - Theme::BottomBarHeight;
constexpr float HeaderHeight = 64.0f;

// The row button with its locked overlay on top: while locked, the overlay takes the touches.
void BuildRowButton(const SceneKit& kit, Engine::SceneObject& row, EducationItem& item) {
    Engine::Button& button = kit.Haptic(kit.CaptionButton("Button", row, 350, 48, 138, 54, Engine::Color::White(),
                                                          "Apply", Theme::Body, Theme::EducationApplyButton));
    Engine::SceneObject& buttonObject = button.GetSceneObject();
    // The image and the caption are looked up on the object that CaptionButton made. The result of
    // Find is used at once, so the name "Caption" has to match the child the kit creates.
    item.buttonImage = buttonObject.GetComponent<Engine::InterfaceImage>();
    item.button = &button;
    Engine::SpriteRegistry& sprites = Engine::SpriteRegistry::Shared();
    // The sprites are found once, while the template is built, so the item holds them ready for
    // its changes of state. The selected state uses the "continue" picture; the "apply" picture is
    // already on the button.
    item.buttonSelectedSprite = sprites.Find(Theme::EducationContinueButton);
    item.buttonCompletedSprite = sprites.Find(Theme::EducationCompletedButton);
    item.buttonTextField = buttonObject.Find("Caption")->GetComponent<Engine::RichTextLabel>();

    // The overlay is a child of the button and moves with it. The width of 138 repeats the
    // button's own width and has to change together with it.
    const LevelLockOverlayScene::Parts locked = LevelLockOverlayScene::Build(kit, buttonObject, 138, true);
    // The overlay gets a button of its own, so a tap on a locked row arrives there and not at the
    // button beneath.
    item.lockedOverlayButton = &kit.FaceButton(*locked.overlay, *locked.face);
    item.levelRequirementText = locked.levelText;
    item.buttonLockedProgressFill = locked.levelFill;
    item.buttonLockedOverlay = locked.overlay;
}

// Makes the template row for the pool. The columns fit side by side: the badge covers 18 to 90,
// the texts 104 to 348, and the button 350 to 488, so widening one means moving its neighbours.
EducationItem& BuildEducationRow(const SceneKit& kit, Engine::SceneObject& content) {
    constexpr float height = Theme::EducationRowHeight;
    Engine::SceneObject& row = kit.ListRow("EducationRow", content, height);
    auto& item = row.AddComponent<EducationItem>();
    item.icon = &kit.IconBadge(row, 18, 20, 72, 14, Theme::Secondary.WithAlpha(0.16f), ThemeIcons::School);
    item.nameTextField =
        &kit.Label(kit.Box("Name", row, 104, 12, 244, 30).GetSceneObject(), "", Theme::Heading, Theme::Ink, true);
    item.degreeTextField = &kit.Label(kit.Box("Degree", row, 104, 42, 244, 24).GetSceneObject(), "", Theme::Caption,
                                      Theme::Secondary, true);
    item.requirementsTextField =
        &kit.Label(kit.Box("Requirements", row, 104, 68, 244, 76).GetSceneObject(), "", Theme::Small, Theme::InkSoft);
    // The box is 76 high to hold several lines; top alignment keeps a single line close under the
    // degree instead of floating in the middle.
    item.requirementsTextField->SetVerticalAlignment(Engine::VerticalAlignment::Top);
    BuildRowButton(kit, row, item);
    return item;
}

EducationScreen& BuildEducationScreen(const SceneKit& kit, Engine::SceneObject& screens,
                                      const EducationScreensScene::Context& context) {
    Engine::SceneObject& object = kit.Fill("EducationScreen", screens).GetSceneObject();
    auto& screen = object.AddComponent<EducationScreen>();

    // The header starts at 6 and is 56 high, so it ends at 62, two units above the list.
    Engine::SceneObject& header = kit.Box("Header", object, 12, 6, 516, HeaderHeight - 8).GetSceneObject();
    kit.Icon("Icon", header, 12, 4, 48, ThemeIcons::School);
    kit.Label(kit.Box("Title", header, 70, 0, 430, 32).GetSceneObject(), "Education", Theme::Title, Theme::Ink, true);
    kit.Label(kit.Box("Subtitle", header, 70, 32, 430, 22).GetSceneObject(), "Earn degrees to open better jobs",
              Theme::Caption, Theme::InkSoft);

    // The list starts where the header band ends, and the 4 taken off its height leave a small gap
    // above the bottom bar.
    const ScrollListScene::Parts list =
        ScrollListScene::Build(kit, object, 12, HeaderHeight, 516, ScreenHeight - HeaderHeight - 4);
    screen.scrollView = list.scrollView;
    screen.educationItemsPool.SetInstanceTemplate(&BuildEducationRow(kit, *list.content));

    // These are shared objects that the screen only points to. The link to the study screen is
    // missing here because that screen is built later; Build sets it.
    screen.mainScreensButtonsSwitcher = context.bottomBar;
    screen.screenSwitching = context.screenSwitching;
    screen.statusWarnings = context.statusWarnings;
    return screen;
}

void BuildDegreeCard(const SceneKit& kit, Engine::SceneObject& object, StudyScreen& screen) {
    Engine::SceneObject& card = kit.Box("DegreeCard", object, 12, 8, 516, 168).GetSceneObject();
    kit.Panel(card);
    screen.closeButton = &kit.CloseButton(card, 516);
    screen.educationIcon = &kit.IconBadge(card, 20, 22, 96, 18, Theme::Secondary.WithAlpha(0.16f), ThemeIcons::School);
    screen.educationNameTextField =
        &kit.Label(kit.Box("Name", card, 132, 20, 310, 36).GetSceneObject(), "", Theme::Title, Theme::Ink, true);
    // The two degree names and the arrow share one line: 132 to 296, 296 to 320 and 322 to 506,
    // inside a card 516 wide.
    screen.currentDegreeTextField = &kit.Label(kit.Box("CurrentDegree", card, 132, 60, 164, 26).GetSceneObject(), "",
                                               Theme::Caption, Theme::InkSoft);
    kit.Label(kit.Box("Arrow", card, 296, 60, 24, 26).GetSceneObject(), "\xE2\x86\x92", Theme::Body, Theme::InkSoft,
              true, Engine::HorizontalAlignment::Center);
    screen.nextDegreeTextField = &kit.Label(kit.Box("NextDegree", card, 322, 60, 184, 26).GetSceneObject(), "",
                                            Theme::Caption, Theme::Secondary, true);

    Engine::SceneObject& barObject = kit.Box("DegreeProgress", card, 132, 100, 364, 28).GetSceneObject();
    auto& bar = barObject.AddComponent<StatusBar>();
    kit.Image(barObject, Theme::Bar, Theme::Track);
    // Order matters among these children. The change indicator is made first and the fill second,
    // so the fill covers it and only the part reaching beyond the fill shows. The value text comes
    // last and stays readable over both.
    auto& area = kit.Fill("FillArea", barObject);
    bar.changeIndicatorFill = &kit.Image(kit.Fill("Change", area.GetSceneObject()).GetSceneObject(), Theme::Bar,
                                         Theme::Secondary.WithAlpha(0.4f));
    bar.fill = &kit.Image(kit.Fill("Fill", area.GetSceneObject()).GetSceneObject(), Theme::Bar, Theme::Secondary);
    // Called after both images are assigned, so the bar has them when it is first set to empty.
    bar.SetProgress(0.0f);
    screen.degreeProgressBar = &bar;
    screen.degreeProgressText = &kit.Label(kit.Fill("Value", barObject).GetSceneObject(), "", Theme::Small, Theme::Ink,
                                           true, Engine::HorizontalAlignment::Center);
    kit.Label(kit.Box("Caption", card, 132, 132, 364, 22).GetSceneObject(), "Study points to the next degree",
              Theme::Small, Theme::InkSoft);
}

StudyScreen& BuildStudyScreen(const SceneKit& kit, Engine::SceneObject& screens,
                              const EducationScreensScene::Context& context) {
    Engine::SceneObject& object = kit.Fill("StudyScreen", screens).GetSceneObject();
    auto& screen = object.AddComponent<StudyScreen>();
    BuildDegreeCard(kit, object, screen);

    // Three chips 156 wide with gaps of 12 fill the strip exactly: they start at 0, 168 and 336,
    // and the last ends at 492.
    Engine::SceneObject& costs = kit.Box("Costs", object, 24, 192, 492, 44).GetSceneObject();
    const auto chip = [&](const char* name, float x, Engine::Color color) {
        return &kit.Chip(name, costs, x, 0, 156, 44, color.WithAlpha(0.16f), Theme::Caption + 1);
    };
    screen.energyCostTextField = chip("Energy", 0, Theme::Energy);
    screen.moneyCostTextField = chip("Money", 168, Theme::Primary);
    screen.experienceGainTextField = chip("Study", 336, Theme::Secondary);
    // The shared builder makes the round button together with its progress fill and its particle
    // burst; the screen takes all three from the returned parts.
    const RoundActionButtonScene::Parts action = RoundActionButtonScene::Build(
        kit, object, 420, {Theme::Secondary, ThemeIcons::Books, "STUDY", "StudyFinished", "Education", 20});
    screen.progressFill = action.progressFill;
    screen.tapButton = action.button;
    screen.studyFinishedParticles = action.burst;

    screen.mainScreensButtonsSwitcher = context.bottomBar;
    screen.screenSwitching = context.screenSwitching;
    screen.statusWarnings = context.statusWarnings;
    // Only the study screen takes the action overlay from the context; the list screen has no use
    // for it.
    screen.actionPerformUI = context.actionPerformUI;
    return screen;
}

} // namespace

EducationScreensScene::Parts EducationScreensScene::Build(const SceneKit& kit, Engine::SceneObject& screens,
                                                          const Context& context) {
    Parts parts;
    parts.educationScreen = &BuildEducationScreen(kit, screens, context);
    parts.studyScreen = &BuildStudyScreen(kit, screens, context);
    // Has to wait until both screens exist, since the list screen holds a plain pointer to the
    // study screen.
    parts.educationScreen->studyScreen = parts.studyScreen;
    return parts;
}

} // namespace Quelt
