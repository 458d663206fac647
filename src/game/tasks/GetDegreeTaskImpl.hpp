/*
 * Declares a task that is met once the degree level in one education reaches the required level.
 * The base class asks StateMet and StateProgress on each query until the task is forced, and both
 * take the level from DegreeLevel.
 */
#pragma once

#include "engine/json/JsonValue.hpp"
#include "game/data/Education.hpp"
#include "game/tasks/StateTaskImpl.hpp"

#include <memory>

namespace Quelt {

// Reach a degree level in one education.
class GetDegreeTaskImpl : public StateTaskImpl {
public:
    // Task rows select this kind by the word and saved records carry it, so changing it breaks
    // both.
    static constexpr const char* TypeWord = "get_degree";

    GetDegreeTaskImpl(Gameplay& gameplay, const Education& education, int requiredDegreeLevel)
        : StateTaskImpl(gameplay), education(education), requiredDegreeLevel(requiredDegreeLevel) {}

    std::string Type() const override { return TypeWord; }
    const Education& GetEducation() const { return education; }
    int RequiredDegreeLevel() const { return requiredDegreeLevel; }

    // {"Type", "education_id", "required_degree_level"}.
    static Engine::JsonValue Serialize(const GetDegreeTaskImpl& task);
    static std::unique_ptr<GetDegreeTaskImpl> Deserialize(const Engine::JsonValue& record, Gameplay& gameplay);

protected:
    // With a required level of 2, levels 2 and 3 pass and level 1 does not.
    bool StateMet() const override { return DegreeLevel() >= requiredDegreeLevel; }
    float StateProgress() const override;

private:
    int DegreeLevel() const;

    const Education& education;
    int requiredDegreeLevel;
};

} // namespace Quelt
