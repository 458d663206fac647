#pragma once

#include "engine/ui/LayoutSizes.hpp"

namespace Engine {

// A component with a say in its object's layout sizes (layout elements, layout groups, images, labels).
// Only enabled components on active objects are asked.
class LayoutContributor {
public:
    virtual LayoutProposal GetLayoutProposal(LayoutAxis axis) const = 0;

protected:
    ~LayoutContributor() = default;
};

// A component that places its object or its children during the layout pass (groups, size fitters).
class LayoutController {
public:
    // Called with the horizontal axis first, then the vertical one, parents before children.
    virtual void ApplyLayout(LayoutAxis axis) = 0;

protected:
    ~LayoutController() = default;
};

} // namespace Engine
