#pragma once

namespace Engine {

class DrawList;
class Scene;

// Builds the frame's draw list from the visible interface: each root canvas in painting order, each object
// before its children, later siblings over earlier ones. Canvas groups multiply the opacity (a subtree at
// alpha 0 is skipped), masks clip their children.
class InterfaceDrawer {
public:
    static void Build(Scene& scene, DrawList& list);
};

} // namespace Engine
