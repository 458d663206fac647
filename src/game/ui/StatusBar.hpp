#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/InterfaceImage.hpp"

namespace Quelt {

// A bar filled from the left, with a second fill (the change indicator) that marks the part being
// gained or lost while the change animates.
class StatusBar : public Engine::Component {
public:
    static constexpr float ChangeDelay = 0.3f;
    static constexpr float ChangeDuration = 0.5f;
    static constexpr float OverflowStepDuration = 0.25f;

    // Images whose rectangles are stretched from the left edge.
    Engine::Ref<Engine::InterfaceImage> fill;
    Engine::Ref<Engine::InterfaceImage> changeIndicatorFill;

    // The right anchor of the fill.
    float CurrentProgress() const;
    float ChangeIndicatorProgress() const;
    // Clamped to 0..1; both fills at once.
    void SetProgress(float progress);
    // overflowed: the bar filled up and starts again from empty.
    void SetProgressAnimated(float progress, bool overflowed);

private:
    Engine::RuntimeField<Engine::Sequence> currentSequence;
};

} // namespace Quelt
