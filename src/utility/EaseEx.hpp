#pragma once

#include "engine/tween/Ease.hpp"

#include <functional>
#include <utility>

namespace Quelt::Utility {

// A choice between a named ease and a hand-made ease curve (progress 0..1 to eased progress).
// A new one has no named ease chosen, so the tweens' default ease applies.
class EaseEx {
public:
    using Curve = std::function<float(float)>;

    EaseEx() = default;
    explicit EaseEx(Engine::Ease namedEase) : ease(namedEase) {}
    explicit EaseEx(Curve curve) : animationCurve(std::move(curve)), customEase(true) {}

    Engine::Ease Ease() const { return ease; }
    const Curve& AnimationCurve() const { return animationCurve; }
    bool CustomEase() const { return customEase; }

private:
    Engine::Ease ease = Engine::Ease::Unset;
    Curve animationCurve;
    bool customEase = false;
};

} // namespace Quelt::Utility
