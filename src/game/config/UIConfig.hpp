#pragma once

#include "engine/haptics/HapticPreset.hpp"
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
    static constexpr Engine::HapticPreset ActionStartHapticPreset = Engine::HapticPreset::Selection;
    static constexpr Engine::HapticPreset ActionFinishHapticPreset = Engine::HapticPreset::MediumImpact;
    static constexpr Engine::HapticPreset ButtonHapticPreset = Engine::HapticPreset::Selection;
    // A vital at or below this percentage of its maximum counts as low.
    static constexpr float StatusWarningPercentageTrigger = 10.0f;
    static constexpr std::string_view RequirementMetTextColor = "#09741B";
    static constexpr std::string_view RequirementNotMetTextColor = "#620606";

    static const std::array<StockTimeFrame, 4>& StockTimeFrames();
};

} // namespace Quelt
