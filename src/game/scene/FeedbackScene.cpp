/*
 * Builds two independent pieces of feedback: a message label and an overlay with a progress bar
 * and a particle burst. Each function creates the objects, stores their addresses in a component
 * and returns that component for other screens to share. The caller chooses the parent of each,
 * and with it what they lie above.
 */
#include "game/scene/FeedbackScene.hpp"

#include "engine/fx/ParticleSystem.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/scene/SceneKit.hpp"
#include "game/scene/Theme.hpp"
#include "game/ui/ActionPerformUI.hpp"
#include "game/ui/StatusWarnings.hpp"

namespace Quelt {

StatusWarnings& FeedbackScene::BuildFeedbackLabel(const SceneKit& kit, Engine::SceneObject& root) {
    // Centred 46 above the bottom bar and 60 high, the pill covers the range from 16 to 76 above
    // the bar.
    Engine::SceneObject& object =
        kit.Centered("Feedback", root, 270, 960 - Theme::BottomBarHeight - 46, 440, 60).GetSceneObject();
    kit.Image(object, Theme::Pill, Theme::Toast);
    auto& notification = object.AddComponent<StatusNotification>();
    notification.canvasGroup = &object.AddComponent<Engine::CanvasGroup>();
    auto& text = kit.Fill("Text", object, 8);
    auto& label =
        kit.Label(text.GetSceneObject(), "", Theme::Body, Theme::OnAccent, true, Engine::HorizontalAlignment::Center);
    notification.textField = &label;
    // The component goes on the root and not on the pill, so it does not depend on the pill being
    // shown.
    auto& warnings = root.AddComponent<StatusWarnings>();
    warnings.universalWarning = &notification;
    return warnings;
}

ActionPerformUI& FeedbackScene::BuildActionOverlay(const SceneKit& kit, Engine::SceneObject& layer) {
    Engine::SceneObject& object = kit.Fill("ActionOverlay", layer).GetSceneObject();
    auto& action = object.AddComponent<ActionPerformUI>();
    action.canvasGroup = &object.AddComponent<Engine::CanvasGroup>();
    // Swallows taps while an action runs; the canvas group lets them through otherwise.
    kit.Image(object, Theme::Plain, Engine::Color::Clear(), true);

    Engine::SceneObject& indicator = kit.Centered("Indicator", object, 270, 520, 320, 64).GetSceneObject();
    kit.Panel(indicator);
    // Margins of 24 at the sides and 22 above and below centre the track in the 320 by 64
    // indicator.
    Engine::SceneObject& track = kit.Box("Track", indicator, 24, 22, 272, 20).GetSceneObject();
    kit.Image(track, Theme::Bar, Theme::Track);
    auto& fill = kit.Image(kit.Fill("Fill", track).GetSceneObject(), Theme::Bar, Theme::Primary);
    // With the horizontal fill type, progress is the drawn share of the image, from 0 to 1, and
    // the rect keeps its size.
    fill.SetType(Engine::ImageType::Filled);
    fill.SetFillMethod(Engine::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);
    action.progressFill = &fill;
    action.progressVisualiser = &indicator;

    // A single burst: with no steady rate and no looping, each play gives 18 particles at the
    // start, and nothing appears until something plays it.
    Engine::ParticleSettings sparkles;
    sparkles.looping = false;
    sparkles.duration = 0.6f;
    sparkles.rateOverTime = 0.0f;
    sparkles.bursts = {{0.0f, 18}};
    sparkles.lifetime = {0.5f, 0.9f};
    sparkles.speed = {120.0f, 260.0f};
    sparkles.size = {8.0f, 14.0f};
    sparkles.startColorA = Theme::Energy;
    sparkles.startColorB = Theme::Primary;
    sparkles.colorOverLifeEnd = Engine::Color::White().WithAlpha(0.0f);
    sparkles.playOnAwake = false;
    Engine::SceneObject& burst = kit.Centered("Particles", indicator, 160, 32, 10, 10).GetSceneObject();
    action.defaultParticles = &burst.AddComponent<Engine::ParticleSystem>(sparkles);
    return action;
}

} // namespace Quelt
