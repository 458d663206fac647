#pragma once

#include "engine/events/Event.hpp"

#include <utility>

namespace Quelt {

// One task's subscription to an event of the rules object. It ends when the task stops listening
// or is destroyed, so a task dropped from the offer leaves no handler behind. The event must
// outlive the listener: the rules object owns the progress record that holds the tasks.
template <class... Args> class TaskEventListener {
public:
    TaskEventListener() = default;
    TaskEventListener(const TaskEventListener&) = delete;
    TaskEventListener& operator=(const TaskEventListener&) = delete;
    ~TaskEventListener() { Stop(); }

    template <class Handler> void Listen(Engine::Event<Args...>& source, Handler&& handler) {
        Stop();
        event = &source;
        id = source.Subscribe(std::forward<Handler>(handler));
    }

    void Stop() {
        if (event != nullptr) {
            event->Unsubscribe(id);
            event = nullptr;
        }
    }

    bool Listening() const { return event != nullptr; }

private:
    Engine::Event<Args...>* event = nullptr;
    Engine::SubscriptionId id = 0;
};

} // namespace Quelt
