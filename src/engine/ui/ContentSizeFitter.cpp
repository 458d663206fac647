/*
 * Resizes the fitter's own rectangle, one axis per call, to the minimum or preferred size that
 * LayoutSystem reports for its object.
 */
#include "engine/ui/ContentSizeFitter.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/LayoutSystem.hpp"

#include <cmath>

namespace Engine {

void ContentSizeFitter::ApplyLayout(LayoutAxis axis) {
    const FitMode fit = axis == LayoutAxis::Horizontal ? horizontalFit : verticalFit;
    auto* rect = InterfaceRect::Of(GetSceneObject());
    if (fit == FitMode::Unconstrained || rect == nullptr) {
        return;
    }
    const LayoutAxisSizes sizes = LayoutSystem::GetSizes(GetSceneObject(), axis);
    const float wanted = fit == FitMode::MinSize ? sizes.min : sizes.preferred;
    const int index = axis == LayoutAxis::Horizontal ? 0 : 1;
    const Vector2 current = rect->GetSize();
    // Differences up to 0.0001 units are left alone, so rounding noise does not rewrite the size
    // delta and the object's position on each pass.
    if (std::abs((index == 0 ? current.x : current.y) - wanted) > 1e-4f) {
        rect->SetSizeWithCurrentAnchors(index, wanted);
    }
}

} // namespace Engine
