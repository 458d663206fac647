#pragma once

namespace Quelt {

// Vitality at one value: the maximum health and the trainings needed to reach it from the value below.
struct VitalityValueData {
    int MaxHealth = 0;
    int RequiredTrainings = 0;
};

} // namespace Quelt
