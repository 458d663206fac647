#pragma once

#include "engine/ui/LayoutSizes.hpp"

namespace Engine {

class InterfaceRect;
class SceneObject;

// The layout pass: widths first, then heights (a label's height depends on its width). For each axis the
// groups measure their children from the leaves up, then the size fitters and groups place, from the root
// down. Only active objects and enabled components take part.
class LayoutSystem {
public:
    // Lays out the rectangle's subtree now, the rectangle's own size fitter included.
    static void Rebuild(InterfaceRect& root);
    // What an object asks of its layout, from its enabled contributors (see ResolveLayoutSizes).
    static LayoutAxisSizes GetSizes(const SceneObject& object, LayoutAxis axis);
    static LayoutAxisSizes GetSizes(const InterfaceRect& rect, LayoutAxis axis);
};

} // namespace Engine
