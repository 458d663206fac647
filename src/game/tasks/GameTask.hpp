#pragma once

#include "game/tasks/ITaskImplementation.hpp"
#include "game/tasks/TaskCategory.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace Quelt {

// One offered task: the template's texts and reward, the claim flag, and the task's own rule.
class GameTask {
public:
    // A task without a rule is refused with std::invalid_argument.
    GameTask(std::string id, std::int32_t lifeGamesReward, std::string description, TaskCategory category,
             std::unique_ptr<ITaskImplementation> taskImplementation);
    GameTask(const GameTask&) = delete;
    GameTask& operator=(const GameTask&) = delete;

    const std::string& ID() const { return id; }
    std::int32_t LifeGamesReward() const { return lifeGamesReward; }
    const std::string& Description() const { return description; }
    TaskCategory Category() const { return category; }

    bool Claimed = false;

    float Progress() const { return taskImplementation->Progress(); }
    bool Completed() const { return taskImplementation->Completed(); }

    void Claim() { Claimed = true; }
    void ForceComplete() { taskImplementation->ForceComplete(); }

    const ITaskImplementation& TaskImplementation() const { return *taskImplementation; }

private:
    std::string id;
    std::int32_t lifeGamesReward;
    std::string description;
    TaskCategory category;
    std::unique_ptr<ITaskImplementation> taskImplementation;
};

} // namespace Quelt
