/*
 * Completes a task when its event first occurs, and saves and reads its completed flag.
 */
#include "game/tasks/UpgradeTaskImpl.hpp"

#include "game/tasks/TaskRecordFields.hpp"

namespace Quelt {

UpgradeTaskImpl::UpgradeTaskImpl(Engine::Event<>& event, bool completed) : completed(completed) {
    if (!completed) {
        listener.Listen(event, [this] { ForceComplete(); });
    }
}

void UpgradeTaskImpl::ForceComplete() {
    // Runs both for the event and for a forced completion, so later upgrades no longer reach the
    // task.
    listener.Stop();
    completed = true;
}

Engine::JsonValue UpgradeTaskImpl::Serialize(const UpgradeTaskImpl& task) {
    // The virtual Type() gives each derived kind its own word.
    Engine::JsonObject record = TaskRecordFields::NewRecord(task.Type());
    record.Set("Completed", task.completed);
    return record;
}

bool UpgradeTaskImpl::ReadCompleted(const Engine::JsonValue& record) {
    return TaskRecordFields::Boolean(record, "Completed");
}

} // namespace Quelt
