/*
 * Puts an EaseEx choice on a tween.
 */
#include "utility/EaseExExtensions.hpp"

namespace Quelt::Utility {

Engine::Tween EaseExExtensions::SetEase(Engine::Tween tween, const EaseEx& ease) {
    // Calling an empty std::function throws, so a custom choice without a curve takes the named
    // branch.
    if (ease.CustomEase() && ease.AnimationCurve()) {
        tween.SetEase(ease.AnimationCurve());
    } else {
        tween.SetEase(ease.Ease());
    }
    return tween;
}

} // namespace Quelt::Utility
