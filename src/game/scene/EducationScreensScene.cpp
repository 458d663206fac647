#include "game/scene/EducationScreensScene.hpp"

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
#include "game/ui/EducationScreen.hpp"
#include "game/ui/RegularButtonHaptic.hpp"
#include "game/ui/StudyScreen.hpp"

namespace Quelt {

namespace {

constexpr float ScreenHeight = 960 - Theme::TopBarHeight - Theme::BottomBarHeight;
constexpr float HeaderHeight = 64.0f;

Engine::RichTextLabel& Chip(const SceneKit& kit, Engine::SceneObject& parent, const char* name, float x,
                            Engine::Color color) {
    Engine::SceneObject& chip = kit.Box(name, parent, x, 0, 156, 44).GetSceneObject();
    kit.Image(chip, Theme::Pill, color.WithAlpha(0.16f));
    return kit.Label(kit.Fill("Text", chip).GetSceneObject(), "", Theme::Caption + 1, Theme::Ink, true,
                     Engine::HorizontalAlignment::Center);
}

Engine::Button& RaisedButton(Engine::SceneObject& object, Engine::InterfaceImage& face) {
    auto& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    object.AddComponent<RegularButtonHaptic>();
    return button;
}

// The row button with its locked overlay on top: while locked, the overlay takes the touches.
void BuildRowButton(const SceneKit& kit, Engine::SceneObject& row, EducationItem& item) {
    Engine::SceneObject& buttonObject = kit.Box("Button", row, 350, 48, 138, 54).GetSceneObject();
    auto& face = kit.Image(buttonObject, Theme::EducationApplyButton, Engine::Color::White(), true);
    item.buttonImage = &face;
    item.button = &RaisedButton(buttonObject, face);
    Engine::SpriteRegistry& sprites = Engine::SpriteRegistry::Shared();
    item.buttonSelectedSprite = sprites.Find(Theme::EducationContinueButton);
    item.buttonCompletedSprite = sprites.Find(Theme::EducationCompletedButton);
    auto& caption = kit.Fill("Caption", buttonObject);
    caption.SetOffsetMin({0, 5});
    item.buttonTextField = &kit.Label(caption.GetSceneObject(), "Apply", Theme::Body, Theme::OnAccent, true,
                                      Engine::HorizontalAlignment::Center);

    // Over the button's whole face, down to its lip, so none of the face shows round it.
    auto& lockedRect = kit.Fill("Locked", buttonObject);
    lockedRect.SetOffsetMin({2, 5});
    lockedRect.SetOffsetMax({-2, 0});
    Engine::SceneObject& locked = lockedRect.GetSceneObject();
    auto& lockedFace = kit.Image(locked, Theme::Plain, Theme::Track, true);
    item.lockedOverlayButton = &RaisedButton(locked, lockedFace);
    auto& level = kit.Fill("Level", locked);
    level.SetOffsetMin({0, 10});
    item.levelRequirementText =
        &kit.Label(level.GetSceneObject(), "", Theme::Caption, Theme::Ink, true, Engine::HorizontalAlignment::Center);
    // A thin bar of the level reached towards the required one; a level past it runs off the clipped end.
    Engine::SceneObject& bar = kit.Box("LevelBar", locked, 16, 34, 102, 7).GetSceneObject();
    kit.Image(bar, Theme::Bar, Theme::Ink.WithAlpha(0.12f));
    bar.AddComponent<Engine::Mask>();
    item.buttonLockedProgressFill = &kit.Image(kit.Fill("Fill", bar).GetSceneObject(), Theme::Bar, Theme::Accent);
    item.buttonLockedOverlay = &locked;
}

EducationItem& BuildEducationRow(const SceneKit& kit, Engine::SceneObject& content) {
    constexpr float height = Theme::EducationRowHeight;
    Engine::SceneObject& row = kit.Box("EducationRow", content, 0, 0, 500, height).GetSceneObject();
    auto& element = row.AddComponent<Engine::LayoutElement>();
    element.SetMinHeight(height);
    element.SetPreferredHeight(height);
    kit.Panel(row);
    auto& item = row.AddComponent<EducationItem>();

    Engine::SceneObject& badge = kit.Box("IconBack", row, 18, 20, 72, 72).GetSceneObject();
    kit.Image(badge, Theme::Circle, Theme::Secondary.WithAlpha(0.16f));
    item.icon = &kit.Image(kit.Fill("Icon", badge, 14).GetSceneObject(), ThemeIcons::School);
    item.nameTextField =
        &kit.Label(kit.Box("Name", row, 104, 12, 244, 30).GetSceneObject(), "", Theme::Heading, Theme::Ink, true);
    item.degreeTextField = &kit.Label(kit.Box("Degree", row, 104, 42, 244, 24).GetSceneObject(), "", Theme::Caption,
                                      Theme::Secondary, true);
    item.requirementsTextField =
        &kit.Label(kit.Box("Requirements", row, 104, 68, 244, 76).GetSceneObject(), "", Theme::Small, Theme::InkSoft);
    item.requirementsTextField->SetVerticalAlignment(Engine::VerticalAlignment::Top);
    BuildRowButton(kit, row, item);
    return item;
}

EducationScreen& BuildEducationScreen(const SceneKit& kit, Engine::SceneObject& screens,
                                      const EducationScreensScene::Context& context) {
    Engine::SceneObject& object = kit.Fill("EducationScreen", screens).GetSceneObject();
    auto& screen = object.AddComponent<EducationScreen>();

    Engine::SceneObject& header = kit.Box("Header", object, 12, 6, 516, HeaderHeight - 8).GetSceneObject();
    kit.Icon("Icon", header, 12, 4, 48, ThemeIcons::School);
    kit.Label(kit.Box("Title", header, 70, 0, 430, 32).GetSceneObject(), "Education", Theme::Title, Theme::Ink, true);
    kit.Label(kit.Box("Subtitle", header, 70, 32, 430, 22).GetSceneObject(), "Earn degrees to open better jobs",
              Theme::Caption, Theme::InkSoft);

    Engine::SceneObject& viewport =
        kit.Box("List", object, 12, HeaderHeight, 516, ScreenHeight - HeaderHeight - 4).GetSceneObject();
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
    screen.educationItemsPool.SetInstanceTemplate(&BuildEducationRow(kit, content.GetSceneObject()));

    screen.mainScreensButtonsSwitcher = context.bottomBar;
    screen.screenSwitching = context.screenSwitching;
    screen.statusWarnings = context.statusWarnings;
    return screen;
}

void BuildDegreeCard(const SceneKit& kit, Engine::SceneObject& object, StudyScreen& screen) {
    Engine::SceneObject& card = kit.Box("DegreeCard", object, 12, 8, 516, 168).GetSceneObject();
    kit.Panel(card);
    screen.closeButton = &kit.IconButton("Close", card, 452, 14, 50, ThemeIcons::Close, Theme::SurfaceSunken);
    card.Find("Close")->AddComponent<RegularButtonHaptic>();

    Engine::SceneObject& badge = kit.Box("IconBack", card, 20, 22, 96, 96).GetSceneObject();
    kit.Image(badge, Theme::Circle, Theme::Secondary.WithAlpha(0.16f));
    screen.educationIcon = &kit.Image(kit.Fill("Icon", badge, 18).GetSceneObject(), ThemeIcons::School);
    screen.educationNameTextField =
        &kit.Label(kit.Box("Name", card, 132, 20, 310, 36).GetSceneObject(), "", Theme::Title, Theme::Ink, true);
    screen.currentDegreeTextField = &kit.Label(kit.Box("CurrentDegree", card, 132, 60, 164, 26).GetSceneObject(), "",
                                               Theme::Caption, Theme::InkSoft);
    kit.Label(kit.Box("Arrow", card, 296, 60, 24, 26).GetSceneObject(), "\xE2\x86\x92", Theme::Body, Theme::InkSoft,
              true, Engine::HorizontalAlignment::Center);
    screen.nextDegreeTextField = &kit.Label(kit.Box("NextDegree", card, 322, 60, 184, 26).GetSceneObject(), "",
                                            Theme::Caption, Theme::Secondary, true);

    Engine::SceneObject& barObject = kit.Box("DegreeProgress", card, 132, 100, 364, 28).GetSceneObject();
    auto& bar = barObject.AddComponent<StatusBar>();
    kit.Image(barObject, Theme::Bar, Theme::Track);
    auto& area = kit.Fill("FillArea", barObject);
    bar.changeIndicatorFill = &kit.Image(kit.Fill("Change", area.GetSceneObject()).GetSceneObject(), Theme::Bar,
                                         Theme::Secondary.WithAlpha(0.4f));
    bar.fill = &kit.Image(kit.Fill("Fill", area.GetSceneObject()).GetSceneObject(), Theme::Bar, Theme::Secondary);
    bar.SetProgress(0.0f);
    screen.degreeProgressBar = &bar;
    screen.degreeProgressText = &kit.Label(kit.Fill("Value", barObject).GetSceneObject(), "", Theme::Small, Theme::Ink,
                                           true, Engine::HorizontalAlignment::Center);
    kit.Label(kit.Box("Caption", card, 132, 132, 364, 22).GetSceneObject(), "Study points to the next degree",
              Theme::Small, Theme::InkSoft);
}

void BuildTapButton(const SceneKit& kit, Engine::SceneObject& object, StudyScreen& screen, float centreY) {
    Engine::SceneObject& ring = kit.Centered("Progress", object, 270, centreY, 264, 264).GetSceneObject();
    kit.Image(ring, Theme::Ring, Theme::Track);
    auto& fill = kit.Image(kit.Fill("Fill", ring).GetSceneObject(), Theme::Ring, Theme::Secondary);
    fill.SetType(Engine::ImageType::Filled);
    fill.SetFillMethod(Engine::FillMethod::Radial360);
    fill.SetFillAmount(0.0f);
    screen.progressFill = &fill;

    Engine::SceneObject& tap = kit.Centered("TapButton", object, 270, centreY, 220, 220).GetSceneObject();
    auto& face = kit.Image(tap, Theme::Circle, Theme::Secondary, true);
    screen.tapButton = &RaisedButton(tap, face);
    kit.Image(kit.Box("Icon", tap, 60, 38, 100, 100).GetSceneObject(), ThemeIcons::Books);
    kit.Label(kit.Box("Caption", tap, 0, 142, 220, 40).GetSceneObject(), "STUDY", Theme::Title, Theme::OnAccent, true,
              Engine::HorizontalAlignment::Center);

    Engine::ParticleSettings sparks;
    sparks.duration = 0.4f;
    sparks.rateOverTime = 0.0f;
    sparks.bursts = {{0.0f, 20}};
    sparks.lifetime = {0.6f, 1.0f};
    sparks.speed = {220.0f, 420.0f};
    sparks.size = {22.0f, 30.0f};
    sparks.gravity = 700.0f;
    sparks.spread = 100.0f;
    sparks.sprite = Engine::SpriteRegistry::Shared().Find("Education");
    sparks.colorOverLifeEnd = Engine::Color::White().WithAlpha(0.0f);
    sparks.playOnAwake = false;
    Engine::SceneObject& burst = kit.Centered("StudyFinished", object, 270, centreY - 60, 10, 10).GetSceneObject();
    screen.studyFinishedParticles = &burst.AddComponent<Engine::ParticleSystem>(sparks);
}

StudyScreen& BuildStudyScreen(const SceneKit& kit, Engine::SceneObject& screens,
                              const EducationScreensScene::Context& context) {
    Engine::SceneObject& object = kit.Fill("StudyScreen", screens).GetSceneObject();
    auto& screen = object.AddComponent<StudyScreen>();
    BuildDegreeCard(kit, object, screen);

    Engine::SceneObject& costs = kit.Box("Costs", object, 24, 192, 492, 44).GetSceneObject();
    screen.energyCostTextField = &Chip(kit, costs, "Energy", 0, Theme::Energy);
    screen.moneyCostTextField = &Chip(kit, costs, "Money", 168, Theme::Primary);
    screen.experienceGainTextField = &Chip(kit, costs, "Study", 336, Theme::Secondary);
    BuildTapButton(kit, object, screen, 420);

    screen.mainScreensButtonsSwitcher = context.bottomBar;
    screen.screenSwitching = context.screenSwitching;
    screen.statusWarnings = context.statusWarnings;
    screen.actionPerformUI = context.actionPerformUI;
    return screen;
}

} // namespace

EducationScreensScene::Parts EducationScreensScene::Build(const SceneKit& kit, Engine::SceneObject& screens,
                                                          const Context& context) {
    Parts parts;
    parts.educationScreen = &BuildEducationScreen(kit, screens, context);
    parts.studyScreen = &BuildStudyScreen(kit, screens, context);
    parts.educationScreen->studyScreen = parts.studyScreen;
    return parts;
}

} // namespace Quelt
