/*
 * Builds a task and ensures that it has a rule to forward to.
 */
#include "game/tasks/GameTask.hpp"

#include <stdexcept>

namespace Quelt {

GameTask::GameTask(std::string id, std::int32_t lifeGamesReward, std::string description, TaskCategory category,
                   std::unique_ptr<ITaskImplementation> taskImplementation)
    : id(std::move(id)), lifeGamesReward(lifeGamesReward), description(std::move(description)), category(category),
      taskImplementation(std::move(taskImplementation)) {
    // Needs this->: the parameter of the same name has been moved from and is empty here.
    if (!this->taskImplementation) {
        throw std::invalid_argument("A task needs its task implementation");
    }
}

} // namespace Quelt
