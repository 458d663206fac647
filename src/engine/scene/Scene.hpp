#pragma once

#include "engine/scene/CloneMap.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/SceneObject.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Runtime;

// The loaded scene: owns the root objects, runs the lifecycle notifications and the
// destruction at the end of a frame, and can rebuild itself from its builder.
class Scene {
public:
    using Builder = std::function<void(Scene&)>;

    explicit Scene(Runtime& owningRuntime);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Runtime& GetRuntime() const { return runtime; }

    // Destroys what is there and builds the scene with the builder. Every OnCreate and OnEnable
    // of the built objects runs after the builder returns; OnBeforeFirstFrame in the next frame.
    void Load(Builder sceneBuilder);
    // Rebuilds the scene from its builder at the end of the current frame (at once outside a
    // frame). Every routine and tween of the old scene dies without running again.
    void Reload();
    bool IsReloadPending() const { return reloadRequested; }

    // A new, active object: a root when there is no parent, else the parent's last child.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // A deep copy of the original's subtree, placed as the last child of the parent (by default
    // the original's own parent) with the local placement copied. References inside the copy
    // point to the copy's parts; references outside stay. OnCreate of the copy runs when it is
    // effectively active, after the whole copy is made.
    SceneObject& Instantiate(const SceneObject& original);
    SceneObject& Instantiate(const SceneObject& original, SceneObject* newParent);
    // Clones the component's object and gives back the copy's counterpart of the component.
    template <class T> T& Instantiate(const T& original);

    std::size_t GetRootCount() const { return roots.size(); }
    SceneObject& GetRoot(std::size_t index) const { return *roots.at(index); }
    std::vector<SceneObject*> GetRoots() const;
    // The object at a path of names from a root, "Root/Panel/Button"; inactive ones are found too.
    SceneObject* Find(std::string_view path) const;

    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class Visitor> void VisitAll(Visitor&& visitor, bool includeInactive = true) const;

    // While a scope is open, OnCreate and OnEnable of new or activated objects wait until the
    // outermost scope closes, so that builders can set every field first.
    class ConstructionScope {
    public:
        explicit ConstructionScope(Scene& constructed);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        Scene& scene;
    };
    bool IsConstructing() const { return constructionDepth > 0; }

    // --- frame phases, run by the Runtime ---
    void RunFirstFrameCalls();
    void RunFrameUpdates();
    void RunAfterFrameUpdates();
    // Due delayed destructions, requested destructions, then a pending reload.
    void RunEndOfFrame();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);
    void BroadcastApplicationQuit();
    // Destroys every object, with their OnDisable and OnDestroy notifications: at once outside a
    // frame, at the end of the frame inside one.
    void Clear();

    // Number of components receiving the per-frame notifications.
    std::size_t GetUpdatedComponentCount() const { return frameList.size() - frameListHoles; }

private:
    friend class SceneObject;
    friend class Component;

    SceneObject& InstantiateWithMap(const SceneObject& original, SceneObject* newParent, CloneMap& map);
    std::vector<std::unique_ptr<SceneObject>>& ListOf(SceneObject* parentObject);
    void AdoptObject(std::unique_ptr<SceneObject> object, SceneObject* newParent);
    std::unique_ptr<SceneObject> DetachObject(SceneObject& object);
    std::unique_ptr<SceneObject> CopySubtree(const SceneObject& original, CloneMap& map);

    void NotifyChildrenChanged(SceneObject* parentObject);
    void NotifyParentChanged(SceneObject& object);
    void OnObjectActivated(SceneObject& object);
    void OnObjectDeactivated(SceneObject& object);
    void NotifyActivated(SceneObject& object);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void QueueCreation(SceneObject& object);
    void FinishConstruction();

    void RequestDestroy(SceneObject& object);
    void RequestDestroy(Component& component);
    void RequestDestroyAfter(SceneObject& object, double seconds);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void NotifyDestruction(SceneObject& object);
    void ForgetComponent(Component& component);
    void MarkSubtreeDead(SceneObject& object);
    void CompactFrameList();
    void KillRunningWork();
    void PerformLoad();
    void ClearNow();

    struct DelayedDestroy {
        Ref<SceneObject> object;
        double dueGameTime = 0.0;
    };

    Runtime& runtime;
    Builder builder;
    std::vector<std::unique_ptr<SceneObject>> roots;
    int constructionDepth = 0;
    std::vector<Ref<SceneObject>> creationQueue;
    std::vector<Component*> frameList;
    std::size_t frameListHoles = 0;
    std::vector<Component*> startQueue;
    std::vector<Ref<SceneObject>> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    std::vector<DelayedDestroy> delayedDestroys;
    bool reloadRequested = false;
    bool loading = false;
};

template <class Visitor> void Scene::VisitAll(Visitor&& visitor, bool includeInactive) const {
    for (const auto& root : roots) {
        if (!root->Visit(visitor, includeInactive)) {
            return;
        }
    }
}

template <class T> T* Scene::FindObjectOfType(bool includeInactive) const {
    for (const auto& root : roots) {
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (const auto& root : roots) {
        std::vector<T*> inRoot = root->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), inRoot.begin(), inRoot.end());
    }
    return found;
}

template <class T> T& Scene::Instantiate(const T& original) {
    const SceneObject& source = original.GetSceneObject();
    CloneMap map;
    InstantiateWithMap(source, source.GetParent(), map);
    Object* copy = map.CopyOf(&original);
    if (copy == nullptr) {
        throw std::logic_error("component could not be cloned: " + source.GetName());
    }
    return dynamic_cast<T&>(*copy);
}

} // namespace Engine
