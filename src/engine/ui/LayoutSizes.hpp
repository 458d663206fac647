#pragma once

#include <span>

namespace Engine {

enum class LayoutAxis { Horizontal = 0, Vertical = 1 };

// The sizes an element asks of the layout along one axis.
struct LayoutAxisSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
    constexpr bool operator==(const LayoutAxisSizes&) const = default;
};

// What one component of an element says about the element's size along one axis. A negative value has no
// say in that property.
struct LayoutProposal {
    int priority = 0;
    float min = -1.0f;
    float preferred = -1.0f;
    float flexible = -1.0f;
};

// Combines the proposals of an element's components, each property on its own: the highest priority among
// the proposals that have a say wins, the larger value among equals; nobody's say gives 0. The preferred size
// is never below the minimum.
LayoutAxisSizes ResolveLayoutSizes(std::span<const LayoutProposal> proposals);

} // namespace Engine
