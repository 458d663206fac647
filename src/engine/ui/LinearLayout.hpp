#pragma once

#include "engine/math/Vector2.hpp"
#include "engine/ui/LayoutSizes.hpp"

#include <vector>

namespace Engine {

// Where the children of a layout group sit inside its padded area.
enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct LayoutPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

struct LinearLayoutSettings {
    bool vertical = false;
    LayoutPadding padding;
    float spacing = 0.0f;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    bool reverseArrangement = false;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
};

// One child as the layout sees it: the sizes it asks for, its current size and its scale.
struct LinearLayoutChild {
    LayoutAxisSizes sizes[2];
    Vector2 currentSize;
    Vector2 scale{1.0f, 1.0f};
};

// A child's place along one axis: its near edge measured from the container's left edge (horizontal) or top
// edge (vertical), its size, and whether the group sets that size or only moves the child.
struct LinearLayoutPlacement {
    float position = 0.0f;
    float size = 0.0f;
    bool controlsSize = false;
    float scale = 1.0f;
};

// The arithmetic of a row or column of children: what the group asks for itself, and where each child goes
// once the group has its size. Along the group's own direction the children share the space: between their
// minimum and preferred sizes first, then the surplus by their flexible sizes, or, if none is flexible, the
// whole run is aligned. Across it every child is sized on its own and aligned in the padded area.
class LinearLayout {
public:
    static LayoutAxisSizes Measure(const LinearLayoutSettings& settings, const std::vector<LinearLayoutChild>& children,
                                   LayoutAxis axis);
    // containerSize is the group's size along the axis; measured is what Measure gave for that axis.
    static std::vector<LinearLayoutPlacement> Arrange(const LinearLayoutSettings& settings,
                                                      const std::vector<LinearLayoutChild>& children, LayoutAxis axis,
                                                      float containerSize, const LayoutAxisSizes& measured);
    // Fraction (0 near edge, 0.5 centre, 1 far edge) of the alignment along an axis; vertical counts from the top.
    static float AlignmentOnAxis(ChildAlignment alignment, LayoutAxis axis);
};

} // namespace Engine
