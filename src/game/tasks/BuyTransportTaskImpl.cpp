/*
 * Ties a task to owning one transport: StateMet asks the game state on each call, so no progress
 * is stored here. Serialize writes only the transport's ID, and Deserialize turns it back into a
 * reference through the game configuration.
 */
#include "game/tasks/BuyTransportTaskImpl.hpp"

#include "game/gameplay/Gameplay.hpp"
#include "game/tasks/TaskRecordFields.hpp"

namespace Quelt {

bool BuyTransportTaskImpl::StateMet() const {
    return gameplay.GameState().OwnsTransport(&transport);
}

Engine::JsonValue BuyTransportTaskImpl::Serialize(const BuyTransportTaskImpl& task) {
    Engine::JsonObject record = TaskRecordFields::NewRecord(TypeWord);
    record.Set("transport_id", task.transport.ID);
    return record;
}

std::unique_ptr<BuyTransportTaskImpl> BuyTransportTaskImpl::Deserialize(const Engine::JsonValue& record,
                                                                        Gameplay& gameplay) {
    const std::string id = TaskRecordFields::Text(record, "transport_id");
    // The new task keeps this reference, so it has to name the configuration's entry and not a
    // local copy.
    const Transport& transport =
        TaskRecordFields::Require(gameplay.GameConfiguration().FindTransport(id), "transport", id);
    return std::make_unique<BuyTransportTaskImpl>(gameplay, transport);
}

} // namespace Quelt
