#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

// Float to pixel conversions that never overflow: non-finite values give 0, huge ones are clamped first.
inline int RoundToPixel(float value) {
    return std::isfinite(value) ? static_cast<int>(std::lround(std::clamp(value, -1.0e7f, 1.0e7f))) : 0;
}
inline int FloorToPixel(float value) {
    return std::isfinite(value) ? static_cast<int>(std::floor(std::clamp(value, -1.0e7f, 1.0e7f))) : 0;
}
inline int CeilToPixel(float value) {
    return std::isfinite(value) ? static_cast<int>(std::ceil(std::clamp(value, -1.0e7f, 1.0e7f))) : 0;
}
inline unsigned char ToColorByte(float value) {
    return static_cast<unsigned char>(
        std::lround(std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f) * 255.0f));
}

} // namespace Engine
