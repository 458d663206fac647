#pragma once

#include "engine/json/JsonValue.hpp"
#include "game/data/Food.hpp"
#include "game/tasks/CountingTaskImpl.hpp"

namespace Quelt {

class Gameplay;

// Eat a number of one food: every portion of that very food counts, any other food nothing.
class EatXFoodTaskImpl : public CountingTaskImpl<const Food*, int> {
public:
    static constexpr const char* TypeWord = "eat_x_food";

    EatXFoodTaskImpl(Gameplay& gameplay, const Food& food, int eatsRequired, int eatProgress = 0);

    std::string Type() const override { return TypeWord; }
    const Food& GetFood() const { return food; }

    // {"Type", "food_id", "eats_required", "eat_progress"}, the numbers as JSON integers.
    static Engine::JsonValue Serialize(const EatXFoodTaskImpl& task);
    static std::unique_ptr<EatXFoodTaskImpl> Deserialize(const Engine::JsonValue& record, Gameplay& gameplay);

protected:
    int AmountOf(const Food* eaten, int amount) const override { return eaten == &food ? amount : 0; }

private:
    const Food& food;
};

} // namespace Quelt
