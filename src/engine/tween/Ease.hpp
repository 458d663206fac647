#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// The named eases of tweens. Unset means "none chosen": the tween then uses DefaultEase.
enum class Ease {
    Unset,
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The one place that says which ease a tween gets when none is chosen.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// The eased value of progress t in 0..1; 0 gives 0 and 1 gives 1 for every ease (back and
// elastic overshoot in between).
float EvaluateEase(Ease ease, float t);

// "OutCubic", "InOutSine", ... (case-insensitive); nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

} // namespace Engine
