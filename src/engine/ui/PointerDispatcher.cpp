/*
 * Turns pointer input into notifications on scene objects. Press, Move and Release each update the
 * shared event data, cast a ray for the element under the pointer and refresh the hover chain,
 * while Scroll only casts the ray and sends the wheel turn. Press remembers which objects took the
 * press and which may be dragged; Move and Release act on those remembered objects, wherever the
 * pointer has gone since. Handlers receive the same event data by reference, so what they change
 * in it affects the steps that follow.
 */
#include "engine/ui/PointerDispatcher.hpp"

#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/InterfaceNode.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/InterfaceTree.hpp"
#include "engine/ui/PointerHandlers.hpp"

#include <algorithm>

namespace Engine {

namespace {

// The enabled components of an object that take a notification.
template <class Handler> std::vector<Handler*> HandlersOn(const SceneObject& object) {
    std::vector<Handler*> handlers;
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (!component.IsActiveAndEnabled()) {
            continue;
        }
        if (auto* handler = dynamic_cast<Handler*>(&component)) {
            handlers.push_back(handler);
        }
    }
    return handlers;
}

// The search includes the starting object itself; a null start gives null.
template <class Handler> SceneObject* FindHandler(SceneObject* from) {
    for (SceneObject* object = from; object != nullptr; object = object->GetParent()) {
        if (!HandlersOn<Handler>(*object).empty()) {
            return object;
        }
    }
    return nullptr;
}

// Runs the notification on every handler of the object; false when it has none.
template <class Handler, class Call> bool Execute(SceneObject* object, Call call) {
    if (object == nullptr) {
        return false;
    }
    // The list is complete before the first call, so a component added or disabled by one handler
    // does not change who is notified this time.
    const auto handlers = HandlersOn<Handler>(*object);
    for (Handler* handler : handlers) {
        call(*handler);
    }
    return !handlers.empty();
}

// Returns the object that took the notification, which lets Press remember it, or null when no
// ancestor takes it.
template <class Handler, class Call> SceneObject* ExecuteHierarchy(SceneObject* from, Call call) {
    SceneObject* target = FindHandler<Handler>(from);
    Execute<Handler>(target, call);
    return target;
}

struct RayState {
    Vector2 point;
    SceneObject* hit = nullptr;
};

// Walks the subtree in reverse painting order; true once something was hit.
bool RaycastObject(SceneObject& object, const Rect& parentRect, const Affine2& parentWorld, bool blocks,
                   RayState& ray) {
    // An inactive object hides its whole subtree from the ray.
    if (!object.IsActiveSelf()) {
        return false;
    }
    const InterfaceNode node = InterfaceNode::Of(object);
    const InterfaceRect* rect = node.rect;
    // An object without a rectangle passes its parent's on, so its children are placed as if it
    // were not there.
    const Rect local = rect ? rect->PlaceIn(parentRect) : parentRect;
    const Affine2 world = parentWorld * InterfaceRect::PlacementOf(object);
    const bool invertible = world.IsInvertible();
    // A transform that cannot be inverted, such as a zero scale, has no local point; the object
    // then counts as not hit.
    const Vector2 localPoint = invertible ? world.Inverse().Apply(ray.point) : Vector2{};
    const bool inside = invertible && local.Contains(localPoint);
    blocks = node.Blocks(blocks);
    // Only a mask cuts off its children here. Without one, a child reaching outside its parent's
    // rectangle can still be hit.
    if (node.mask != nullptr && !inside) {
        return false;
    }
    const std::size_t count = object.GetChildCount();
    // Later siblings are painted on top, so they are tried first; with three children the order is
    // 2, 1, 0.
    for (std::size_t i = count; i-- > 0;) {
        if (RaycastObject(object.GetChild(i), local, world, blocks, ray)) {
            return true;
        }
    }
    // Checked after the children, which paint above this object and have already worked out their
    // own blocking from the flag passed down.
    if (!blocks || !invertible || rect == nullptr) {
        return false;
    }
    for (const ComponentRole& role : *node.roles) {
        const Graphic* graphic = role.graphic;
        if (graphic != nullptr && graphic->IsEnabled() && graphic->IsRaycastTarget() &&
            graphic->HitsLocalPoint(localPoint, local)) {
            ray.hit = &object;
            return true;
        }
    }
    return false;
}

} // namespace

