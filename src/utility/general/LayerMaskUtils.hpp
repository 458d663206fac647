#pragma once

#include <cstdint>

namespace Quelt::Utility {

class LayerMaskUtils {
public:
    // True when bit `layer` (taken modulo 32) is set in the mask.
    static constexpr bool ContainsLayer(int layerMask, int layer) {
        return ((static_cast<std::uint32_t>(layerMask) >> (static_cast<std::uint32_t>(layer) & 31u)) & 1u) != 0;
    }
};

} // namespace Quelt::Utility
