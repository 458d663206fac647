#pragma once

#include "engine/events/Event.hpp"
#include "engine/platform/InputEvents.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/PointerDispatcher.hpp"

#include <vector>

namespace Engine {

class PlatformEvents;
class SceneObject;
class Runtime;

// Runs the interface in a runtime's frame: the pointer and typed input in the input stage, the layout of
// every canvas in the layout stage, and the draw list in the drawing stage. Typed digits, backspace and
// enter go to the open on-screen keyboard, whose number pad it shows over the interface.
class InterfaceSystem {
public:
    explicit InterfaceSystem(Runtime& runtime);
    ~InterfaceSystem();
    InterfaceSystem(const InterfaceSystem&) = delete;
    InterfaceSystem& operator=(const InterfaceSystem&) = delete;

    // Takes the window's pointer, text and key events from now on, and its size changes for Screen (the
    // window code sets the first size itself).
    void Connect(PlatformEvents& events);

    // Input handled in the next frame's input stage (what the window delivers; tests queue their own).
    void QueuePointer(const PointerInput& input) { pointerQueue.push_back(input); }
    void QueueWheel(const WheelInput& input) { wheelQueue.push_back(input); }
    void QueueText(std::string text) { textQueue.push_back(std::move(text)); }
    void QueueKey(Key key) { keyQueue.push_back(key); }

    PointerDispatcher& GetDispatcher() { return dispatcher; }
    // Presses and releases at the centre of an object's rectangle at once, as a tap there would (what a
    // test driver's click by path does). False when the object has no rectangle.
    bool TapObject(const SceneObject& object);
    // The draw list of the last frame.
    const DrawList& GetDrawList() const { return drawList; }

    // The three stages, as the frame runs them.
    void ProcessInput();
    void UpdateLayout();
    void BuildDrawList();

    // The system of the current runtime, or null.
    static InterfaceSystem* Current();

private:
    Runtime& runtime;
    PointerDispatcher dispatcher;
    DrawList drawList;
    std::vector<PointerInput> pointerQueue;
    std::vector<WheelInput> wheelQueue;
    std::vector<std::string> textQueue;
    std::vector<Key> keyQueue;
    SubscriptionId inputHook = 0;
    SubscriptionId layoutHook = 0;
    SubscriptionId drawHook = 0;
    PlatformEvents* platform = nullptr;
    SubscriptionId pointerSubscription = 0;
    SubscriptionId wheelSubscription = 0;
    SubscriptionId textSubscription = 0;
    SubscriptionId keySubscription = 0;
    SubscriptionId resizeSubscription = 0;
    InterfaceSystem* previous = nullptr;
};

} // namespace Engine
