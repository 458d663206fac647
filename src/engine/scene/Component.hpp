#pragma once

#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineHandle.hpp"
#include "engine/scene/Object.hpp"

#include <cstddef>
#include <memory>
#include <string>

namespace Engine {

class CloneMap;
class Scene;
class SceneObject;

// A behaviour attached to a scene object, which owns it. Derive from it and override the
// notifications you need. The orderings the game relies on:
// - OnCreate runs once, when the component's object is first effectively active (at once when
//   a component is added to an active object; for objects built by a scene builder or a clone,
//   after the whole build, so every field is set). OnEnable follows whenever the component
//   becomes active and enabled, OnDisable when that ends.
// - OnBeforeFirstFrame runs once, at the start of a later frame, only while the object is
//   effectively active and the component enabled; every OnCreate of a loading scene runs first.
// - OnFrame runs every frame after that; routines resume after it, then tweens update, then
//   OnAfterFrame runs.
// - OnParentChanged and OnChildrenChanged tell created components of changes to the tree.
// - OnDestroy runs when a destruction takes effect (end of frame), after OnDisable, for
//   components whose OnCreate ran.
//
// Cloning: a component whose type can be copied is cloned with its copy constructor, so every
// field is copied (wrap run-time-only members, such as running tweens, in RuntimeField). Override RemapReferences to
// re-point Ref members at the copy; override Clone for a type that cannot be copied.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;
    Component& operator=(const Component&) = delete;

    SceneObject& GetSceneObject() const { return *owner; }
    Scene& GetScene() const;
    const std::string& GetName() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, and its object effectively active.
    bool IsActiveAndEnabled() const;

    // Starts a routine owned by this component. It runs at once up to its first wait and then
    // resumes on later frames. Routines stop when this component's object becomes inactive or
    // is destroyed. Starting on an inactive object logs an error and gives an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    // Stops one of this component's routines; a handle of another component's routine (one
    // copied into a clone, say) is ignored.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Removes this component from its object at the end of the frame.
    void Destroy();

    // A copy of the authored fields, or nullptr (with a logged error) for a type that cannot be
    // copied. The copy belongs to no object yet.
    virtual std::unique_ptr<Component> Clone() const;
    // Re-points references to objects of a cloned subtree at their copies.
    virtual void RemapReferences(const CloneMap& map);

    // The object's parent changed (not while the object is being destroyed).
    virtual void OnParentChanged() {}
    // A child of the object was added, removed or moved in the child order.
    virtual void OnChildrenChanged() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    // Copies the authored base state only (the enabled flag); the copy starts a life of its own.
    Component(const Component& other);

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnBeforeFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Scene;
    friend class RoutineScheduler;
    friend class ComponentNotifications;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    SceneObject* owner = nullptr;
    Cloner cloner = nullptr;
    bool enabled = true;
    // Run-time lifecycle state, never copied.
    bool created = false;
    bool started = false;
    bool enableNotified = false;
    bool queuedForStart = false;
    bool destroyRequested = false;
    // Its destruction is under way or done: no further notifications.
    bool destroyed = false;
    std::ptrdiff_t frameSlot = -1;
    int routineCount = 0;
};

} // namespace Engine
