#pragma once

#include "engine/scene/Component.hpp"
#include "engine/ui/LayoutContributor.hpp"

namespace Engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rectangle to what its components ask for (a column's content, a label's text) during the
// layout pass. Disabled, it leaves the size as it was last set.
class ContentSizeFitter : public Component, public LayoutController {
public:
    FitMode GetHorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(FitMode value) { horizontalFit = value; }
    FitMode GetVerticalFit() const { return verticalFit; }
    void SetVerticalFit(FitMode value) { verticalFit = value; }

    void ApplyLayout(LayoutAxis axis) override;

private:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

} // namespace Engine
