/*
 * Counts work through the gameplay's work event, with the counting itself left to the base class,
 * and saves both the target and the count reached.
 */
#include "game/tasks/WorkXTimesTaskImpl.hpp"

#include "game/gameplay/Gameplay.hpp"
#include "game/tasks/TaskRecordFields.hpp"

namespace Quelt {

WorkXTimesTaskImpl::WorkXTimesTaskImpl(Gameplay& gameplay, int requiredCount, int progress)
    : CountingTaskImpl(gameplay.OnWorkPerformed, requiredCount, progress) {}

Engine::JsonValue WorkXTimesTaskImpl::Serialize(const WorkXTimesTaskImpl& task) {
    Engine::JsonObject record = TaskRecordFields::NewRecord(TypeWord);
    record.Set("requiredCount", task.RequiredCount());
    record.Set("progress", task.CurrentCount());
    return record;
}

std::unique_ptr<WorkXTimesTaskImpl> WorkXTimesTaskImpl::Deserialize(const Engine::JsonValue& record,
                                                                    Gameplay& gameplay) {
    // Both members are required: the constructor's default progress of 0 does not stand in for a
    // missing one, which is a JsonError.
    return std::make_unique<WorkXTimesTaskImpl>(gameplay, TaskRecordFields::Integer(record, "requiredCount"),
                                                TaskRecordFields::Integer(record, "progress"));
}

} // namespace Quelt
