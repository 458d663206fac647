#pragma once

#include <string>

namespace Quelt {

// The one bed of the home; its levels are the bed level rows.
struct Bed {
    std::string Name;
    std::string Icon; // a colour emoji

    std::string GetDescription(int restoredEnergy) const {
        return "Raise your energy by " + std::to_string(restoredEnergy) + " when sleeping. <sprite name=\"Energy\">";
    }
};

} // namespace Quelt
