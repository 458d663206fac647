/*
 * Connects the platform's application event to a runtime for as long as the forwarder lives: the
 * constructor subscribes, the destructor unsubscribes, and Forward turns each notification into
 * one call on the runtime.
 */
#include "engine/platform/ApplicationForwarder.hpp"

#include "engine/scene/Runtime.hpp"

namespace Engine {

// The handler holds runtime by reference and the destructor still uses platformEvents, so both
// must outlive this object.
ApplicationForwarder::ApplicationForwarder(PlatformEvents& platformEvents, Runtime& runtime)
    : events(platformEvents), subscription(events.Application.Subscribe(
                                  [&runtime](AppNotification notification) { Forward(notification, runtime); })) {}

ApplicationForwarder::~ApplicationForwarder() {
    events.Application.Unsubscribe(subscription);
}

void ApplicationForwarder::Forward(AppNotification notification, Runtime& runtime) {
    switch (notification) {
    case AppNotification::Pause:
        runtime.SendApplicationPause(true);
        return;
    case AppNotification::Resume:
        runtime.SendApplicationPause(false);
        return;
    case AppNotification::FocusLost:
        runtime.SendApplicationFocus(false);
        return;
    case AppNotification::FocusGained:
        runtime.SendApplicationFocus(true);
        return;
    case AppNotification::Quit:
        runtime.SendApplicationQuit();
        return;
    }
}

} // namespace Engine
