/*
 * Supplies the locations owned in each business to the shared total task and converts the task to
 * and from its saved record.
 */
#include "game/tasks/GetXTotalBusinessLocationsImpl.hpp"

#include "game/gameplay/Gameplay.hpp"
#include "game/tasks/TaskRecordFields.hpp"

namespace Quelt {

const DictionaryStat<const Business*, int>& GetXTotalBusinessLocationsImpl::Counts() const {
    return gameplay.GameState().BusinessesOwnedLocations;
}

Engine::JsonValue GetXTotalBusinessLocationsImpl::Serialize(const GetXTotalBusinessLocationsImpl& task) {
    Engine::JsonObject record = TaskRecordFields::NewRecord(TypeWord);
    // Only the goal is written: the locations owned are part of the progress record, and a
    // restored task reads them from there.
    record.Set("total_required_locations", task.TotalRequired());
    return record;
}

std::unique_ptr<GetXTotalBusinessLocationsImpl>
GetXTotalBusinessLocationsImpl::Deserialize(const Engine::JsonValue& record, Gameplay& gameplay) {
    return std::make_unique<GetXTotalBusinessLocationsImpl>(
        gameplay, TaskRecordFields::Integer(record, "total_required_locations"));
}

} // namespace Quelt
