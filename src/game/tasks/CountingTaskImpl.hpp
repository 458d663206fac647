#pragma once

#include "engine/events/Event.hpp"
#include "game/tasks/ITaskImplementation.hpp"
#include "game/tasks/TaskEventListener.hpp"
#include "game/tasks/TaskProgress.hpp"

#include <limits>

namespace Quelt {

// A task that counts occurrences of one event of the rules object from the moment it is made (or
// restored) until it reaches its target, then stops listening. Each kind says how much one event
// adds (nothing for an event about another item).
template <class... Args> class CountingTaskImpl : public ITaskImplementation {
public:
    float Progress() const override { return TaskProgressRatio(current, required); }
    bool Completed() const override { return current >= required; }
    void ForceComplete() override {
        current = required;
        listener.Stop();
    }

    int RequiredCount() const { return required; }
    int CurrentCount() const { return current; }
    bool Listening() const { return listener.Listening(); }

protected:
    CountingTaskImpl(Engine::Event<Args...>& event, int required, int current) : required(required), current(current) {
        if (!Completed()) {
            listener.Listen(event, [this](Args... args) { Count(args...); });
        }
    }

    // What one event adds to the count.
    virtual int AmountOf(Args... args) const = 0;

private:
    void Count(Args... args) {
        const int amount = AmountOf(args...);
        // Counts saturate instead of overflowing.
        if (amount > 0) {
            current =
                current > std::numeric_limits<int>::max() - amount ? std::numeric_limits<int>::max() : current + amount;
        }
        if (Completed()) {
            listener.Stop();
        }
    }

    int required;
    int current;
    TaskEventListener<Args...> listener;
};

} // namespace Quelt
