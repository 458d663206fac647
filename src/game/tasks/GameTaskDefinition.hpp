#pragma once

#include "game/tasks/GameTask.hpp"
#include "game/tasks/ITaskImplementation.hpp"
#include "game/tasks/TaskCategory.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Quelt {

// The template of one task row: every task made from it gets a new rule from the factory, so two
// offers of one template never share progress.
class GameTaskDefinition {
public:
    using ImplementationFactory = std::function<std::unique_ptr<ITaskImplementation>()>;

    GameTaskDefinition(std::string id, std::int32_t lifeGamesReward, std::string description, TaskCategory category,
                       ImplementationFactory getTaskImplementation);

    // The row's type word: every template of one kind has the same ID.
    std::string ID;
    std::int32_t LifeGamesReward = 0;
    std::string Description;
    TaskCategory Category = TaskCategory::Easy;

    std::shared_ptr<GameTask> CreateTask() const;

private:
    ImplementationFactory getTaskImplementation;
};

} // namespace Quelt
