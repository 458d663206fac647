#pragma once

#include "game/config/StockTimeFrame.hpp"

#include <array>
#include <string_view>
#include <vector>

namespace Quelt {

// The interface's amount selectors (authored) and the constants the whole interface shares.
struct UIConfig {
    // The selectors offer 1, these amounts, then the maximum mode when enabled.
    std::vector<int> EatAmountModes{10};
    bool EatAmountModeMax = true;
    std::vector<int> BuyAmountModes{10};
    bool BuyAmountModeMax = true;

    // The amount that stands for "as many as possible".
    static constexpr int MaxAmountMode = 2147483647;
    static constexpr float ScreenSwitchingAnimationsDuration = 0.2f;
    // A vital at or below this percentage of its maximum counts as low.
    static constexpr float StatusWarningPercentageTrigger = 10.0f;
    static constexpr std::string_view RequirementMetTextColor = "#09741B";
    static constexpr std::string_view RequirementNotMetTextColor = "#620606";

    static const std::array<StockTimeFrame, 4>& StockTimeFrames();
};

} // namespace Quelt
