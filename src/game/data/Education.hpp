/*
 * Describes one education as plain data: the level and stats it requires, and its degrees, of
 * which there are none by default.
 */
#pragma once

#include "game/data/EducationDegreeData.hpp"

#include <string>
#include <vector>

namespace Quelt {

struct Education {
    std::string ID;
    std::string Name;
    std::string Icon; // a colour emoji
    int RequiredLevel = 0;
    std::vector<EducationDegreeData> Degrees;
    int RequiredVitality = 0;
    int RequiredStamina = 0;
    int RequiredResilience = 0;
    int RequiredIntelligence = 0;
    int RequiredCharisma = 0;
};

} // namespace Quelt
