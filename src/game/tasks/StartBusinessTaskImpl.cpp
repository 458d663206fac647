/*
 * Checks in the progress record whether one business has been started, and converts the task to
 * and from its saved record.
 */
#include "game/tasks/StartBusinessTaskImpl.hpp"

#include "game/gameplay/Gameplay.hpp"
#include "game/tasks/TaskRecordFields.hpp"

namespace Quelt {

bool StartBusinessTaskImpl::StateMet() const {
    return gameplay.GameState().BusinessesStarted.GetValue(&business);
}

Engine::JsonValue StartBusinessTaskImpl::Serialize(const StartBusinessTaskImpl& task) {
    Engine::JsonObject record = TaskRecordFields::NewRecord(TypeWord);
    record.Set("business_id", task.business.ID());
    return record;
}

std::unique_ptr<StartBusinessTaskImpl> StartBusinessTaskImpl::Deserialize(const Engine::JsonValue& record,
                                                                          Gameplay& gameplay) {
    const std::string id = TaskRecordFields::Text(record, "business_id");
    // The task keeps a reference to this object and looks it up in BusinessesStarted by address,
    // so it must stay in place while the task lives.
    const Business& business = TaskRecordFields::Require(gameplay.GameConfiguration().FindBusiness(id), "business", id);
    return std::make_unique<StartBusinessTaskImpl>(gameplay, business);
}

} // namespace Quelt
