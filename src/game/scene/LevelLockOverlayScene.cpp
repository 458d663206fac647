/*
 * Builds the cover as a child of the given button and returns the parts its caller has to update:
 * the level text starts empty and the fill starts at the bar's full size. Only the face can take
 * touches, as the caller chooses.
 */
#include "game/scene/LevelLockOverlayScene.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/scene/SceneKit.hpp"
#include "game/scene/Theme.hpp"

namespace Quelt {

LevelLockOverlayScene::Parts LevelLockOverlayScene::Build(const SceneKit& kit, Engine::SceneObject& button,
                                                          float buttonWidth, bool takesTouches) {
    constexpr float side = 2.0f;
    constexpr float barInset = 16.0f;
    Parts parts;
    auto& rect = kit.Fill("Locked", button);
    // The lower offset of 5 leaves the button's lip showing.
    rect.SetOffsetMin({side, 5});
    rect.SetOffsetMax({-side, 0});
    Engine::SceneObject& overlay = rect.GetSceneObject();
    parts.overlay = &overlay;
    parts.face = &kit.Image(overlay, Theme::Plain, Theme::Track, takesTouches);
    auto& level = kit.Fill("Level", overlay);
    level.SetOffsetMin({0, 10});
    parts.levelText =
        &kit.Label(level.GetSceneObject(), "", Theme::Caption, Theme::Ink, true, Engine::HorizontalAlignment::Center);
    // Both insets count twice: a button 124 wide gives 124 - 2 * (2 + 16) = 88, which leaves 16 on
    // either side within the 120 wide cover.
    const float barWidth = buttonWidth - 2.0f * (side + barInset);
    Engine::SceneObject& bar = kit.Box("LevelBar", overlay, barInset, 34, barWidth, 7).GetSceneObject();
    kit.Image(bar, Theme::Bar, Theme::Ink.WithAlpha(0.12f));
    bar.AddComponent<Engine::Mask>();
    parts.levelFill = &kit.Image(kit.Fill("Fill", bar).GetSceneObject(), Theme::Bar, Theme::Accent);
    return parts;
}

} // namespace Quelt
