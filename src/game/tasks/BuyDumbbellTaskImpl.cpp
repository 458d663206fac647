/*
 * Judges the task by the current stamina station level, so its saved record carries just the type
 * word and a computed flag.
 */
#include "game/tasks/BuyDumbbellTaskImpl.hpp"

#include "game/gameplay/Gameplay.hpp"
#include "game/tasks/TaskRecordFields.hpp"

namespace Quelt {

bool BuyDumbbellTaskImpl::StateMet() const {
    return gameplay.GameState().StaminaTrainStationLevel.Value() > 0;
}

Engine::JsonValue BuyDumbbellTaskImpl::Serialize(const BuyDumbbellTaskImpl& task) {
    Engine::JsonObject record = TaskRecordFields::NewRecord(TypeWord);
    record.Set("Completed", task.Completed());
    return record;
}

std::unique_ptr<BuyDumbbellTaskImpl> BuyDumbbellTaskImpl::Deserialize(const Engine::JsonValue& /*record*/,
                                                                      Gameplay& gameplay) {
    // The saved flag is ignored; StateMet reads the level again, so level 1 is met and level 0 is
    // not.
    return std::make_unique<BuyDumbbellTaskImpl>(gameplay);
}

} // namespace Quelt
