#pragma once

#include "engine/tween/Tween.hpp"
#include "utility/EaseEx.hpp"

namespace Quelt::Utility {

class EaseExExtensions {
public:
    // The same tween with the curve as its ease when the choice is custom, else the named ease.
    static Engine::Tween SetEase(Engine::Tween tween, const EaseEx& ease);
};

} // namespace Quelt::Utility
