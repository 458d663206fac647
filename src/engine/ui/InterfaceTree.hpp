#pragma once

#include "engine/math/Rect.hpp"
#include "engine/ui/Affine2.hpp"

#include <vector>

namespace Engine {

class Canvas;
class Scene;
class SceneObject;

// Shared steps of the walks over the interface tree (drawing, pointer rays).
class InterfaceTree {
public:
    // Active root canvases in painting order: by sort order, then scene order.
    static std::vector<Canvas*> RootCanvases(Scene& scene);
    // The world map of an object's parent chain (identity for a root).
    static Affine2 ParentWorld(const SceneObject& object);
    // Writes the local positions of a subtree's rectangles top-down, the parent's rectangle given.
    static void PlaceSubtree(const SceneObject& object, const Rect& parentRect);
};

} // namespace Engine
