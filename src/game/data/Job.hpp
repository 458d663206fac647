/*
 * Describes one job as plain data: its pay, costs and requirements.
 */
#pragma once

#include "game/data/EducationRequirement.hpp"
#include "game/money/BigRational.hpp"

#include <string>
#include <vector>

namespace Quelt {

struct Job {
    std::string ID;
    std::string Name;
    std::string Icon; // a colour emoji
    int RequiredLevel = 0;
    BigRational BaseSalary = BigRational(1);
    int ExperienceGain = 50;
    int EnergyCost = 0;
    int HungerCost = 0;
    int RequiredVitality = 0;
    int RequiredStamina = 0;
    int RequiredResilience = 0;
    int RequiredIntelligence = 0;
    int RequiredCharisma = 0;
    // Entries point to educations stored elsewhere, which must keep their addresses while the job
    // is used; check each pointer for null.
    std::vector<EducationRequirement> EducationsRequirements;
};

} // namespace Quelt
