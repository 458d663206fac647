#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Identifies one subscription to an event; 0 is never handed out.
using SubscriptionId = std::uint64_t;

// A multicast event. Handlers run in subscription order. Subscribing or
// unsubscribing while the event is being raised is safe and does not change the
// raise already running: it walks the handler list as it was when it began.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Copying an event would duplicate listeners that subscribed to one object; an event is never copied.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    SubscriptionId Subscribe(Handler handler) {
        auto next = std::make_shared<List>(*list);
        const SubscriptionId id = ++lastId;
        next->push_back({id, std::make_shared<const Handler>(std::move(handler))});
        list = std::move(next);
        return id;
    }

    // Removes the subscription; an unknown or already removed id is ignored.
    void Unsubscribe(SubscriptionId id) {
        auto next = std::make_shared<List>();
        next->reserve(list->size());
        for (const Entry& entry : *list) {
            if (entry.id != id) {
                next->push_back(entry);
            }
        }
        list = std::move(next);
    }

    void Raise(Args... args) const {
        // Holding the list keeps it alive even if a handler changes the subscriptions.
        const std::shared_ptr<const List> running = list;
        for (const Entry& entry : *running) {
            (*entry.handler)(args...);
        }
    }

    void Clear() { list = std::make_shared<const List>(); }
    std::size_t Count() const { return list->size(); }
    bool Empty() const { return list->empty(); }

private:
    struct Entry {
        SubscriptionId id;
        std::shared_ptr<const Handler> handler;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<const List> list = std::make_shared<const List>();
    SubscriptionId lastId = 0;
};

} // namespace Engine
