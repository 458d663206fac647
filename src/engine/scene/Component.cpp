/*
 * Links a component to its owner object's scene: enabling, destruction and routines are passed on
 * to the Scene or to the runtime's RoutineScheduler. Most methods reach these through the owner
 * and need it set; SetEnabled, IsActiveAndEnabled and Destroy also cope without one.
 */
#include "engine/scene/Component.hpp"

#include "engine/log/Log.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneObject.hpp"

#include <typeinfo>

namespace Engine {

// The owner and the routine count are not copied, so a copy starts without the original's
// routines.
Component::Component(const Component& other) : Object(other), cloner(other.cloner), enabled(other.enabled) {}

Component::~Component() = default;

Scene& Component::GetScene() const {
    return owner->GetScene();
}

const std::string& Component::GetName() const {
    return owner->GetName();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && owner != nullptr && owner->IsActiveInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    // Stored before the scene is told, so IsActiveAndEnabled() already gives the new answer during
    // those calls.
    enabled = value;
    if (owner == nullptr || destroyRequested) {
        return;
    }
    Scene& scene = owner->GetScene();
    if (value) {
        // On an inactive or not yet created component, enabling only records the flag.
        if (owner->IsActiveInHierarchy() && created) {
            scene.ActivateComponent(*this);
        }
    } else {
        scene.DeactivateComponent(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The scheduler refuses an inactive owner object but does not look at the enabled flag.
    return owner->GetScene().GetRuntime().GetRoutines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    owner->GetScene().GetRuntime().GetRoutines().Stop(handle, *this);
}

void Component::StopAllRoutines() {
    // The scheduler keeps this count, so a component without routines skips the search through the
    // list.
    if (routineCount > 0) {
        owner->GetScene().GetRuntime().GetRoutines().StopAllOf(*this);
    }
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return owner->GetScene().GetRuntime().GetRoutines().IsRunning(handle, *this);
}

void Component::Destroy() {
    if (owner != nullptr) {
        owner->GetScene().RequestDestroy(*this);
    }
}

std::unique_ptr<Component> Component::Clone() const {
    // The copy constructor carries the cloner along, so a clone can itself be cloned.
    if (cloner == nullptr) {
        Log::Error(std::string("Component cannot be cloned: ") + typeid(*this).name(), GetName());
        return nullptr;
    }
    return cloner(*this);
}

void Component::RemapReferences(const CloneMap& /*map*/) {}

} // namespace Engine
