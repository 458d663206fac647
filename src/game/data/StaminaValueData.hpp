#pragma once

namespace Quelt {

// Stamina at one value: the maximum energy and the trainings needed to reach it from the value below.
struct StaminaValueData {
    int MaxEnergy = 0;
    int RequiredTrainings = 0;
};

} // namespace Quelt
