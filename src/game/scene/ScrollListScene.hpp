#pragma once

#include "engine/ui/LinearLayout.hpp"

namespace Engine {
class SceneObject;
class ScrollView;
} // namespace Engine

namespace Quelt {

class SceneKit;

// A vertically scrolled list: a masked viewport ("List") over a content ("Content") that stacks its
// rows by their layout elements and grows with them. A pool fills the content from its row template.
class ScrollListScene {
public:
    struct Spacing {
        float between = 4.0f;
        Engine::LayoutPadding padding{4, 4, 6, 12};
    };
    struct Parts {
        Engine::ScrollView* scrollView = nullptr;
        Engine::SceneObject* content = nullptr;
    };

    // The viewport placed by its top-left corner in the parent.
    static Parts Build(const SceneKit& kit, Engine::SceneObject& parent, float x, float y, float width, float height,
                       const Spacing& spacing);
    static Parts Build(const SceneKit& kit, Engine::SceneObject& parent, float x, float y, float width, float height) {
        return Build(kit, parent, x, y, width, height, Spacing());
    }
};

} // namespace Quelt
