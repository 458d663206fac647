/*
 * Builds task templates and makes tasks from them; the constructor rejects an empty factory, so
 * CreateTask calls the stored one without checking it.
 */
#include "game/tasks/GameTaskDefinition.hpp"

#include <stdexcept>

namespace Quelt {

GameTaskDefinition::GameTaskDefinition(std::string id, std::int32_t lifeGamesReward, std::string description,
                                       TaskCategory category, ImplementationFactory getTaskImplementation)
    : ID(std::move(id)), LifeGamesReward(lifeGamesReward), Description(std::move(description)), Category(category),
      getTaskImplementation(std::move(getTaskImplementation)) {
    // Tests the member, because the parameter of the same name has already been moved from.
    if (!this->getTaskImplementation) {
        throw std::invalid_argument("A task definition needs its implementation factory");
    }
}

std::shared_ptr<GameTask> GameTaskDefinition::CreateTask() const {
    return std::make_shared<GameTask>(ID, LifeGamesReward, Description, Category, getTaskImplementation());
}

} // namespace Quelt
