/*
 * Gathers window input in queues and works through it when the runtime's frame calls back. The
 * constructor hooks the three stages, and Connect adds the platform events that fill the queues.
 * ProcessInput drains them into the dispatcher and the open keyboard, while layout and drawing are
 * handed on to Canvas and InterfaceDrawer. The callbacks capture this, so the destructor has to
 * take back each subscription.
 */
#include "engine/ui/InterfaceSystem.hpp"

#include "engine/platform/PlatformEvents.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/InterfaceDrawer.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/NumberPadView.hpp"
#include "engine/ui/OnScreenKeyboard.hpp"
#include "engine/ui/Screen.hpp"

namespace Engine {

namespace {
InterfaceSystem* current = nullptr;
}

// The member previous takes the old value of current before the body replaces it. Systems are
// expected to nest: the one created last is destroyed first and hands current back.
InterfaceSystem::InterfaceSystem(Runtime& owner) : runtime(owner), previous(current) {
    inputHook = runtime.OnInput.Subscribe([this] { ProcessInput(); });
    layoutHook = runtime.OnLayout.Subscribe([this] { UpdateLayout(); });
    drawHook = runtime.OnDraw.Subscribe([this] { BuildDrawList(); });
    current = this;
}

InterfaceSystem::~InterfaceSystem() {
    runtime.OnInput.Unsubscribe(inputHook);
    runtime.OnLayout.Unsubscribe(layoutHook);
    runtime.OnDraw.Unsubscribe(drawHook);
    // Without a call to Connect there is no platform and nothing to unsubscribe. A connected
    // platform must outlive this system.
    if (platform != nullptr) {
        platform->Pointer.Unsubscribe(pointerSubscription);
        platform->Wheel.Unsubscribe(wheelSubscription);
        platform->Text.Unsubscribe(textSubscription);
        platform->KeyPressed.Unsubscribe(keySubscription);
        platform->Resized.Unsubscribe(resizeSubscription);
    }
    if (current == this) {
        current = previous;
    }
}

InterfaceSystem* InterfaceSystem::Current() {
    return current;
}

void InterfaceSystem::Connect(PlatformEvents& events) {
    platform = &events;
    pointerSubscription = events.Pointer.Subscribe([this](const PointerInput& input) { QueuePointer(input); });
    wheelSubscription = events.Wheel.Subscribe([this](const WheelInput& input) { QueueWheel(input); });
    textSubscription = events.Text.Subscribe([this](const TextInput& input) { QueueText(input.text); });
    keySubscription = events.KeyPressed.Subscribe([this](Key key) { QueueKey(key); });
    // A resize is not queued: Screen has the new size at once.
    resizeSubscription = events.Resized.Subscribe([](Vector2 pixels) { Screen::SetSize(pixels); });
}

bool InterfaceSystem::TapObject(const SceneObject& object) {
    const auto* rect = InterfaceRect::Of(object);
    if (rect == nullptr) {
        return false;
    }
    const Vector2 centre = rect->LocalToWorld().Apply(rect->GetRect().Center());
    dispatcher.Press(runtime.GetScene(), centre);
    dispatcher.Release(runtime.GetScene(), centre);
    return true;
}

void InterfaceSystem::ProcessInput() {
    Scene& scene = runtime.GetScene();
    // Moving the queue into a local lets a handler queue more input without upsetting this loop;
    // that input waits for the next call. The clear makes the moved-from vector surely empty.
    const std::vector<PointerInput> pointers = std::move(pointerQueue);
    pointerQueue.clear();
    for (const PointerInput& input : pointers) {
        dispatcher.Handle(scene, input);
    }
    const std::vector<WheelInput> wheels = std::move(wheelQueue);
    wheelQueue.clear();
    for (const WheelInput& input : wheels) {
        dispatcher.Handle(scene, input);
    }
    const std::vector<std::string> texts = std::move(textQueue);
    textQueue.clear();
    // Text and keys are taken even when no keyboard is open, so old typing can't reach one opened
    // later.
    const std::vector<Key> keys = std::move(keyQueue);
    keyQueue.clear();
    if (auto keyboard = OnScreenKeyboard::Current()) {
        // Text goes in ahead of keys, so a digit and Enter from the same frame are typed first,
        // then confirmed.
        for (const std::string& text : texts) {
            keyboard->Type(text);
        }
        for (const Key key : keys) {
            if (key == Key::Backspace) {
                keyboard->Backspace();
            } else if (key == Key::Enter) {
                keyboard->Confirm();
            } else if (key == Key::Escape) {
                keyboard->Cancel();
            }
        }
    }
    NumberPadView::Sync(scene);
}

void InterfaceSystem::UpdateLayout() {
    Canvas::ForceUpdateCanvases(runtime.GetScene());
}

void InterfaceSystem::BuildDrawList() {
    drawList.Clear();
    InterfaceDrawer::Build(runtime.GetScene(), drawList);
}

} // namespace Engine
