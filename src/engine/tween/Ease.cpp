/*
 * Computes easing curves and maps eases to and from their names. EvaluateEase settles both ends of
 * the range first and then picks a formula, so the formulas only see progress strictly between 0
 * and 1. Most in-out curves join two half-size pieces that meet at 0.5. The name lookups depend on
 * the table and the enum having the same order.
 */
#include "engine/tween/Ease.hpp"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;
constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;

// Four parabolas with the same curvature, each shifted to its own lowest point. The added heights
// make neighbours meet at 1: at t = 2/2.75 the second piece gives 7.5625 * (0.5/2.75)^2 + 0.75 =
// 1, and the third gives 0.0625 + 0.9375 = 1.
float OutBounce(float t) {
    constexpr float strength = 7.5625f;
    constexpr float width = 2.75f;
    if (t < 1.0f / width) {
        return strength * t * t;
    }
    if (t < 2.0f / width) {
        t -= 1.5f / width;
        return strength * t * t + 0.75f;
    }
    if (t < 2.5f / width) {
        t -= 2.25f / width;
        return strength * t * t + 0.9375f;
    }
    t -= 2.625f / width;
    return strength * t * t + 0.984375f;
}

float Power(float t, int power) {
    float result = 1.0f;
    for (int i = 0; i < power; ++i) {
        result *= t;
    }
    return result;
}

float InPower(float t, int power) {
    return Power(t, power);
}
// The in curve turned by half a circle: it starts fast and slows towards 1.
float OutPower(float t, int power) {
    return 1.0f - Power(1.0f - t, power);
}
// The factor 2^(power-1) makes the halves meet at 0.5. For power 2, t = 0.25 gives 2 * 0.0625 =
// 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutPower(float t, int power) {
    return t < 0.5f ? Power(2.0f, power - 1) * Power(t, power) : 1.0f - Power(-2.0f * t + 2.0f, power) / 2.0f;
}

// Indexed by the enum's numeric value in both directions, so a new ease needs its name at the same
// position here.
constexpr std::array<std::string_view, 32> Names = {
    "Unset",     "Linear",    "InQuad",     "OutQuad",    "InOutQuad",    "InCubic",    "OutCubic",  "InOutCubic",
    "InQuart",   "OutQuart",  "InOutQuart", "InQuint",    "OutQuint",     "InOutQuint", "InSine",    "OutSine",
    "InOutSine", "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",
    "OutBack",   "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce",
};

} // namespace

float EvaluateEase(Ease ease, float t) {
    // Written as a negation so that NaN also ends up at 0.
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    // The exact ends matter because some formulas miss them: OutExpo would give 1 - 2^-10 at t =
    // 1.
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
    case Ease::Unset:
        // DefaultEase must not be Unset, or this call would recurse without end.
        return EvaluateEase(DefaultEase, t);
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InSine:
        return 1.0f - std::cos(t * Pi / 2.0f);
    case Ease::OutSine:
        return std::sin(t * Pi / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1.0f) / 2.0f;
    case Ease::InExpo:
        return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBack:
        // Dips below 0 before rising: t = 0.5 gives about 0.338 - 0.425 = -0.088.
        return (BackOvershoot + 1.0f) * t * t * t - BackOvershoot * t * t;
    case Ease::OutBack: {
        // Runs from -1 to 0, which mirrors InBack, so t = 0.5 gives about 1.088.
        const float u = t - 1.0f;
        return 1.0f + (BackOvershoot + 1.0f) * u * u * u + BackOvershoot * u * u;
    }
    case Ease::InOutBack: {
        const float c = BackInOutOvershoot;
        return t < 0.5f ? (4.0f * t * t * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                        : ((2.0f * t - 2.0f) * (2.0f * t - 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) / 2.0f;
    }
    case Ease::InElastic:
        // The phase puts the sine at -1 when t = 1, so the curve arrives at exactly 1 in theory
        // and the swings grow towards it.
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * Pi / 3.0f));
    case Ease::OutElastic:
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * Pi / 3.0f)) + 1.0f;
    case Ease::InOutElastic: {
        // With this period the sine is -1 at t = 0.5, where both branches then give 0.5.
        const float period = 2.0f * Pi / 4.5f;
        return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * period)) / 2.0f
                        : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * period)) / 2.0f + 1.0f;
    }
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // Each half plays a whole bounce at double speed and half height: t = 0.25 gives (1 -
        // OutBounce(0.5)) / 2, about 0.117.
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value outside the enumerators, which then behaves as linear.
    return t;
}

// "Unset" is a known name too and returns Ease::Unset, which differs from the empty result for an
// unknown name.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        const std::string_view candidate = Names[i];
        if (candidate.size() != name.size()) {
            continue;
        }
        bool same = true;
        for (std::size_t c = 0; c < name.size() && same; ++c) {
            // The casts are needed because tolower is undefined for negative char values other
            // than EOF.
            same = std::tolower(static_cast<unsigned char>(name[c])) ==
                   std::tolower(static_cast<unsigned char>(candidate[c]));
        }
        if (same) {
            return static_cast<Ease>(i);
        }
    }
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    // A negative value becomes a huge index here and so also falls back to "Unset".
    const auto index = static_cast<std::size_t>(ease);
    return index < Names.size() ? Names[index] : std::string_view("Unset");
}

} // namespace Engine
