#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/tween/Tween.hpp"

namespace Quelt {

// A small badge that pops in and out by scaling; it starts hidden at scale 0.
class PoppingBadge : public Engine::Component {
public:
    static constexpr float PopDuration = 0.4f;

    void Show();
    void Hide();
    const Engine::Tween& StatusWarningTween() const { return *statusWarningTween; }

protected:
    void OnCreate() override;

private:
    void ScaleTo(float scale);

    Engine::RuntimeField<Engine::Tween> statusWarningTween;
};

} // namespace Quelt
