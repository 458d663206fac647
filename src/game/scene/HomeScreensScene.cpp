/*
 * Builds the flat, the fridge and bookshelf screens, and the popup with the task list, and links
 * them through the home screen. The flat is a wide strip inside a masked viewport that scrolls
 * sideways; the title, the task button and the swipe hint lie on a fixed layer above it. Within
 * the strip, creation order is drawing order, so the scenery comes first, then the furniture, then
 * the particles and hands. The helpers return what they make, and the home screen component keeps
 * the addresses.
 */
#include "game/scene/HomeScreensScene.hpp"

#include "engine/fx/InterfaceParticles.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "engine/ui/ScrollView.hpp"
#include "game/scene/HouseholdListsScene.hpp"
#include "game/scene/SceneKit.hpp"
#include "game/scene/TasksListPopupScene.hpp"
#include "game/scene/Theme.hpp"
#include "game/ui/BookshelfScreen.hpp"
#include "game/ui/CheckOutIcon.hpp"
#include "game/ui/EmojiSprites.hpp"
#include "game/ui/FridgeScreen.hpp"
#include "game/ui/HomeScreen.hpp"
#include "game/ui/TapHand.hpp"
#include "game/ui/TasksListPopupScreen.hpp"

namespace Quelt {

namespace {

constexpr float AreaWidth = 540.0f;
constexpr float FloorTop = 476.0f; // the pieces end above the action overlay's progress bar
// Puts the bottom edge of a piece at FloorTop + 2, which is 478 whatever PieceHeight is, so the
// furniture slightly overlaps the floor and no strip of wall shows beneath it.
constexpr float PieceTop = FloorTop - HomeTheme::PieceHeight + 2.0f;

// A plain colour rectangle (no sprite).
Engine::InterfaceImage& Colour(Engine::SceneObject& object, Engine::Color color) {
    auto& image = object.AddComponent<Engine::InterfaceImage>();
    image.SetColor(color);
    // Scenery ignores touches, so drags go through to the viewport. A caller that needs the
    // touches has to turn this on again.
    image.SetRaycastTarget(false);
    return image;
}

Engine::InterfaceImage& Emoji(const SceneKit& kit, Engine::SceneObject& parent, const char* name, float x, float y,
                              float size, const char* emoji) {
    Engine::SceneObject& object = kit.Box(name, parent, x, y, size, size).GetSceneObject();
    auto& image = object.AddComponent<Engine::InterfaceImage>();
    image.SetSprite(EmojiSprites::Get(emoji));
    image.SetPreserveAspect(true);
    // The picture lies on top of a button in most uses; without this it would catch the tap in
    // place of the card.
    image.SetRaycastTarget(false);
    return image;
}

// A piece of furniture standing on the floor: a card with its emoji, its name and what it does.
Engine::Button& Piece(const SceneKit& kit, Engine::SceneObject& content, const char* name, const char* emoji,
                      const char* caption, const char* action, float centreX) {
    // The pieces are placed by their centre, so half the width is taken off to get the left edge
    // that Box expects.
    const float width = HomeTheme::PieceWidth;
    Engine::SceneObject& object =
        kit.Box(name, content, centreX - width * 0.5f, PieceTop, width, HomeTheme::PieceHeight).GetSceneObject();
    // The card's panel is the face of the button, and the icon, caption and chip are added on top
    // of it as children.
    auto& button = kit.FaceButton(object, kit.Panel(object, HomeTheme::Plate));
    // The leftover width is split in half on both sides, which keeps the icon centred if
    // PieceWidth changes.
    Emoji(kit, object, "Icon", (width - 124.0f) * 0.5f, 20, 124, emoji);
    kit.Label(kit.Box("Caption", object, 0, 148, width, 32).GetSceneObject(), caption, Theme::Heading, Theme::Ink, true,
              Engine::HorizontalAlignment::Center);
    kit.Chip("Action", object, (width - 112.0f) * 0.5f, 184, 112, 30, Theme::Accent.WithAlpha(0.18f), Theme::Caption,
             action);
    return button;
}

Engine::Button& BuyFurnitureButton(const SceneKit& kit, Engine::SceneObject& content, float centreX) {
    const float width = HomeTheme::PieceWidth;
    Engine::SceneObject& object =
        kit.Box("BuyFurniture", content, centreX - width * 0.5f, PieceTop, width, HomeTheme::PieceHeight)
            .GetSceneObject();
    // The translucent backing is a child inset by 6, so it stays inside the outline. The outline
    // on the object itself is the button's face.
    kit.Image(kit.Fill("Back", object, 6).GetSceneObject(), Theme::Plain, Theme::Surface.WithAlpha(0.55f));
    auto& button = kit.FaceButton(object, kit.Image(object, Theme::ButtonOutline, Theme::Accent, true));
    Emoji(kit, object, "Icon", (width - 96.0f) * 0.5f, 34, 96, HomeTheme::BuyFurniture);
    auto& caption = kit.Label(kit.Box("Caption", object, 12, 140, width - 24, 64).GetSceneObject(), "Buy furniture",
                              Theme::Heading, Theme::Accent, true, Engine::HorizontalAlignment::Center);
    // The caption box is narrower than the card, with 12 free on each side, and 64 high, so the
    // text may run over two lines.
    caption.SetWrapping(true);
    return button;
}

TapHand& Hand(const SceneKit& kit, Engine::SceneObject& content, const char* name, float targetCentreX) {
    // The hand points up at the bottom edge of its piece; its tap moves it down and right and back.
    auto& rect = kit.Centered(name, content, targetCentreX - 10.0f, PieceTop + HomeTheme::PieceHeight + 30.0f, 84, 84);
    auto& hand = rect.GetSceneObject().AddComponent<TapHand>();
    // The picture is a child pinned to the middle of the rect, so the rect keeps marking the place
    // at the piece while the picture is handled on its own.
    auto& image = kit.Pinned("Image", rect.GetSceneObject(), {0.5f, 0.5f}, {0.0f, 0.0f}, {84.0f, 84.0f});
    hand.image = &kit.Image(image.GetSceneObject(), "PointingHand");
    // Hands start hidden; whoever wants to point at a piece has to activate the object.
    rect.GetSceneObject().SetActive(false);
    return hand;
}

// Paints the room from back to front, and has to run before the furniture is added, or the wall
// would cover it.
void Decorate(const SceneKit& kit, Engine::SceneObject& content) {
    Colour(kit.Box("Wall", content, 0, 0, HomeTheme::FlatWidth, FloorTop).GetSceneObject(), HomeTheme::Wall);
    // Stripes start at 60, 180, 300 and so on, each 28 wide, which leaves 92 of plain wall between
    // them.
    for (float x = 60.0f; x < HomeTheme::FlatWidth; x += 120.0f) {
        Colour(kit.Box("Stripe", content, x, 0, 28, FloorTop).GetSceneObject(), HomeTheme::WallStripe);
    }
    // The floor runs from 476 down to 684, so it is 208 high.
    Colour(kit.Box("Floor", content, 0, FloorTop, HomeTheme::FlatWidth, 684 - FloorTop).GetSceneObject(),
           HomeTheme::Floor);
    // The baseboard covers 468 to 482 and so hides the seam between wall and floor at 476.
    Colour(kit.Box("Baseboard", content, 0, FloorTop - 8, HomeTheme::FlatWidth, 14).GetSceneObject(),
           HomeTheme::FloorEdge);
    for (float x = 0.0f; x < HomeTheme::FlatWidth; x += 160.0f) {
        Colour(kit.Box("Plank", content, x, FloorTop + 6, 3, 684 - FloorTop).GetSceneObject(),
               HomeTheme::FloorEdge.WithAlpha(0.35f));
    }
    auto& rug =
        kit.Image(kit.Box("Rug", content, 40, FloorTop + 40, 460, 90).GetSceneObject(), Theme::Circle, HomeTheme::Rug);
    // The round sprite has to stretch to 460 by 90 to look like a rug lying flat; with its aspect
    // kept it would be a small circle.
    rug.SetPreserveAspect(false);
    Emoji(kit, content, "Window", 212, 96, 116, HomeTheme::Window);
    Emoji(kit, content, "Picture", 720, 112, 92, HomeTheme::Picture);
    Emoji(kit, content, "WindowRight", 1210, 96, 116, HomeTheme::Window);
    Emoji(kit, content, "Plant", 1462, FloorTop - 100, 88, HomeTheme::Plant);
    Emoji(kit, content, "PlantLeft", 4, FloorTop - 90, 70, HomeTheme::Plant);
}

// Fills two fields of the screen in two ways: the particle system is returned for the caller to
// store, while the interface component on the holder is written to the screen here.
Engine::ParticleSystem& SleepParticles(const SceneKit& kit, Engine::SceneObject& content, HomeScreen& screen,
                                       float bedCentreX) {
    Engine::SceneObject& holder =
        kit.Centered("SleepParticles", content, bedCentreX + 40.0f, PieceTop + 40.0f, 10, 10).GetSceneObject();
    // A steady stream and not a burst: five a second over 1.4 seconds gives about seven per run.
    // Each one grows to 1.4 times its size while it fades out.
    Engine::ParticleSettings dreams;
    dreams.duration = 1.4f;
    dreams.rateOverTime = 5.0f;
    dreams.lifetime = {1.2f, 1.8f};
    dreams.speed = {50.0f, 90.0f};
    dreams.size = {30.0f, 44.0f};
    dreams.direction = 70.0f;
    dreams.spread = 40.0f;
    dreams.sprite = EmojiSprites::Get(HomeTheme::Sleep);
    dreams.colorOverLifeEnd = Engine::Color::White().WithAlpha(0.0f);
    dreams.sizeOverLifeEnd = 1.4f;
    dreams.playOnAwake = false;
    // The system sits on a child of the holder, apart from the InterfaceParticles component on the
    // holder itself.
    Engine::SceneObject& templateObject = kit.Centered("Template", holder, 5, 5, 10, 10).GetSceneObject();
    auto& system = templateObject.AddComponent<Engine::ParticleSystem>(dreams);
    screen.uiSleepParticles = &holder.AddComponent<Engine::InterfaceParticles>();
    return system;
}

Engine::ParticleSystem& TrainingParticles(const SceneKit& kit, Engine::SceneObject& screen) {
    Engine::ParticleSettings sparkles;
    sparkles.duration = 0.5f;
    sparkles.rateOverTime = 0.0f;
    // All 16 sparkles appear at once, since the steady rate is zero; gravity then bends their
    // paths while they fade.
    sparkles.bursts = {{0.0f, 16}};
    sparkles.lifetime = {0.6f, 1.0f};
    sparkles.speed = {160.0f, 320.0f};
    sparkles.size = {22.0f, 34.0f};
    sparkles.gravity = 300.0f;
    sparkles.sprite = EmojiSprites::Get(HomeTheme::Sparkles);
    sparkles.colorOverLifeEnd = Engine::Color::White().WithAlpha(0.0f);
    sparkles.playOnAwake = false;
    // Attached to the screen and not to the flat, so the burst appears at 270, the middle of the
    // 540-wide area, however far the flat is scrolled.
    Engine::SceneObject& burst = kit.Centered("TrainingParticles", screen, 270, 300, 10, 10).GetSceneObject();
    return burst.AddComponent<Engine::ParticleSystem>(sparkles);
}

// The fixed layer over the flat: the title and the task list's button with its badge.
void Overlay(const SceneKit& kit, Engine::SceneObject& object, HomeScreen& screen) {
    Engine::SceneObject& title = kit.Box("Title", object, 14, 14, 196, 56).GetSceneObject();
    kit.Panel(title);
    kit.Label(kit.Box("Text", title, 16, 0, 170, 56).GetSceneObject(), "<sprite name=\"IconHome\"> My flat",
              Theme::Heading, Theme::Ink, true);

    // Measured from the right edge: 540 - 14 - 96 puts the button at 430, with the same margin of
    // 14 that the title has on the left.
    Engine::SceneObject& tasks = kit.Box("TasksButton", object, AreaWidth - 14 - 96, 14, 96, 96).GetSceneObject();
    auto& button = kit.FaceButton(tasks, kit.Panel(tasks));
    Emoji(kit, tasks, "Icon", 24, 12, 48, HomeTheme::Tasks);
    kit.Label(kit.Box("Caption", tasks, 0, 60, 96, 24).GetSceneObject(), "Tasks", Theme::Caption, Theme::Ink, true,
              Engine::HorizontalAlignment::Center);
    // The dot is kept by the screen, which can then show or hide it without searching for it.
    screen.tasksListCheckoutIcon = &kit.CheckOutDot(tasks, 84, 12, 24);
    screen.tasksListButton = &button;

    // With 240 of width and 150 free on each side, the hint is centred in the 540-wide area.
    Engine::SceneObject& hint = kit.Box("SwipeHint", object, 150, 634, 240, 36).GetSceneObject();
    kit.Image(hint, Theme::Pill, Theme::Surface.WithAlpha(0.8f));
    kit.Label(kit.Fill("Text", hint).GetSceneObject(), "Swipe to look around", Theme::Caption, Theme::InkSoft, true,
              Engine::HorizontalAlignment::Center);
}

HomeScreen& BuildHomeScreen(const SceneKit& kit, Engine::SceneObject& screens,
                            const HomeScreensScene::Context& context) {
    Engine::SceneObject& object = kit.Fill("HomeScreen", screens).GetSceneObject();
    auto& screen = object.AddComponent<HomeScreen>();

    Engine::SceneObject& viewport = kit.Fill("Flat", object).GetSceneObject();
    Colour(viewport, Engine::Color::Clear()).SetRaycastTarget(true); // takes the drags
    auto& mask = viewport.AddComponent<Engine::Mask>();
    mask.SetShowMaskGraphic(false);
    auto& content = kit.Box("Content", viewport, 0, 0, HomeTheme::FlatWidth, 0);
    // Anchors the strip to the left edge over the full height of the viewport. With the vertical
    // size delta at 0 it is exactly as high as the viewport, which replaces the zero height given
    // to Box, while the width stays fixed at FlatWidth.
    content.SetAnchors({0, 0}, {0, 1});
    content.SetSizeDelta({HomeTheme::FlatWidth, 0});
    auto& scroll = viewport.AddComponent<Engine::ScrollView>();
    scroll.SetContent(&content);
    // The strip is no higher than the viewport, so only sideways movement is left on.
    scroll.SetVertical(false);
    scroll.SetHorizontal(true);
    screen.scrollView = &scroll;
    screen.scrollViewportMask = &mask;

    Engine::SceneObject& room = content.GetSceneObject();
    Decorate(kit, room);
    // Centres of the pieces along the strip. The particles and hands use the same values, so
    // moving a piece here moves them along with it.
    constexpr float bedX = 150, fridgeX = 390, shelfX = 640, barbellX = 890, dumbbellX = 1140, bagX = 1390;
    screen.bedButton = &Piece(kit, room, "Bed", HomeTheme::Bed, "Bed", "Sleep", bedX);
    screen.fridgeButton = &Piece(kit, room, "Fridge", HomeTheme::Fridge, "Fridge", "Eat", fridgeX);
    screen.bookshelfButton = &Piece(kit, room, "Bookshelf", HomeTheme::Bookshelf, "Bookshelf", "Read", shelfX);
    screen.vitalityTrainStationButton =
        &Piece(kit, room, "Barbell", HomeTheme::Barbell, "Barbell", "Vitality", barbellX);
    screen.staminaTrainStationButton =
        &Piece(kit, room, "Dumbbell", HomeTheme::Dumbbell, "Dumbbell", "Stamina", dumbbellX);
    screen.resilienceTrainStationButton =
        &Piece(kit, room, "BoxingBag", HomeTheme::BoxingBag, "Boxing bag", "Resilience", bagX);
    // Stands in the same place as the bookshelf and is created after it, so it covers the shelf
    // while both are active. Both are built active here.
    screen.buyFurnitureButton = &BuyFurnitureButton(kit, room, shelfX);
    // Reads the rect back from the fridge's button, so the fridge has to be built before this
    // line.
    screen.fridgeTapHandTarget = screen.fridgeButton->GetSceneObject().GetComponent<Engine::InterfaceRect>();
    screen.sleepParticles = &SleepParticles(kit, room, screen, bedX);
    screen.bedTapHand = &Hand(kit, room, "BedTapHand", bedX);
    screen.fridgeTapHand = &Hand(kit, room, "FridgeTapHand", fridgeX);

    // Added to the screen object after the viewport, so it lies above the flat and does not scroll
    // with it.
    Overlay(kit, object, screen);
    screen.trainingParticles = &TrainingParticles(kit, object);

    screen.mainScreensButtonsSwitcher = context.bottomBar;
    screen.actionPerformUI = context.actionPerformUI;
    screen.statusWarnings = context.statusWarnings;
    screen.screenSwitching = context.screenSwitching;
    return screen;
}

} // namespace

HomeScreensScene::Parts HomeScreensScene::Build(const SceneKit& kit, Engine::SceneObject& root,
                                                Engine::SceneObject& screens, float areaTop, float areaHeight,
                                                const Context& context) {
    Parts parts;
    parts.homeScreen = &BuildHomeScreen(kit, screens, context);
    parts.fridgeScreen = &HouseholdListsScene::BuildFridge(kit, screens, context);
    parts.bookshelfScreen = &HouseholdListsScene::BuildBookshelf(kit, screens, context);
    // The home screen is built first, so its links to the other two screens can only be set now.
    parts.homeScreen->fridgeScreen = parts.fridgeScreen;
    parts.homeScreen->bookshelfScreen = parts.bookshelfScreen;

    // The popup's layer hangs from the root, outside the screens object, so it cannot take its
    // size from there; the top and height of the area are passed in for this.
    Engine::SceneObject& layer = kit.Box("TasksLayer", root, 0, areaTop, AreaWidth, areaHeight).GetSceneObject();
    parts.tasksListPopupScreen = &TasksListPopupScene::Build(kit, layer);
    // The popup is built last and linked separately, as the home screen's task button was created
    // before it existed.
    parts.homeScreen->tasksListPopupScreen = parts.tasksListPopupScreen;
    return parts;
}

} // namespace Quelt
