#pragma once

namespace Quelt {

// Resilience at one value: the maximum hunger and the trainings needed to reach it from the value below.
struct ResilienceValueData {
    int MaxHunger = 0;
    int RequiredTrainings = 0;
};

} // namespace Quelt
