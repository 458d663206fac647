/*
 * Ties a counting task to the rules object's stat increase event and converts it to and from its
 * saved record. The count so far belongs to the task itself, so it is saved next to the goal and
 * handed back to the constructor on loading.
 */
#include "game/tasks/GetXStatTaskImpl.hpp"

#include "game/gameplay/Gameplay.hpp"
#include "game/tasks/TaskRecordFields.hpp"
#include "game/tasks/TaskStats.hpp"

namespace Quelt {

GetXStatTaskImpl::GetXStatTaskImpl(Gameplay& gameplay, const CharacterStat& characterStat, int requiredGain,
                                   int currentGain)
    : CountingTaskImpl(gameplay.OnStatIncrease, requiredGain, currentGain), characterStat(characterStat) {}

Engine::JsonValue GetXStatTaskImpl::Serialize(const GetXStatTaskImpl& task) {
    Engine::JsonObject record = TaskRecordFields::NewRecord(TypeWord);
    record.Set("stat_id", task.characterStat.ID);
    record.Set("required_gain", task.RequiredCount());
    record.Set("current_gain", task.CurrentCount());
    return record;
}

std::unique_ptr<GetXStatTaskImpl> GetXStatTaskImpl::Deserialize(const Engine::JsonValue& record, Gameplay& gameplay) {
    const std::string id = TaskRecordFields::Text(record, "stat_id");
    // AmountOf compares addresses, so this must be the very object the event reports; a copy with
    // the same ID would add 0.
    const CharacterStat& stat =
        TaskRecordFields::Require(FindGameplayStat(gameplay, gameplay.GameConfiguration(), id), "character stat", id);
    return std::make_unique<GetXStatTaskImpl>(gameplay, stat, TaskRecordFields::Integer(record, "required_gain"),
                                              TaskRecordFields::Integer(record, "current_gain"));
}

} // namespace Quelt
