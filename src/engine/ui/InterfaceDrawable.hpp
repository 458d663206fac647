#pragma once

#include "engine/math/Rect.hpp"
#include "engine/ui/Affine2.hpp"

namespace Engine {

class DrawList;

// What a component needs to draw itself in the interface: its placement on the canvas and the opacity of
// its canvas groups.
struct GraphicDrawContext {
    DrawList& list;
    // From the object's own space (y up, origin at its pivot) to the canvas (y up, origin at its lower-left).
    Affine2 world;
    // The object's rectangle in its own space.
    Rect local;
    float alpha = 1.0f;
    float canvasHeight = 960.0f;
};

// A component the interface draws when its object is visible, in tree order (graphics, particles, lines).
class IInterfaceDrawable {
public:
    virtual void Draw(GraphicDrawContext& context) const = 0;

protected:
    ~IInterfaceDrawable() = default;
};

} // namespace Engine
