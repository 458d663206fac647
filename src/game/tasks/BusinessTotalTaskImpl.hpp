#pragma once

#include "game/data/Business.hpp"
#include "game/state/DictionaryStat.hpp"
#include "game/tasks/StateTaskImpl.hpp"

#include <cstdint>

namespace Quelt {

// Reach a total over every business of one per-business count (employees, locations).
class BusinessTotalTaskImpl : public StateTaskImpl {
public:
    int TotalRequired() const { return totalRequired; }
    // The sum over all businesses, wide enough never to overflow.
    std::int64_t Total() const;

protected:
    BusinessTotalTaskImpl(Gameplay& gameplay, int totalRequired)
        : StateTaskImpl(gameplay), totalRequired(totalRequired) {}

    virtual const DictionaryStat<const Business*, int>& Counts() const = 0;

    bool StateMet() const override { return Total() >= totalRequired; }
    float StateProgress() const override;

private:
    int totalRequired;
};

} // namespace Quelt
