/*
 * Pins the values that settings and interface configuration start with, the lower limit on the
 * frame rate, and the colour used for hunger.
 */
#include "game/config/ApplicationSettings.hpp"
#include "game/config/DefinedColors.hpp"
#include "game/config/UIConfig.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ApplicationSettings, FramerateIsNeverBelowTen) {
    // Each pair is the value set and the value held: 5 and -30 are both raised to 10, while 11
    // passes unchanged.
    const std::pair<int, int> cases[] = {{5, 10}, {10, 10}, {11, 11}, {-30, 10}, {60, 60}};
    for (const auto& [edited, held] : cases) {
        Quelt::ApplicationSettings settings;
        settings.SetTargetFramerate(edited);
        EXPECT_EQ(settings.TargetFramerate(), held) << edited;
    }
    EXPECT_EQ(Quelt::ApplicationSettings().TargetFramerate(), 30);
}

TEST(UIConfig, DefaultsAndFixedValues) {
    const Quelt::UIConfig config;
    EXPECT_EQ(config.EatAmountModes, std::vector<int>{10});
    EXPECT_TRUE(config.EatAmountModeMax);
    EXPECT_EQ(config.BuyAmountModes, std::vector<int>{10});
    EXPECT_TRUE(config.BuyAmountModeMax);
    const auto& frames = Quelt::UIConfig::StockTimeFrames();
    EXPECT_EQ(frames[0].Name, "1 Day");
    // A year of 365 days of 24 hours. Reading index 3 also requires at least four time frames.
    EXPECT_EQ(frames[3].Hours, 8760);
    EXPECT_FLOAT_EQ(frames[2].MarkersScale, 0.6f);
}

TEST(DefinedColors, HungerIsOpaqueFE7FBB) {
    EXPECT_EQ(Quelt::DefinedColors::Hunger().ToHtmlRgb(), "FE7FBB");
    EXPECT_FLOAT_EQ(Quelt::DefinedColors::Hunger().a, 1.0f);
}

} // namespace
