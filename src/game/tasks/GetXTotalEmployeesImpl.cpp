/*
 * Points the shared total task at the employees owned in each business and handles the saved
 * record, which holds the goal but no progress.
 */
#include "game/tasks/GetXTotalEmployeesImpl.hpp"

#include "game/gameplay/Gameplay.hpp"
#include "game/tasks/TaskRecordFields.hpp"

namespace Quelt {

// The progress record is fetched anew on each call, so the task keeps no employee figures of its
// own.
const DictionaryStat<const Business*, int>& GetXTotalEmployeesImpl::Counts() const {
    return gameplay.GameState().BusinessesOwnedEmployees;
}

Engine::JsonValue GetXTotalEmployeesImpl::Serialize(const GetXTotalEmployeesImpl& task) {
    Engine::JsonObject record = TaskRecordFields::NewRecord(TypeWord);
    record.Set("total_required_employees", task.TotalRequired());
    return record;
}

std::unique_ptr<GetXTotalEmployeesImpl> GetXTotalEmployeesImpl::Deserialize(const Engine::JsonValue& record,
                                                                            Gameplay& gameplay) {
    return std::make_unique<GetXTotalEmployeesImpl>(gameplay,
                                                    TaskRecordFields::Integer(record, "total_required_employees"));
}

} // namespace Quelt
