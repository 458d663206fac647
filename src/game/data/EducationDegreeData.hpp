#pragma once

namespace Quelt {

// One degree of an education: the study points it takes and what each study tap costs.
struct EducationDegreeData {
    int StudyPoints = 0;
    int MoneyCost = 0; // a plain number, not money
    int EnergyCost = 0;
    int HungerCost = 0;
};

} // namespace Quelt
