/*
 * Exercises the layout arithmetic on plain values, without a scene. Each test describes children
 * by their sizes, calls Measure for the group's totals on one axis, then passes those totals with
 * the available length to Arrange, which returns a position and size per child. Size triples read
 * minimum, preferred, flexible. Positions count from the top or left edge and include the padding.
 */
#include "engine/ui/LinearLayout.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Engine::ChildAlignment;
using Engine::LayoutAxis;
using Engine::LayoutAxisSizes;
using Engine::LinearLayout;
using Engine::LinearLayoutChild;
using Engine::LinearLayoutSettings;

// Index 0 holds the horizontal sizes and index 1 the vertical ones. The current size matters when
// the group does not control the child's size on that axis.
LinearLayoutChild Child(LayoutAxisSizes width, LayoutAxisSizes height, Engine::Vector2 current = {}) {
    LinearLayoutChild child;
    child.sizes[0] = width;
    child.sizes[1] = height;
    child.currentSize = current;
    return child;
}

// Padding lists the two horizontal sides first: 10 left and right, 5 top and bottom. That adds 20
// to a measured width and 10 to a measured height.
LinearLayoutSettings Column() {
    LinearLayoutSettings s;
    s.vertical = true;
    s.padding = {10, 10, 5, 5};
    s.spacing = 4;
    s.childForceExpandWidth = true;
    s.childForceExpandHeight = false;
    return s;
}

TEST(LinearLayout, MeasuresAColumnAsTheSumOfItsRowsPlusSpacingAndPadding) {
    const std::vector children{Child({0, 100, 0}, {20, 30, 0}), Child({0, 150, 0}, {10, 40, 1})};
    const auto height = LinearLayout::Measure(Column(), children, LayoutAxis::Vertical);
    EXPECT_EQ(height, (LayoutAxisSizes{20 + 10 + 4 + 10, 30 + 40 + 4 + 10, 1}));
    const auto width = LinearLayout::Measure(Column(), children, LayoutAxis::Horizontal);
    // Across the column the widest child counts, not the sum: 150 + 20 = 170. The flexible 1 comes
    // from the forced width expansion, since both children ask for 0.
    EXPECT_EQ(width, (LayoutAxisSizes{20, 170, 1}));
}

TEST(LinearLayout, StacksRowsFromTheTopAndGivesTheSurplusToFlexibleRows) {
    const auto s = Column();
    const std::vector children{Child({}, {20, 30, 0}), Child({}, {10, 40, 1})};
    const auto measured = LinearLayout::Measure(s, children, LayoutAxis::Vertical);
    const auto places = LinearLayout::Arrange(s, children, LayoutAxis::Vertical, 200, measured);
    ASSERT_EQ(places.size(), 2u);
    EXPECT_FLOAT_EQ(places[0].position, 5);
    EXPECT_FLOAT_EQ(places[0].size, 30);
    EXPECT_FLOAT_EQ(places[1].position, 5 + 30 + 4);
    // Preferred height is 30 + 40 + 4 + 10 = 84, so 116 is left over. The only flexible row takes
    // it all and grows to 156, ending at 195, just above the bottom padding.
    EXPECT_FLOAT_EQ(places[1].size, 40 + (200 - measured.preferred));
}

TEST(LinearLayout, ShrinksBetweenMinimumAndPreferredWhenShortOfSpace) {
    const auto s = Column();
    const std::vector children{Child({}, {20, 40, 0}), Child({}, {20, 40, 0})};
    const auto measured = LinearLayout::Measure(s, children, LayoutAxis::Vertical); // min 54, preferred 94
    const auto places = LinearLayout::Arrange(s, children, LayoutAxis::Vertical, 74, measured);
    // 74 lies halfway between 54 and 94, so each row gets half of its own range: 20 + 0.5 * (40 -
    // 20) = 30.
    EXPECT_FLOAT_EQ(places[0].size, 30);
    EXPECT_FLOAT_EQ(places[1].position, 5 + 30 + 4);
    const auto tight = LinearLayout::Arrange(s, children, LayoutAxis::Vertical, 10, measured);
    // Below the total minimum the rows keep their minimum size and overflow the 10 units instead
    // of shrinking further.
    EXPECT_FLOAT_EQ(tight[0].size, 20);
}

TEST(LinearLayout, AlignsARunWithoutFlexibleRows) {
    auto s = Column();
    s.childAlignment = ChildAlignment::LowerCenter;
    const std::vector children{Child({}, {0, 30, 0})};
    const auto measured = LinearLayout::Measure(s, children, LayoutAxis::Vertical);
    const auto places = LinearLayout::Arrange(s, children, LayoutAxis::Vertical, 100, measured);
    // With no flexible row the surplus stays empty, and the alignment pushes the run against the
    // bottom padding: 65.
    EXPECT_FLOAT_EQ(places[0].position, 100 - 5 - 30);
}

TEST(LinearLayout, CrossAxisFillsThePaddedWidthOfFlexibleChildren) {
    auto s = Column();
    const std::vector children{Child({10, 50, 0}, {})};
    const auto measured = LinearLayout::Measure(s, children, LayoutAxis::Horizontal);
    const auto expanded = LinearLayout::Arrange(s, children, LayoutAxis::Horizontal, 300, measured);
    EXPECT_FLOAT_EQ(expanded[0].position, 10);
    // Forced expansion ignores the preferred 50 and fills 300 - 10 - 10 = 280.
    EXPECT_FLOAT_EQ(expanded[0].size, 280);
    s.childForceExpandWidth = false;
    s.childAlignment = ChildAlignment::UpperRight;
    const auto fixed = LinearLayout::Arrange(s, children, LayoutAxis::Horizontal, 300, measured);
    // Without expansion the child keeps its preferred width, and the alignment moves it to the
    // right padding.
    EXPECT_FLOAT_EQ(fixed[0].size, 50);
    EXPECT_FLOAT_EQ(fixed[0].position, 300 - 10 - 50);
}

TEST(LinearLayout, MovesButDoesNotSizeChildrenItDoesNotControl) {
    LinearLayoutSettings row;
    row.spacing = 10;
    row.childControlWidth = false;
    row.childForceExpandWidth = false;
    const std::vector children{Child({}, {}, {30, 5}), Child({}, {}, {50, 5})};
    const auto measured = LinearLayout::Measure(row, children, LayoutAxis::Horizontal);
    // The sizes are empty, so the current widths are measured instead: 30 + 10 + 50 = 90.
    EXPECT_FLOAT_EQ(measured.preferred, 90);
    const auto places = LinearLayout::Arrange(row, children, LayoutAxis::Horizontal, 90, measured);
    EXPECT_FALSE(places[1].controlsSize);
    EXPECT_FLOAT_EQ(places[1].position, 40);
    EXPECT_FLOAT_EQ(places[1].size, 50);
}

TEST(LinearLayout, ReverseArrangementStartsWithTheLastChild) {
    LinearLayoutSettings row;
    row.reverseArrangement = true;
    row.childForceExpandWidth = false;
    const std::vector children{Child({0, 30, 0}, {}), Child({0, 50, 0}, {})};
    const auto measured = LinearLayout::Measure(row, children, LayoutAxis::Horizontal);
    const auto places = LinearLayout::Arrange(row, children, LayoutAxis::Horizontal, 80, measured);
    // The results keep the order of the input; only the positions are reversed. The last child
    // starts at 0, and the first follows its width of 50.
    EXPECT_FLOAT_EQ(places[1].position, 0);
    EXPECT_FLOAT_EQ(places[0].position, 50);
}

} // namespace
