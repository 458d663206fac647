/*
 * Measures a degree task against the progress record and converts it to and from its saved record.
 * The level reached is not saved with the task, because it is looked up again on each query.
 */
#include "game/tasks/GetDegreeTaskImpl.hpp"

#include "game/gameplay/Gameplay.hpp"
#include "game/tasks/TaskRecordFields.hpp"

namespace Quelt {

int GetDegreeTaskImpl::DegreeLevel() const {
    return gameplay.GameState().EducationsDegreeLevels.GetValue(&education);
}

float GetDegreeTaskImpl::StateProgress() const {
    return TaskProgressRatio(DegreeLevel(), requiredDegreeLevel);
}

Engine::JsonValue GetDegreeTaskImpl::Serialize(const GetDegreeTaskImpl& task) {
    Engine::JsonObject record = TaskRecordFields::NewRecord(TypeWord);
    record.Set("education_id", task.education.ID);
    record.Set("required_degree_level", task.requiredDegreeLevel);
    return record;
}

std::unique_ptr<GetDegreeTaskImpl> GetDegreeTaskImpl::Deserialize(const Engine::JsonValue& record, Gameplay& gameplay) {
    const std::string id = TaskRecordFields::Text(record, "education_id");
    // The task keeps a reference to this education and not a copy, so the education has to outlive
    // the task.
    const Education& education =
        TaskRecordFields::Require(gameplay.GameConfiguration().FindEducation(id), "education", id);
    return std::make_unique<GetDegreeTaskImpl>(gameplay, education,
                                               TaskRecordFields::Integer(record, "required_degree_level"));
}

} // namespace Quelt
