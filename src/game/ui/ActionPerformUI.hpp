#pragma once

#include "engine/fx/ParticleSystem.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/InterfaceImage.hpp"

#include <functional>
#include <optional>

namespace Quelt {

// The timed progress fill of an action (a work or study tap, eating, sleeping, training). While it
// runs the action's area takes no touches, so the action cannot be started twice.
class ActionPerformUI : public Engine::Component {
public:
    // Passing one asks for the default particles.
    class ParticlesConfig {};

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::SceneObject> progressVisualiser;
    Engine::Ref<Engine::InterfaceImage> progressFill;
    Engine::Ref<Engine::ParticleSystem> defaultParticles;

    void Launch(float duration, std::function<void()> onFinished);
    void LaunchWithIndicator(float duration, std::optional<ParticlesConfig> particlesConfig,
                             std::function<void()> onFinished);
    bool IsActionPerforming() const { return fillTween->IsActive(); }
    // 0 while no action runs, else the part of the fill done, 0..1.
    float ActionProgress() const;

protected:
    void OnCreate() override;

private:
    void StartFill(float duration, bool withIndicator, std::function<void()> onFinished);
    void SetBlocking(bool blocking);

    Engine::RuntimeField<Engine::Tween> fillTween;
};

} // namespace Quelt
