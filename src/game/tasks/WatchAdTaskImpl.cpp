/*
 * Saves an ad task's flag, but restores a fresh, incomplete task whatever the record holds.
 */
#include "game/tasks/WatchAdTaskImpl.hpp"

#include "game/tasks/TaskRecordFields.hpp"

namespace Quelt {

Engine::JsonValue WatchAdTaskImpl::Serialize(const WatchAdTaskImpl& task) {
    Engine::JsonObject record = TaskRecordFields::NewRecord(TypeWord);
    record.Set("Completed", task.Completed());
    return record;
}

std::unique_ptr<WatchAdTaskImpl> WatchAdTaskImpl::Deserialize(const Engine::JsonValue& /*record*/) {
    return std::make_unique<WatchAdTaskImpl>();
}

} // namespace Quelt
