/*
 * Builds the chart ranges on the first call; hours count full days, so 1 Month is 30 * 24 = 720.
 */
#include "game/config/UIConfig.hpp"

namespace Quelt {

const std::array<StockTimeFrame, 4>& UIConfig::StockTimeFrames() {
    static const std::array<StockTimeFrame, 4> frames{{
        {"1 Day", 24, 6.0f, 1.0f},
        {"1 Week", 168, 5.0f, 0.8f},
        {"1 Month", 720, 4.0f, 0.6f},
        {"1 Year", 8760, 3.0f, 0.5f},
    }};
    return frames;
}

} // namespace Quelt
