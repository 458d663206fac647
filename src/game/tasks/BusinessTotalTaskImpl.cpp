/*
 * Sums the per-business counts that a subclass supplies through Counts, afresh on each call, and
 * turns the sum into progress.
 */
#include "game/tasks/BusinessTotalTaskImpl.hpp"

namespace Quelt {

std::int64_t BusinessTotalTaskImpl::Total() const {
    std::int64_t total = 0;
    for (const auto& [business, count] : Counts().Dictionary()) {
        total += count;
    }
    return total;
}

float BusinessTotalTaskImpl::StateProgress() const {
    return TaskProgressRatio(static_cast<double>(Total()), static_cast<double>(totalRequired));
}

} // namespace Quelt
