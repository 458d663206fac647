/*
 * Merges the size proposals of one object by running the same priority search separately over
 * minimum, preferred and flexible size.
 */
#include "engine/ui/LayoutSizes.hpp"

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

template <class Field> float Resolve(std::span<const LayoutProposal> proposals, Field field) {
    float best = 0.0f;
    int bestPriority = std::numeric_limits<int>::min();
    for (const LayoutProposal& proposal : proposals) {
        // Negative values are skipped before their priority counts, so a silent proposal can't
        // block a lower one. Minimums 80 at priority 0, 50 and 60 at priority 1, and -1 at
        // priority 2 give 60.
        const float value = proposal.*field;
        if (value < 0.0f || proposal.priority < bestPriority) {
            continue;
        }
        if (proposal.priority > bestPriority) {
            best = value;
            bestPriority = proposal.priority;
        } else {
            best = std::max(best, value);
        }
    }
    return best;
}

} // namespace

LayoutAxisSizes ResolveLayoutSizes(std::span<const LayoutProposal> proposals) {
    LayoutAxisSizes sizes;
    sizes.min = Resolve(proposals, &LayoutProposal::min);
    sizes.preferred = std::max(sizes.min, Resolve(proposals, &LayoutProposal::preferred));
    sizes.flexible = Resolve(proposals, &LayoutProposal::flexible);
    return sizes;
}

} // namespace Engine
