#include "engine/ui/LayoutSizes.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Engine::LayoutAxisSizes;
using Engine::LayoutProposal;
using Engine::ResolveLayoutSizes;

TEST(ResolveLayoutSizes, HighestPriorityWinsPerProperty) {
    // A row's own element (priority 1) and an animation element one above it with min 0 and a shrinking
    // preferred size: the animation element decides both, so the slot collapses.
    const std::vector<LayoutProposal> proposals{
        {0, 10, 20, -1}, // the row's label, say
        {1, 80, 80, -1}, // the row's layout element
        {2, 0, 15, -1},  // the animation element
    };
    EXPECT_EQ(ResolveLayoutSizes(proposals), (LayoutAxisSizes{0, 15, 0}));
}

TEST(ResolveLayoutSizes, IgnoresProposalsWithoutASayAndTakesTheLargerOfEquals) {
    const std::vector<LayoutProposal> proposals{
        {1, -1, 40, -1}, {1, -1, 60, 2}, {3, -1, -1, -1}, // a higher priority with no say changes nothing
    };
    EXPECT_EQ(ResolveLayoutSizes(proposals), (LayoutAxisSizes{0, 60, 2}));
}

TEST(ResolveLayoutSizes, PreferredIsNeverBelowMinimumAndNothingGivesZero) {
    const std::vector<LayoutProposal> proposals{{1, 50, 30, -1}};
    EXPECT_EQ(ResolveLayoutSizes(proposals), (LayoutAxisSizes{50, 50, 0}));
    EXPECT_EQ(ResolveLayoutSizes({}), (LayoutAxisSizes{0, 0, 0}));
}

} // namespace
