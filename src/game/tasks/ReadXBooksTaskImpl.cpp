/*
 * Ties a counting task to the book completed event, where any book counts as one. Goal and count
 * are both saved, as the task keeps the count itself.
 */
#include "game/tasks/ReadXBooksTaskImpl.hpp"

#include "game/gameplay/Gameplay.hpp"
#include "game/tasks/TaskRecordFields.hpp"

namespace Quelt {

ReadXBooksTaskImpl::ReadXBooksTaskImpl(Gameplay& gameplay, int requiredGain, int currentGain)
    : CountingTaskImpl(gameplay.OnBookCompleted, requiredGain, currentGain) {}

Engine::JsonValue ReadXBooksTaskImpl::Serialize(const ReadXBooksTaskImpl& task) {
    Engine::JsonObject record = TaskRecordFields::NewRecord(TypeWord);
    // Written as digits in a string, unlike the stat kind's integers; Deserialize reads them with
    // Int32Text, so both sides must change together.
    record.Set("required_gain", TaskRecordFields::DigitsString(task.RequiredCount()));
    record.Set("current_gain", TaskRecordFields::DigitsString(task.CurrentCount()));
    return record;
}

std::unique_ptr<ReadXBooksTaskImpl> ReadXBooksTaskImpl::Deserialize(const Engine::JsonValue& record,
                                                                    Gameplay& gameplay) {
    return std::make_unique<ReadXBooksTaskImpl>(gameplay, TaskRecordFields::Int32Text(record, "required_gain"),
                                                TaskRecordFields::Int32Text(record, "current_gain"));
}

} // namespace Quelt
