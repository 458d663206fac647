#pragma once

#include "game/tasks/ITaskImplementation.hpp"
#include "game/tasks/TaskProgress.hpp"

namespace Quelt {

class Gameplay;

// A task that listens to nothing: it reads the progress record whenever it is asked, so it may be
// complete the moment it is offered. Forcing it holds only for this session: the flag is not saved.
class StateTaskImpl : public ITaskImplementation {
public:
    float Progress() const override { return forceCompleted ? 1.0f : StateProgress(); }
    bool Completed() const override { return forceCompleted || StateMet(); }
    void ForceComplete() override { forceCompleted = true; }

protected:
    explicit StateTaskImpl(Gameplay& gameplay) : gameplay(gameplay) {}

    // Whether the progress record meets the goal.
    virtual bool StateMet() const = 0;
    // 1 when met, else 0; kinds with a measurable distance say more.
    virtual float StateProgress() const { return TaskCompletedRatio(StateMet()); }

    Gameplay& gameplay;

private:
    bool forceCompleted = false;
};

} // namespace Quelt
