/*
 * Checks helpers that step through, filter, reorder and reshape collections, mostly with small
 * integer lists. Where no element qualifies, the stepping and MinBy helpers return a
 * value-initialized element, which is 0 for int; the lists leave 0 out so that it cannot be
 * mistaken for a real item. Impossible requests, such as looping through an empty list, throw
 * std::invalid_argument instead.
 */
#include "utility/general/CollectionsUtility.hpp"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Utility::CollectionsUtility;
using Ints = std::vector<int>;

// Absent items are treated differently by each family. Looped steps land on the first or last
// item, and the clamped ones return the empty value. The plain ones differ by direction: next from
// an absent 7 gives the first item, 5, as if 7 stood just before the list, while previous gives
// the empty value.
TEST(CollectionsUtility, NextAndPreviousAtTheEndsAndForAbsentItems) {
    const Ints amounts{5, 10, 25};
    struct Case {
        const char* name;
        // All the helpers share this signature once instantiated for Ints, so one table can hold
        // them.
        int (*step)(const Ints&, const int&);
        int current;
        int expected;
    };
    const Case cases[] = {
        {"next looped from last", CollectionsUtility::GetNextItemLooped<Ints>, 25, 5},
        {"next looped from absent", CollectionsUtility::GetNextItemLooped<Ints>, 7, 5},
        {"next looped inside", CollectionsUtility::GetNextItemLooped<Ints>, 5, 10},
        {"previous looped from first", CollectionsUtility::GetPreviousItemLooped<Ints>, 5, 25},
        {"previous looped from absent", CollectionsUtility::GetPreviousItemLooped<Ints>, 7, 25},
        {"previous looped inside", CollectionsUtility::GetPreviousItemLooped<Ints>, 25, 10},
        {"next from last is empty", CollectionsUtility::GetNextItem<Ints>, 25, 0},
        {"next from absent is first", CollectionsUtility::GetNextItem<Ints>, 7, 5},
        {"previous from first is empty", CollectionsUtility::GetPreviousItem<Ints>, 5, 0},
        {"previous from absent is empty", CollectionsUtility::GetPreviousItem<Ints>, 7, 0},
        {"next clamped stays on last", CollectionsUtility::GetNextItemClamped<Ints>, 25, 25},
        {"next clamped from absent is empty", CollectionsUtility::GetNextItemClamped<Ints>, 7, 0},
        {"previous clamped stays on first", CollectionsUtility::GetPreviousItemClamped<Ints>, 5, 5},
        {"previous clamped from absent is empty", CollectionsUtility::GetPreviousItemClamped<Ints>, 7, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.step(amounts, c.current), c.expected) << c.name;
    }
    // An empty list has no item to wrap round to, so there is no sensible result to return.
    EXPECT_THROW(CollectionsUtility::GetNextItemLooped(Ints{}, 1), std::invalid_argument);
    EXPECT_THROW(CollectionsUtility::GetPreviousItemLooped(Ints{}, 1), std::invalid_argument);
}

TEST(CollectionsUtility, DistinctByAndExceptKeepFirstAppearance) {
    const std::vector<std::pair<int, char>> pairs{{1, 'x'}, {2, 'y'}, {1, 'z'}};
    // The key is the number alone, so {1, 'z'} is dropped because {1, 'x'} came first.
    const auto distinct = CollectionsUtility::DistinctBy(pairs, [](const auto& p) { return p.first; });
    EXPECT_EQ(distinct, (std::vector<std::pair<int, char>>{{1, 'x'}, {2, 'y'}}));
    const std::vector<std::string> letters{"a", "b", "a", "c"};
    // Except works like a set difference: besides removing "b" it also drops the second "a".
    EXPECT_EQ(CollectionsUtility::Except(letters, std::string("b")), (std::vector<std::string>{"a", "c"}));
}

TEST(CollectionsUtility, NullOrEmpty) {
    const Ints empty;
    const Ints one{1};
    // The type is spelled out because it cannot be deduced from nullptr.
    EXPECT_TRUE(CollectionsUtility::IsNullOrEmpty<Ints>(nullptr));
    EXPECT_TRUE(CollectionsUtility::IsNullOrEmpty(&empty));
    EXPECT_FALSE(CollectionsUtility::IsNullOrEmpty(&one));
}

