/*
 * Checks weighted picks, index draws, element picks and random points. The boundary tests pass the
 * draw in by hand, so they are exact, while the tests that really draw first seed the global
 * random source and then assert on ranges or on the set of values seen. That source is shared
 * state, so each such test sets its own seed before its first draw.
 */
#include "utility/general/RandomUtility.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <list>
#include <set>
#include <string>

namespace {

using Utility::RandomUtility;

TEST(RandomUtility, WeightedThresholds) {
    const std::vector<float> weights{1, 1, 2};
    struct Case {
        float draw;
        std::size_t index;
    };
    // The draw is a fraction of the weight total, and a bucket includes its upper edge. With a
    // total of 4, a draw of 0.25 lands on 1.0 and stays in index 0, while 0.2501 lands on 1.0004
    // and moves to index 1.
    const Case cases[] = {{0.0f, 0}, {0.25f, 0}, {0.2501f, 1}, {0.5f, 1}, {0.5001f, 2}, {1.0f, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(RandomUtility::PickWeightedIndex(weights, c.draw), c.index) << c.draw;
    }
    // A single element never looks at its weight.
    EXPECT_EQ(RandomUtility::PickWeightedIndex({0.0f}, 0.7f), 0u);
}

TEST(RandomUtility, WeightedErrors) {
    const std::vector<std::string> one{"a"};
    try {
        RandomUtility::RandomElementWeighted(one, std::vector<float>{1, 2});
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Amount of weights must be equal to amount of elements in collection");
    }
    try {
        // Both sizes are 0 and therefore match, so this input reaches the emptiness error and not
        // the one about weights.
        RandomUtility::RandomElementWeighted(std::vector<std::string>{}, std::vector<float>{});
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Collection cannot be empty");
    }
    EXPECT_EQ(RandomUtility::RandomElementWeighted(one, [](const std::string&) { return 5.0f; }), "a");
}

TEST(RandomUtility, IndexForDrawIncludingTheTotal) {
    // Here the draw is an amount between 0 and the total, not a fraction, and an upper edge
    // belongs to the next bucket: 1.0 uses up the first weight and gives index 1.
    const std::vector<float> weights{1, 2, 1};
    EXPECT_EQ(RandomUtility::GetIndexForDraw(weights, 0.0f), 0);
    EXPECT_EQ(RandomUtility::GetIndexForDraw(weights, 1.0f), 1);
    EXPECT_EQ(RandomUtility::GetIndexForDraw(weights, 3.5f), 2);
    EXPECT_EQ(RandomUtility::GetIndexForDraw(weights, 4.0f), 2); // the draw may equal the total
    // With a total of zero the draw equals the total at once, so the last index comes back.
    EXPECT_EQ(RandomUtility::GetIndexForDraw({0, 0}, 0.0f), 1);
    EXPECT_THROW(RandomUtility::GetIndexForDraw({}, 0.0f), std::invalid_argument);
    Engine::RandomSource::Global().Seed(5);
    for (int i = 0; i < 200; ++i) {
        const int index = RandomUtility::GetRandomIndex(weights);
        ASSERT_GE(index, 0);
        ASSERT_LE(index, 2);
    }
}

TEST(RandomUtility, ElementsAndPoints) {
    Engine::RandomSource::Global().Seed(9);
    const std::list<int> values{4, 5, 6};
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        seen.insert(RandomUtility::RandomElement(values));
    }
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));
    EXPECT_THROW(RandomUtility::RandomElement(std::vector<int>{}), std::invalid_argument);
    for (int i = 0; i < 100; ++i) {
        const auto point = RandomUtility::GetRandomPointInsideRect({10, 20, 5, 1});
        ASSERT_TRUE(point.x >= 10 && point.x <= 15 && point.y >= 20 && point.y <= 21);
        // The asserts accept both signs on each axis, so the second triple acts as a reach either
        // way from the centre.
        const auto inBox = RandomUtility::GetRandomPointInsideBounds({{0, 0, 0}, {1, 2, 3}});
        ASSERT_TRUE(std::abs(inBox.x) <= 1 && std::abs(inBox.y) <= 2 && std::abs(inBox.z) <= 3);
    }
}

} // namespace
