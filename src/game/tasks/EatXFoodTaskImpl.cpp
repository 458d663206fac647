/*
 * Binds the counter of CountingTaskImpl to the food eaten event and converts the task to and from
 * its record. The food is saved by ID and looked up again in the game configuration.
 */
#include "game/tasks/EatXFoodTaskImpl.hpp"

#include "game/gameplay/Gameplay.hpp"
#include "game/tasks/TaskRecordFields.hpp"

namespace Quelt {

// As the base may subscribe before food is bound, no event may be raised during construction.
EatXFoodTaskImpl::EatXFoodTaskImpl(Gameplay& gameplay, const Food& food, int eatsRequired, int eatProgress)
    : CountingTaskImpl(gameplay.OnFoodEaten, eatsRequired, eatProgress), food(food) {}

Engine::JsonValue EatXFoodTaskImpl::Serialize(const EatXFoodTaskImpl& task) {
    Engine::JsonObject record = TaskRecordFields::NewRecord(TypeWord);
    record.Set("food_id", task.food.ID);
    record.Set("eats_required", task.RequiredCount());
    record.Set("eat_progress", task.CurrentCount());
    return record;
}

std::unique_ptr<EatXFoodTaskImpl> EatXFoodTaskImpl::Deserialize(const Engine::JsonValue& record, Gameplay& gameplay) {
    const std::string id = TaskRecordFields::Text(record, "food_id");
    const Food& food = TaskRecordFields::Require(gameplay.GameConfiguration().FindFood(id), "food", id);
    // A saved progress at or above the requirement restores a completed task that does not listen.
    return std::make_unique<EatXFoodTaskImpl>(gameplay, food, TaskRecordFields::Integer(record, "eats_required"),
                                              TaskRecordFields::Integer(record, "eat_progress"));
}

} // namespace Quelt
