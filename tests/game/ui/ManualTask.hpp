/*
 * Gives tests a task whose progress stays where it was set until it is forced to full, and a
 * definition whose factory makes such tasks.
 */
#pragma once

// Tasks whose progress the test decides: a template's tasks start at a given progress and
// complete through GameTask::ForceComplete.

#include "game/tasks/GameTaskDefinition.hpp"
#include "game/tasks/ITaskImplementation.hpp"

#include <memory>
#include <string>

namespace Quelt::Testing {

class ManualTask : public ITaskImplementation {
public:
    explicit ManualTask(float startProgress) : progress(startProgress) {}

    std::string Type() const override { return "manual"; }
    float Progress() const override { return progress; }
    // Derived from the progress, so a task started at 1 is complete from the beginning and one at
    // 0.99 is not.
    bool Completed() const override { return progress >= 1.0f; }
    void ForceComplete() override { progress = 1.0f; }

private:
    float progress;
};

inline std::shared_ptr<const GameTaskDefinition> ManualDefinition(const std::string& id, TaskCategory category,
                                                                  int reward, const std::string& description,
                                                                  float startProgress = 0.0f) {
    // The factory copies the start value, and each call makes a new task, so tasks of one
    // definition do not share progress.
    return std::make_shared<const GameTaskDefinition>(
        id, reward, description, category, [startProgress] { return std::make_unique<ManualTask>(startProgress); });
}

} // namespace Quelt::Testing