SceneObject* PointerDispatcher::Raycast(Scene& scene, Vector2 position) {
    const std::vector<Canvas*> canvases = InterfaceTree::RootCanvases(scene);
    RayState ray{position, nullptr};
    // Goes through the canvases from last to first, so the one on top gets the first chance and a
    // hit there ends the search.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        SceneObject& root = (*it)->GetSceneObject();
        // A root canvas has no parent rectangle; its own placement is the world.
        if (RaycastObject(root, Rect{}, InterfaceTree::ParentWorld(root), true, ray)) {
            return ray.hit;
        }
    }
    return nullptr;
}

// Compares the previous hover chain with the one from the hit up to the root and notifies only the
// difference. Moving from A to its sibling B sends an exit to A and an enter to B, while their
// shared parent hears nothing. A null hit gives an empty chain, so everything hovered is left.
void PointerDispatcher::UpdateHover(SceneObject* hit) {
    std::vector<SceneObject*> chain;
    for (SceneObject* object = hit; object != nullptr; object = object->GetParent()) {
        chain.push_back(object);
    }
    auto inChain = [&chain](SceneObject* object) {
        return std::find(chain.begin(), chain.end(), object) != chain.end();
    };
    // Leave what is no longer under the pointer, innermost first.
    std::vector<Ref<SceneObject>> still;
    for (Ref<SceneObject>& entry : hovered) {
        SceneObject* object = entry.Get();
        // The object was destroyed since the last update, so there is nobody to tell.
        if (object == nullptr) {
            continue;
        }
        if (inChain(object)) {
            still.push_back(entry);
        } else {
            Execute<IPointerExitHandler>(object, [this](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
    }
    // Enter what is new, outermost first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        SceneObject* object = *it;
        const bool known = std::any_of(still.begin(), still.end(),
                                       [object](const Ref<SceneObject>& entry) { return entry.Get() == object; });
        if (!known) {
            // Set only now, so exit handlers still see the previous element while enter handlers
            // see the new one.
            data.pointerEnter = Ref<SceneObject>(hit);
            Execute<IPointerEnterHandler>(object, [this](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        }
    }
    // Rebuilt from the chain to keep the innermost-first order that the next round of exits relies
    // on.
    hovered.clear();
    for (SceneObject* object : chain) {
        hovered.emplace_back(object);
    }
    data.pointerEnter = Ref<SceneObject>(hit);
}

void PointerDispatcher::Handle(Scene& scene, const PointerInput& input) {
    // The platform measures y downwards and the interface upwards: y = 0 from the platform becomes
    // the full reference height, the top edge.
    const Vector2 position{input.position.x, Canvas::ReferenceSize.y - input.position.y};
    switch (input.phase) {
    case PointerPhase::Down: {
        // The platform numbers the buttons 0 primary, 1 secondary, 2 middle.
        const PointerButton button = input.button == 1   ? PointerButton::Right
                                     : input.button == 2 ? PointerButton::Middle
                                                         : PointerButton::Left;
        Press(scene, position, button);
        break;
    }
    case PointerPhase::Move:
        Move(scene, position);
        break;
    case PointerPhase::Up:
        Release(scene, position);
        break;
    }
}

void PointerDispatcher::Handle(Scene& scene, const WheelInput& input) {
    Scroll(scene, {input.position.x, Canvas::ReferenceSize.y - input.position.y}, input.delta);
}

void PointerDispatcher::Scroll(Scene& scene, Vector2 position, Vector2 delta) {
    SceneObject* hit = Raycast(scene, position);
    data.scrollDelta = delta;
    ExecuteHierarchy<IScrollHandler>(hit, [this](IScrollHandler& h) { h.OnScroll(data); });
    // Cleared so that later notifications do not carry an old wheel turn.
    data.scrollDelta = {};
}

void PointerDispatcher::Press(Scene& scene, Vector2 position, PointerButton button) {
    // There is one pointer state, so a second press first ends the running one; its up and
    // end-of-drag notifications go out before the fields are overwritten.
    if (pressed) {
        Release(scene, position);
    }
    // The delta needs the old position, so it comes before the assignment.
    data.delta = position - data.position;
    data.position = position;
    data.pressPosition = position;
    data.button = button;
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    SceneObject* hit = Raycast(scene, position);
    data.pointerCurrentRaycast = Ref<SceneObject>(hit);
    UpdateHover(hit);
    pressed = true;

    SceneObject* press =
        ExecuteHierarchy<IPointerDownHandler>(hit, [this](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An element that takes clicks but not presses must still be remembered, or Release would have
    // nothing to click.
    if (press == nullptr) {
        press = FindHandler<IPointerClickHandler>(hit);
    }
    data.pointerPress = Ref<SceneObject>(press);
    data.rawPointerPress = Ref<SceneObject>(hit);
    // Looked up separately from the press, so a button inside a draggable container can take the
    // press while the container takes the drag.
    SceneObject* drag = FindHandler<IDragHandler>(hit);
    data.pointerDrag = Ref<SceneObject>(drag);
    // Runs after useDragThreshold was set back to true, so a handler that turns it off does so for
    // this press only.
    Execute<IInitializePotentialDragHandler>(
        drag, [this](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void PointerDispatcher::Move(Scene& scene, Vector2 position) {
    data.delta = position - data.position;
    data.position = position;
    SceneObject* hit = Raycast(scene, position);
    data.pointerCurrentRaycast = Ref<SceneObject>(hit);
    UpdateHover(hit);
    // Loops over a copy, so a handler that calls back into the dispatcher and changes the hover
    // list does not break the iteration.
    for (const Ref<SceneObject>& entry : std::vector<Ref<SceneObject>>(hovered)) {
        Execute<IPointerMoveHandler>(entry.Get(), [this](IPointerMoveHandler& h) { h.OnPointerMove(data); });
    }
    SceneObject* drag = data.pointerDrag.Get();
    if (!pressed || drag == nullptr) {
        return;
    }
    if (!data.dragging) {
        // Measured from the press, not the last move, so slow movement adds up. With the default
        // threshold of 10, a shift of (6, 8) is exactly 10 and starts the drag; (5, 5) is about
        // 7.1 and does not.
        const float distance = (position - data.pressPosition).Length();
        if (data.useDragThreshold && distance < dragThreshold) {
            return;
        }
        data.dragging = true;
        Execute<IDragHandler>(drag, [this](IDragHandler& h) { h.OnBeginDrag(data); });
        // The drag takes over the press: what was pressed is released and will not be clicked.
        SceneObject* press = data.pointerPress.Get();
        // When the same object takes both press and drag, it keeps the press and gets its
        // OnPointerUp at the release.
        if (press != nullptr && press != drag) {
            Execute<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress.Reset();
        }
    }
    // Read again because the handlers above may have changed or destroyed the target. The move
    // that begins a drag also delivers its first OnDrag.
    if (SceneObject* dragged = data.pointerDrag.Get()) {
        Execute<IDragHandler>(dragged, [this](IDragHandler& h) { h.OnDrag(data); });
    }
}

void PointerDispatcher::Release(Scene& scene, Vector2 position) {
    // A release without a press, for example after Press has already ended it, counts as a plain
    // move.
    if (!pressed) {
        Move(scene, position);
        return;
    }
    data.delta = position - data.position;
    data.position = position;
    SceneObject* hit = Raycast(scene, position);
    data.pointerCurrentRaycast = Ref<SceneObject>(hit);
    pressed = false;

    SceneObject* press = data.pointerPress.Get();
    Execute<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // A click needs the nearest click handler under the release point to be the remembered object.
    // Releasing beside a button therefore sends it OnPointerUp but no click.
    SceneObject* clickTarget = FindHandler<IPointerClickHandler>(hit);
    if (press != nullptr && press == clickTarget && data.eligibleForClick) {
        ++data.clickCount;
        Execute<IPointerClickHandler>(press, [this](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) {
        Execute<IDragHandler>(data.pointerDrag.Get(), [this](IDragHandler& h) { h.OnEndDrag(data); });
    }
    // Cleared only after the up, click and end-of-drag calls, whose handlers can still read these
    // fields; the hover handlers below then see no press.
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
    UpdateHover(hit);
}

} // namespace Engine
