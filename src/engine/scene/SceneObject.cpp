/*
 * Keeps a scene node's activity flags, sibling order, placement and components consistent. Changes
 * to the tree go through the Scene, which moves the owning pointers between lists and sends the
 * notifications. Methods that can change activity remember the old activeInHierarchy, update the
 * tree and report only a real change. Placement is stored relative to the parent and world values
 * are computed through the ancestors on demand, so nothing needs refreshing when an ancestor
 * moves.
 */
#include "engine/scene/SceneObject.hpp"

#include "engine/log/Log.hpp"
#include "engine/scene/Scene.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {
constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180.0f;

Vector3 Rotate(Vector3 point, float degrees) {
    const float radians = degrees * DegreesToRadians;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine, point.z};
}

// A zero scale flattens its axis and the original coordinate is lost, so InverseTransformPoint
// gives 0 there instead of dividing by zero.
float SafeInverse(float value) {
    return value == 0.0f ? 0.0f : 1.0f / value;
}
} // namespace

SceneObject::SceneObject(Scene& owningScene, std::string objectName)
    : scene(&owningScene), name(std::move(objectName)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool value) {
    if (activeSelf == value) {
        return;
    }
    activeSelf = value;
    // Read before the refresh overwrites it. Under an inactive parent it is false before and
    // after, so only activeSelf changes and the Scene is told nothing.
    const bool wasActive = activeInHierarchy;
    RefreshActiveInHierarchy();
    if (activeInHierarchy && !wasActive) {
        scene->OnObjectActivated(*this);
    } else if (!activeInHierarchy && wasActive) {
        scene->OnObjectDeactivated(*this);
    }
}

void SceneObject::RefreshActiveInHierarchy() {
    // Reads the parent's stored flag, so a node must be settled before its children are refreshed.
    activeInHierarchy = activeSelf && (parent == nullptr || parent->activeInHierarchy);
    for (const auto& child : children) {
        child->RefreshActiveInHierarchy();
    }
}

void SceneObject::SetLayer(int value) {
    // The range also keeps the shift in IsInLayerMask within the 32 bits of the mask.
    if (value < 0 || value >= LayerCount) {
        Log::Error("Layer must be between 0 and 31: " + std::to_string(value), name);
        return;
    }
    layer = value;
}

void SceneObject::SetLayerRecursively(int value) {
    // Checked once before the walk, so a bad value changes no object at all. The walk includes
    // inactive objects.
    if (value < 0 || value >= LayerCount) {
        Log::Error("Layer must be between 0 and 31: " + std::to_string(value), name);
        return;
    }
    Visit([value](SceneObject& object) {
        object.layer = value;
        return true;
    });
}

std::vector<SceneObject*> SceneObject::GetChildren() const {
    std::vector<SceneObject*> list;
    list.reserve(children.size());
    for (const auto& child : children) {
        list.push_back(child.get());
    }
    return list;
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    return scene->CreateObject(std::move(childName), this);
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    // Starts at the parent, so an object is not its own descendant; SetParent has to test that
    // case separately.
    for (const SceneObject* object = parent; object != nullptr; object = object->parent) {
        if (object == &ancestor) {
            return true;
        }
    }
    return false;
}

void SceneObject::SetParent(SceneObject* newParent) {
    // Such a move would close a loop of ownership, and walks up the parents would never end.
    if (newParent == this || (newParent != nullptr && newParent->IsDescendantOf(*this))) {
        Log::Error("An object cannot be moved under itself or a descendant", name);
        return;
    }
    if (newParent != nullptr && &newParent->GetScene() != scene) {
        Log::Error("An object cannot be moved into another scene", name);
        return;
    }
    const bool wasActive = activeInHierarchy;
    SceneObject* formerParent = parent;
    // Until the object is adopted, this local pointer is its only owner.
    auto self = scene->DetachObject(*this);
    scene->AdoptObject(std::move(self), newParent);
    // Notifications only once the tree is whole again.
    scene->NotifyChildrenChanged(formerParent);
    // Under the same parent the object only moves to the last place, so one notification about the
    // children is enough.
    if (newParent != formerParent) {
        scene->NotifyChildrenChanged(newParent);
        scene->NotifyParentChanged(*this);
    }
    if (activeInHierarchy && !wasActive) {
        scene->OnObjectActivated(*this);
    } else if (!activeInHierarchy && wasActive) {
        scene->OnObjectDeactivated(*this);
    }
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return scene->ListOf(parent);
}

