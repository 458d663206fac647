#pragma once

#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Object.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Scene;

// A node of the scene tree. It owns its children (in drawing order: later siblings draw on top)
// and its components. Create objects through Scene::CreateObject or CreateChild.
class SceneObject : public Object {
public:
    static constexpr int LayerCount = 32;

    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Scene& GetScene() const { return *scene; }

    const std::string& GetName() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    // --- active flags ---
    // The object's own flag.
    bool IsActiveSelf() const { return activeSelf; }
    // The own flag of the object and of all its ancestors.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // --- layer ---
    int GetLayer() const { return layer; }
    // 0 to 31; anything else is logged and ignored.
    void SetLayer(int value);
    void SetLayerRecursively(int value);
    bool IsInLayerMask(std::uint32_t mask) const { return (mask >> layer) & 1u; }

    // --- hierarchy ---
    SceneObject* GetParent() const { return parent; }
    std::size_t GetChildCount() const { return children.size(); }
    SceneObject& GetChild(std::size_t index) const { return *children.at(index); }
    // The children in order, as a list of pointers that stays valid while nothing is added or moved.
    std::vector<SceneObject*> GetChildren() const;
    SceneObject& CreateChild(std::string childName);
    // Moves the object under a new parent (nullptr: a root of the scene) as its last child. The
    // local placement is kept. Moving an object under itself or a descendant is refused.
    void SetParent(SceneObject* newParent);
    bool IsDescendantOf(const SceneObject& ancestor) const;
    // Position among the siblings (or among the roots).
    std::size_t GetSiblingIndex() const;
    // Removes the object from the sibling list, then inserts it at the index (clamped to the end).
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // The descendant at a path of child names relative to this object, "Panel/Button"; nullptr
    // when there is none. Inactive objects are found too.
    SceneObject* Find(std::string_view path) const;
    // "Root/Panel/Button".
    std::string GetPath() const;

    // --- local placement (relative to the parent) ---
    Vector3 GetLocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 value) { localPosition = value; }
    // Rotation about z, degrees counter-clockwise.
    float GetLocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees) { localRotation = degrees; }
    Vector3 GetLocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value) { localScale = value; }
    // World placement, composed through the parents.
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 GetPosition() const;
    void SetPosition(Vector3 worldPosition);
    Vector3 GetLossyScale() const;
    float GetWorldRotation() const;

    // --- components ---
    // Adds a component; on an active object its OnCreate and OnEnable run before this returns.
    template <class T, class... Args> T& AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> T& GetOrAddComponent();
    template <class T> std::vector<T*> GetComponents() const;
    // Depth-first from this object, this object first; inactive objects only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its parents.
    template <class T> T* GetComponentInParent(bool includeInactive = true) const;
    std::size_t GetComponentCount() const { return components.size(); }
    Component& GetComponentAt(std::size_t index) const { return *components.at(index); }

    // Visits this object and its descendants depth-first, this object first. The visitor
    // returns false to stop the walk; Visit returns false when it was stopped.
    template <class Visitor> bool Visit(Visitor&& visitor, bool includeInactive = true) const;

    // --- destruction ---
    // Destroys the object and its subtree at the end of the frame.
    void Destroy();
    // Destroys it once the seconds of game time have passed (checked at the ends of frames).
    void DestroyAfter(double seconds);
    bool IsDestroyRequested() const { return destroyRequested; }

private:
    friend class Scene;
    friend class Component;

    SceneObject(Scene& owningScene, std::string objectName);

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    void RefreshActiveInHierarchy();

    Scene* scene;
    std::string name;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    Vector3 localPosition;
    float localRotation = 0.0f;
    Vector3 localScale = Vector3::One();
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyRequested = false;
    bool queuedForCreation = false;
};

namespace Detail {
template <class T> std::unique_ptr<Component> CloneByCopy(const Component& original) {
    return std::make_unique<T>(static_cast<const T&>(original));
}
} // namespace Detail

template <class T, class... Args> T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_copy_constructible_v<T>) {
        component->cloner = &Detail::CloneByCopy<T>;
    }
    return static_cast<T&>(Attach(std::move(component)));
}

template <class T> T* SceneObject::GetComponent() const {
    for (const auto& component : components) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T> T& SceneObject::GetOrAddComponent() {
    if (T* existing = GetComponent<T>()) {
        return *existing;
    }
    return AddComponent<T>();
}

template <class T> std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
        }
    }
    return found;
}

template <class Visitor> bool SceneObject::Visit(Visitor&& visitor, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) {
        return true;
    }
    if (!visitor(const_cast<SceneObject&>(*this))) {
        return false;
    }
    for (const auto& child : children) {
        if (!child->Visit(visitor, includeInactive)) {
            return false;
        }
    }
    return true;
}

template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    Visit(
        [&found](SceneObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

template <class T> std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    Visit(
        [&found](SceneObject& object) {
            for (T* match : object.GetComponents<T>()) {
                found.push_back(match);
            }
            return true;
        },
        includeInactive);
    return found;
}

template <class T> T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* object = this; object != nullptr; object = object->parent) {
        if (!includeInactive && !object->activeInHierarchy) {
            continue;
        }
        if (T* match = object->GetComponent<T>()) {
            return match;
        }
    }
    return nullptr;
}

} // namespace Engine
