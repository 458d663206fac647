/*
 * Builds the start-up panel from a background that fills the root, a round badge with the house,
 * two centred lines of text and the loading label. The LoadingScreen component sits on the panel
 * object itself and receives the fade of that object and the label.
 */
#include "game/scene/LoadingScreenScene.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/scene/SceneKit.hpp"
#include "game/scene/Theme.hpp"
#include "game/ui/LoadingScreen.hpp"

namespace Quelt {

LoadingScreen& LoadingScreenScene::Build(const SceneKit& kit, Engine::SceneObject& root) {
    Engine::SceneObject& object = kit.Fill("LoadingScreen", root).GetSceneObject();
    // The background takes touches, so while the panel is shown taps do not reach the interface
    // below it.
    auto& background = kit.Image(object, Theme::Background, Engine::Color::White(), true);
    // Lets the picture stretch to the whole screen instead of leaving bare edges.
    background.SetPreserveAspect(false);
    auto& loading = object.AddComponent<LoadingScreen>();
    loading.entryAnimation = &kit.FadeEntrance(object);

    // Placed by its centre: at 340 with a height of 240 it ends at 460, above the name at 486.
    Engine::SceneObject& halo = kit.Centered("Halo", object, 270, 340, 240, 240).GetSceneObject();
    kit.Image(halo, Theme::Circle, Theme::Surface.WithAlpha(0.7f));
    kit.Image(kit.Fill("House", halo, 44).GetSceneObject(), ThemeIcons::Cottage);
    kit.Label(kit.Box("Name", object, 0, 486, 540, 56).GetSceneObject(), "Brindlewood", Theme::Display + 10, Theme::Ink,
              true, Engine::HorizontalAlignment::Center);
    kit.Label(kit.Box("Tagline", object, 0, 546, 540, 34).GetSceneObject(), "Build the life you dream of",
              Theme::Heading, Theme::InkSoft, false, Engine::HorizontalAlignment::Center);
    // Left-aligned from where "Loading..." is centred, so the dots grow without moving the word.
    Engine::SceneObject& text = kit.Box("LoadingText", object, 212, 780, 200, 40).GetSceneObject();
    loading.loadingText =
        &kit.Label(text, "Loading", Theme::Heading, Theme::Ink, true, Engine::HorizontalAlignment::Left);
    return loading;
}

} // namespace Quelt