TEST(CollectionsUtility, MinByAndMaxByTakeTheFirstOfEqualValues) {
    const std::vector<std::pair<float, int>> buttons{{3.0f, 1}, {1.0f, 2}, {1.0f, 3}, {4.0f, 4}, {4.0f, 5}};
    const auto byX = [](const auto& b) { return b.first; };
    // Buttons 2 and 3 share the smallest x and buttons 4 and 5 the largest; the earlier one wins
    // in both cases.
    EXPECT_EQ(CollectionsUtility::MinBy(buttons, byX).second, 2);
    EXPECT_EQ(CollectionsUtility::MaxBy(buttons, byX).second, 4);
    const Ints values{1, 2};
    // The keys are -1e300 and -2e300, so the first is the larger. Both lie far outside the range
    // of float, so the comparison has to stay in double.
    EXPECT_EQ(CollectionsUtility::MaxBy(values, [](int v) { return static_cast<double>(v) * -1e300; }), 1);
    // Nothing below the largest float: the empty element.
    EXPECT_EQ(CollectionsUtility::MinBy(values, [](int) { return 3.4028235e38f; }), 0);
    EXPECT_EQ(CollectionsUtility::MinBy(Ints{}, [](int v) { return static_cast<float>(v); }), 0);
}

TEST(CollectionsUtility, SetsAndPredicates) {
    std::set<int> set{1};
    CollectionsUtility::AddRange(set, Ints{2, 3});
    // 9 is not in the set, and removing it is not an error.
    CollectionsUtility::RemoveRange(set, Ints{1, 9});
    EXPECT_EQ(set, (std::set<int>{2, 3}));
    EXPECT_TRUE(CollectionsUtility::None(Ints{1, 3}, [](int v) { return v % 2 == 0; }));
    EXPECT_FALSE(CollectionsUtility::None(Ints{1, 2}, [](int v) { return v % 2 == 0; }));
}

TEST(CollectionsUtility, ShuffleKeepsTheElementsAndTheInput) {
    const Ints input{1, 2, 3, 4, 5, 6, 7, 8};
    const Ints shuffled = CollectionsUtility::Shuffle(input, 12345u);
    EXPECT_EQ(input, (Ints{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), input.begin()));
    // The order depends on the seed alone, so the same seed must repeat it.
    EXPECT_EQ(shuffled, CollectionsUtility::Shuffle(input, 12345u));
    // A shuffle may by chance return the input order, so this holds for the chosen seed and could
    // need another one if the algorithm changes.
    EXPECT_NE(shuffled, input);
}

TEST(CollectionsUtility, CycleLeft) {
    const Ints list{1, 2, 3, 4};
    EXPECT_EQ(CollectionsUtility::CycleLeft(list, 1), (Ints{2, 3, 4, 1}));
    EXPECT_EQ(CollectionsUtility::CycleLeft(list, 3), (Ints{4, 1, 2, 3}));
    // Counts outside 1 to size - 1 leave the list as it is. They are not wrapped: 9 modulo 4 would
    // be 1 and would give 2, 3, 4, 1.
    for (const int unchanged : {0, -1, 4, 9}) {
        EXPECT_EQ(CollectionsUtility::CycleLeft(list, unchanged), list) << unchanged;
    }
}

TEST(CollectionsUtility, ToArray2DAndFlatten) {
    const Ints six{1, 2, 3, 4, 5, 6, 7};
    // Three columns and two rows take the first six of the seven numbers, and the 7 is left out
    // without an error.
    const auto rows = CollectionsUtility::ToArray2D(six, 3, 2);
    EXPECT_EQ(rows, (std::vector<Ints>{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(CollectionsUtility::Flatten(rows), (Ints{1, 2, 3, 4, 5, 6}));
    // A width of 0 gives no rows at all, not five empty ones.
    EXPECT_TRUE(CollectionsUtility::ToArray2D(six, 0, 5).empty());
    // 4 * 2 needs eight elements and there are seven. Too few elements throw, while spare ones are
    // ignored.
    EXPECT_THROW(CollectionsUtility::ToArray2D(six, 4, 2), std::invalid_argument);
    EXPECT_THROW(CollectionsUtility::ToArray2D(six, -1, 2), std::invalid_argument);
}

} // namespace