std::size_t SceneObject::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = Siblings();
    const auto current = siblings.begin() + static_cast<std::ptrdiff_t>(GetSiblingIndex());
    std::unique_ptr<SceneObject> self = std::move(*current);
    siblings.erase(current);
    // The limit is the size after removal: with three siblings, index 3 becomes 2, the end of the
    // remaining two. SetAsLastSibling relies on this.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    scene->NotifyChildrenChanged(parent);
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(Siblings().size());
}

void SceneObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* object = this;
    while (!path.empty() && object != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const SceneObject* next = nullptr;
        // The first child with the name wins and there is no backtracking: if two children are
        // called Panel, only the first is searched for the rest of the path.
        for (const auto& child : object->children) {
            if (child->name == part) {
                next = child.get();
                break;
            }
        }
        object = next;
    }
    return const_cast<SceneObject*>(object);
}

std::string SceneObject::GetPath() const {
    return parent == nullptr ? name : parent->GetPath() + "/" + name;
}

Vector3 SceneObject::TransformPoint(Vector3 localPoint) const {
    // Scale, then rotation, then translation: (1, 0) with scale 2, rotation 90 and position (5, 0)
    // becomes (2, 0), (0, 2) and finally (5, 2).
    Vector3 point = Rotate(Vector3::Scale(localPoint, localScale), localRotation) + localPosition;
    return parent == nullptr ? point : parent->TransformPoint(point);
}

Vector3 SceneObject::InverseTransformPoint(Vector3 worldPoint) const {
    // Undoes TransformPoint in the opposite order, outermost ancestor first: (5, 2) from the
    // example there goes back through (0, 2) and (2, 0) to (1, 0).
    const Vector3 inParent = parent == nullptr ? worldPoint : parent->InverseTransformPoint(worldPoint);
    const Vector3 unrotated = Rotate(inParent - localPosition, -localRotation);
    return {unrotated.x * SafeInverse(localScale.x), unrotated.y * SafeInverse(localScale.y),
            unrotated.z * SafeInverse(localScale.z)};
}

Vector3 SceneObject::GetPosition() const {
    return parent == nullptr ? localPosition : parent->TransformPoint(localPosition);
}

void SceneObject::SetPosition(Vector3 worldPosition) {
    localPosition = parent == nullptr ? worldPosition : parent->InverseTransformPoint(worldPosition);
}

Vector3 SceneObject::GetLossyScale() const {
    // Multiplies axis by axis and ignores rotation, so under a rotated child the result is not the
    // exact stretch in world axes.
    return parent == nullptr ? localScale : Vector3::Scale(parent->GetLossyScale(), localScale);
}

float SceneObject::GetWorldRotation() const {
    return parent == nullptr ? localRotation : parent->GetWorldRotation() + localRotation;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    Component& attached = *component;
    components.push_back(std::move(component));
    // An object already marked for destruction still owns the new component but does not start its
    // notifications.
    if (destroyRequested) {
        return attached;
    }
    // During construction even an inactive object is queued. Outside it, a component on an
    // inactive object waits until the object is activated.
    if (scene->IsConstructing()) {
        scene->QueueCreation(*this);
    } else if (activeInHierarchy) {
        scene->NotifyActivated(*this);
    }
    return attached;
}

void SceneObject::Destroy() {
    scene->RequestDestroy(*this);
}

void SceneObject::DestroyAfter(double seconds) {
    scene->RequestDestroyAfter(*this, seconds);
}

} // namespace Engine
