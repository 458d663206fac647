#pragma once

namespace Quelt {

struct Education;

// Degrees of one education that a job asks for.
struct EducationRequirement {
    // The configuration's own education; null when the authored id named none.
    const Quelt::Education* Education = nullptr;
    int DegreeLevel = 0;
};

} // namespace Quelt
