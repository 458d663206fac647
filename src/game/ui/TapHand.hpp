#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/InterfaceImage.hpp"

namespace Quelt {

// A pointing hand that taps back and forth while its object is active.
class TapHand : public Engine::Component {
public:
    Engine::Ref<Engine::InterfaceImage> image;

    const Engine::Tween& LoopTween() const { return *tween; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::RuntimeField<Engine::Tween> tween;
};

} // namespace Quelt
