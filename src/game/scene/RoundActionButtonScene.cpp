/*
 * Assembles a round tap button from a progress ring, the button itself and a particle burst,
 * stacked on one vertical centre line. SceneKit makes the rectangles, images and text; this code
 * then adjusts the ring and sets up the burst. The caller gets pointers to the live components and
 * has to drive the fill and start the burst itself.
 */
#include "game/scene/RoundActionButtonScene.hpp"

#include "engine/fx/ParticleSystem.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "game/scene/SceneKit.hpp"
#include "game/scene/Theme.hpp"

namespace Quelt {

// The caption and burstName of the look must be set: both become string views, which can't be made
// from their null defaults.
RoundActionButtonScene::Parts RoundActionButtonScene::Build(const SceneKit& kit, Engine::SceneObject& screen,
                                                            float centreY, const Look& look) {
    constexpr float centreX = 270.0f;
    Parts parts;
    Engine::SceneObject& ring =
        kit.Centered("Progress", screen, centreX, centreY, Theme::ActionRingSize, Theme::ActionRingSize)
            .GetSceneObject();
    kit.Image(ring, Theme::Ring, Theme::Track);
    auto& fill = kit.Image(kit.Fill("Fill", ring).GetSceneObject(), Theme::Ring, look.color);
    // Set after kit.Image, which may have chosen Sliced for a sprite with borders; the fill amount
    // needs Filled.
    fill.SetType(Engine::ImageType::Filled);
    fill.SetFillMethod(Engine::FillMethod::Radial360);
    fill.SetFillAmount(0.0f);
    parts.progressFill = &fill;

    constexpr float size = Theme::ActionButtonSize;
    Engine::SceneObject& tap = kit.Centered("TapButton", screen, centreX, centreY, size, size).GetSceneObject();
    // Only the face takes raycasts; the icon and caption leave theirs off, so a tap on them still
    // reaches the button.
    parts.button = &kit.FaceButton(tap, kit.Image(tap, Theme::Circle, look.color, true));
    kit.Image(kit.Box("Icon", tap, 60, 38, 100, 100).GetSceneObject(), look.icon);
    kit.Text("Caption", tap, 0, 142, size, 40, look.caption, Theme::Title, Theme::OnAccent, true,
             Engine::HorizontalAlignment::Center);

    Engine::ParticleSettings burst;
    burst.duration = 0.4f;
    // No steady stream: the particles come from the single burst at time zero.
    burst.rateOverTime = 0.0f;
    burst.bursts = {{0.0f, look.burstCount}};
    burst.lifetime = {0.6f, 1.0f};
    burst.speed = {220.0f, 420.0f};
    burst.size = {22.0f, 30.0f};
    burst.gravity = 700.0f;
    burst.spread = 100.0f;
    burst.sprite = Engine::SpriteRegistry::Shared().Find(look.burstSprite);
    burst.colorOverLifeEnd = Engine::Color::White().WithAlpha(0.0f);
    burst.playOnAwake = false;
    // Top-down, so subtracting raises it: centreY 400 puts the burst at 340.
    Engine::SceneObject& holder = kit.Centered(look.burstName, screen, centreX, centreY - 60, 10, 10).GetSceneObject();
    parts.burst = &holder.AddComponent<Engine::ParticleSystem>(burst);
    return parts;
}

} // namespace Quelt
