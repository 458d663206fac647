#pragma once

#include "engine/math/Vector3.hpp"
#include "engine/tween/TweenCore.hpp"

#include <functional>

namespace Engine {

// Shakes a vector property around its start value and settles back on it: the offset swings
// `vibrato` half-waves over the duration, shrinking linearly to nothing. Elasticity 0..1 scales
// the swings to the far side (0: only towards the punch direction, 1: fully back and forth).
class PunchTween final : public TweenCore {
public:
    PunchTween(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 punchOffset, int vibrations,
               float elasticityFactor);

protected:
    void OnStart() override;
    void ApplyProgress(float progress) override;
    void ReleaseFunctions() override;

private:
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    Vector3 punch;
    Vector3 origin;
    int vibrato;
    float elasticity;
};

} // namespace Engine
