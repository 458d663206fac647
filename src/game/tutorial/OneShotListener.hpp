#pragma once

#include "engine/events/Event.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/Button.hpp"

#include <functional>
#include <memory>

namespace Quelt::Tutorial {

// Waits for the first raise of an event, unsubscribes itself and runs an action. The handler it
// subscribes holds the listener, so nothing else needs to: once it is unsubscribed (or the event
// is gone) the listener goes too. Create gives a weak handle for callers that may want to stop it.
class OneShotListener : public std::enable_shared_from_this<OneShotListener> {
public:
    using Action = std::function<void()>;

    OneShotListener() = default;
    OneShotListener(Action subscribe, Action unsubscribe, Action actionToPerform);

    void Set(Action newSubscribe, Action newUnsubscribe, Action newActionToPerform);
    // Unsubscribes, then runs the action; only the first call does anything.
    void UnsubscribeAndPerformAction();
    // Unsubscribes without running the action.
    void Cancel();
    bool IsDone() const { return done; }

    // Any callback type: subscribe hands over a handler made by createDelegate from a plain
    // action and gives the subscription's id, unsubscribe takes that id back.
    template <class Handler>
    static std::weak_ptr<OneShotListener> Create(std::function<Engine::SubscriptionId(Handler)> subscribe,
                                                 std::function<void(Engine::SubscriptionId)> unsubscribe,
                                                 std::function<Handler(Action)> createDelegate, Action actionToPerform);
    // An event of any arguments; the arguments are ignored.
    template <class... Args>
    static std::weak_ptr<OneShotListener> Create(Engine::Event<Args...>& event, Action actionToPerform);
    // A button's click, beside its own listeners (which were added earlier and run first).
    static std::weak_ptr<OneShotListener> Create(Engine::Button& button, Action actionToPerform);

private:
    Action subscribe;
    Action unsubscribe;
    Action actionToPerform;
    bool done = false;
};

template <class Handler>
std::weak_ptr<OneShotListener> OneShotListener::Create(std::function<Engine::SubscriptionId(Handler)> subscribe,
                                                       std::function<void(Engine::SubscriptionId)> unsubscribe,
                                                       std::function<Handler(Action)> createDelegate,
                                                       Action actionToPerform) {
    auto listener = std::make_shared<OneShotListener>();
    std::weak_ptr<OneShotListener> weak = listener;
    auto id = std::make_shared<Engine::SubscriptionId>(0);
    // The handler owns the listener; the listener's own actions hold it weakly, so there is no cycle.
    listener->Set(
        [subscribe, createDelegate, weak, id] {
            if (auto owner = weak.lock()) {
                *id = subscribe(createDelegate([owner] { owner->UnsubscribeAndPerformAction(); }));
            }
        },
        [unsubscribe, id] { unsubscribe(*id); }, std::move(actionToPerform));
    // Subscribing hands the only owning handle to the event.
    listener->subscribe();
    return weak;
}

template <class... Args>
std::weak_ptr<OneShotListener> OneShotListener::Create(Engine::Event<Args...>& event, Action actionToPerform) {
    using Handler = typename Engine::Event<Args...>::Handler;
    return Create<Handler>([&event](Handler handler) { return event.Subscribe(std::move(handler)); },
                           [&event](Engine::SubscriptionId id) { event.Unsubscribe(id); },
                           [](Action action) -> Handler { return [action](Args...) { action(); }; },
                           std::move(actionToPerform));
}

} // namespace Quelt::Tutorial
