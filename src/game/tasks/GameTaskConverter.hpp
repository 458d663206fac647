#pragma once

#include "engine/json/JsonValue.hpp"
#include "game/tasks/GameTask.hpp"

#include <memory>
#include <vector>

namespace Quelt {

class Gameplay;

// The saved form of offered tasks: one object per task with "ID", "LifeGamesReward",
// "Description", "Category" (its number), "Claimed", "Completed", "Progress" and
// "taskImplementation" (the kind's record). Reading rebuilds the task from its ID, reward,
// description, category and rule (keys in any letter case), then sets Claimed (absent: not
// claimed); Completed and Progress follow from the rule and are not read.
class GameTaskConverter {
public:
    static Engine::JsonValue Write(const GameTask& task);
    // A record that does not fit is a JsonError (an unknown kind: "Unsupported task type: ...").
    static std::shared_ptr<GameTask> Read(const Engine::JsonValue& record, Gameplay& gameplay);

    static Engine::JsonValue WriteList(const std::vector<std::shared_ptr<GameTask>>& tasks);
    // All or nothing: one task that cannot be read fails the whole list.
    static std::vector<std::shared_ptr<GameTask>> ReadList(const Engine::JsonValue& array, Gameplay& gameplay);

    // A category from its number, a digits text or its name.
    static TaskCategory ReadCategory(const Engine::JsonValue& value);
};

} // namespace Quelt
