#pragma once

#include "engine/events/Event.hpp"
#include "engine/platform/PlatformEvents.hpp"

namespace Engine {

class Runtime;

// Passes the platform's application notifications to the components of a runtime's scene: minimised and
// restored as pause true / false, focus lost and gained, and quit. Stops when destroyed.
class ApplicationForwarder {
public:
    ApplicationForwarder(PlatformEvents& events, Runtime& runtime);
    ~ApplicationForwarder();
    ApplicationForwarder(const ApplicationForwarder&) = delete;
    ApplicationForwarder& operator=(const ApplicationForwarder&) = delete;

    static void Forward(AppNotification notification, Runtime& runtime);

private:
    PlatformEvents& events;
    SubscriptionId subscription;
};

} // namespace Engine
