/*
 * Combines a graphic's colours and finds the rectangle it belongs to.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/InterfaceRect.hpp"

namespace Engine {

Color Graphic::DrawColor(float groupAlpha) const {
    // Alphas multiply: colour 0.5, tint 0.5 and group 0.5 give 0.125.
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a * groupAlpha};
}

InterfaceRect* Graphic::GetRect() const {
    return InterfaceRect::Of(GetSceneObject());
}

} // namespace Engine
