/*
 * Owns the tree of scene objects and decides when their components hear of creation, activation,
 * frames and destruction. Objects built inside a construction scope wait in a queue until the
 * outermost scope closes, and are then created and enabled. Active components sit in a frame list
 * that the frame phases walk by index; leaving it only blanks a slot, and the list is closed up at
 * the end of the frame. Destruction is queued in the same way and carried out there, before a
 * pending reload.
 */
#include "engine/scene/Scene.hpp"

#include "engine/log/Log.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/tween/TweenManager.hpp"

#include <cmath>
#include <exception>

namespace Engine {

namespace {

// Runs one notification; a fault in game code is logged and the frame goes on.
template <class Call> void Invoke(Component& component, Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception(error, component.GetName());
    } catch (...) {
        Log::Error("Unknown exception in a component notification", component.GetName());
    }
}

// The list is taken before any notification runs, because a notification may change the tree
// during the walk. Weak references let callers skip members destroyed in the meantime.
std::vector<Ref<SceneObject>> Subtree(SceneObject& root) {
    std::vector<Ref<SceneObject>> objects;
    root.Visit([&objects](SceneObject& object) {
        objects.emplace_back(object);
        return true;
    });
    return objects;
}

} // namespace

// Components call their protected notifications through this class only.
class ComponentNotifications {
public:
    // The call is wrapped in a lambda written inside this friend class, since Invoke itself has no
    // access to the protected notifications.
    static void Create(Component& c) {
        Invoke(c, [&c] { c.OnCreate(); });
    }
    static void Enable(Component& c) {
        Invoke(c, [&c] { c.OnEnable(); });
    }
    static void Disable(Component& c) {
        Invoke(c, [&c] { c.OnDisable(); });
    }
    static void FirstFrame(Component& c) {
        Invoke(c, [&c] { c.OnBeforeFirstFrame(); });
    }
    static void Frame(Component& c) {
        Invoke(c, [&c] { c.OnFrame(); });
    }
    static void AfterFrame(Component& c) {
        Invoke(c, [&c] { c.OnAfterFrame(); });
    }
    static void Destroy(Component& c) {
        Invoke(c, [&c] { c.OnDestroy(); });
    }
};

Scene::Scene(Runtime& owningRuntime) : runtime(owningRuntime) {}

Scene::~Scene() {
    ClearNow();
}

Scene::ConstructionScope::ConstructionScope(Scene& constructed) : scene(constructed) {
    ++scene.constructionDepth;
}

Scene::ConstructionScope::~ConstructionScope() {
    // Scopes nest, and only the outermost one releases the queued objects. An Instantiate inside a
    // scene builder takes the depth from 1 to 2 and back to 1, so its copy waits for the builder
    // to finish.
    if (--scene.constructionDepth == 0) {
        scene.FinishConstruction();
    }
}

void Scene::Load(Builder sceneBuilder) {
    builder = std::move(sceneBuilder);
    // The builder is kept for later reloads. Inside a frame the old scene must survive until the
    // end of that frame, because its components may be running right now.
    if (runtime.IsInFrame()) {
        reloadRequested = true;
    } else {
        PerformLoad();
    }
}

void Scene::Reload() {
    if (runtime.IsInFrame()) {
        // A flag rather than a count: several requests in one frame lead to one reload.
        reloadRequested = true;
    } else {
        PerformLoad();
    }
}

void Scene::PerformLoad() {
    if (loading) {
        Log::Error("A scene cannot be reloaded while it is being built");
        return;
    }
    // Cleared before the work below, so a reload requested inside a frame by a destruction or
    // creation notification is kept for the end of the next frame.
    reloadRequested = false;
    KillRunningWork();
    ClearNow();
    // OnDisable and OnDestroy may have started new work; it dies with the old scene too.
    KillRunningWork();
    if (!builder) {
        return;
    }
    loading = true;
    {
        // This inner block ends the scope while loading is still true, so the OnCreate and
        // OnEnable calls it releases count as part of the load. Outside a frame, a Reload from one
        // of them is refused instead of tearing down the scene under construction.
        ConstructionScope scope(*this);
        try {
            builder(*this);
        } catch (const std::exception& error) {
            // What was built so far stays, so the fault can be seen.
            Log::Exception(error, "scene builder");
        }
    }
    loading = false;
}

void Scene::KillRunningWork() {
    runtime.GetRoutines().StopAll();
    runtime.GetTweens().DropAll();
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    if (parent != nullptr && &parent->GetScene() != this) {
        Log::Error("A parent from another scene was given; the object becomes a root", name);
        parent = nullptr;
    }
    std::unique_ptr<SceneObject> object(new SceneObject(*this, std::move(name)));
    SceneObject& created = *object;
    AdoptObject(std::move(object), parent);
    NotifyChildrenChanged(parent);
    return created;
}

SceneObject& Scene::Instantiate(const SceneObject& original) {
    return Instantiate(original, original.GetParent());
}

SceneObject& Scene::Instantiate(const SceneObject& original, SceneObject* newParent) {
    CloneMap map;
    return InstantiateWithMap(original, newParent, map);
}

SceneObject& Scene::InstantiateWithMap(const SceneObject& original, SceneObject* newParent, CloneMap& map) {
    if (newParent != nullptr && &newParent->GetScene() != this) {
        Log::Error("A parent from another scene was given; the copy becomes a root", original.GetName());
        newParent = nullptr;
    }
    // Holds back OnCreate until the copy is complete and in the tree. The scope closes as this
    // method returns, so the caller receives an object whose notifications have run, unless an
    // outer scope is still open.
    ConstructionScope scope(*this);
    // The copy is built apart from the scene and adopted afterwards, so cloning an object beneath
    // itself does not make the copy include itself.
    std::unique_ptr<SceneObject> copy = CopySubtree(original, map);
    // Remapping needs the full map. A component on the root may refer to a child that is copied
    // after it, so this cannot be done during the copy.
    copy->Visit([&map](SceneObject& object) {
        for (const auto& component : object.components) {
            component->RemapReferences(map);
        }
        return true;
    });
    SceneObject& result = *copy;
    AdoptObject(std::move(copy), newParent);
    NotifyChildrenChanged(newParent);
    result.Visit([this](SceneObject& object) {
        QueueCreation(object);
        return true;
    });
    return result;
}

std::unique_ptr<SceneObject> Scene::CopySubtree(const SceneObject& original, CloneMap& map) {
    std::unique_ptr<SceneObject> copy(new SceneObject(*this, original.name));
    copy->activeSelf = original.activeSelf;
    copy->layer = original.layer;
    copy->localPosition = original.localPosition;
    copy->localRotation = original.localRotation;
    copy->localScale = original.localScale;
    map.Add(original, *copy);
    for (const auto& component : original.components) {
        std::unique_ptr<Component> clone = component->Clone();
        // A component that gives no copy is left out; the rest of the object is still cloned.
        if (!clone) {
            continue;
        }
        // A clone belongs to no object yet, and GetSceneObject dereferences the owner, so it is
        // set before the component is used.
        clone->owner = copy.get();
        map.Add(*component, *clone);
        copy->components.push_back(std::move(clone));
    }
    for (const auto& child : original.children) {
        std::unique_ptr<SceneObject> childCopy = CopySubtree(*child, map);
        childCopy->parent = copy.get();
        copy->children.push_back(std::move(childCopy));
    }
    return copy;
}

std::vector<SceneObject*> Scene::GetRoots() const {
    std::vector<SceneObject*> list;
    list.reserve(roots.size());
    for (const auto& root : roots) {
        list.push_back(root.get());
    }
    return list;
}

SceneObject* Scene::Find(std::string_view path) const {
    // Only the first part of the path is matched here. For "Level/Door/Handle" the slash is at 5,
    // so the root "Level" is asked for "Door/Handle". The first root with that name decides the
    // result, even if a later one of the same name holds the rest of the path.
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots) {
        if (root->name == rootName) {
            return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

// A null parent stands for the top level, which lets adoption and detaching treat roots and
// children alike.
std::vector<std::unique_ptr<SceneObject>>& Scene::ListOf(SceneObject* parentObject) {
    return parentObject == nullptr ? roots : parentObject->children;
}

void Scene::AdoptObject(std::unique_ptr<SceneObject> object, SceneObject* newParent) {
    object->parent = newParent;
    SceneObject& adopted = *object;
    ListOf(newParent).push_back(std::move(object));
    adopted.RefreshActiveInHierarchy();
}

void Scene::NotifyChildrenChanged(SceneObject* parentObject) {
    if (parentObject == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < parentObject->components.size(); ++i) {
        Component& component = *parentObject->components[i];
        // Components still waiting for OnCreate hear nothing, nor do those whose destruction has
        // begun.
        if (component.created && !component.destroyed) {
            Invoke(component, [&component] { component.OnChildrenChanged(); });
        }
    }
}

void Scene::NotifyParentChanged(SceneObject& object) {
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        if (component.created && !component.destroyed) {
            Invoke(component, [&component] { component.OnParentChanged(); });
        }
    }
}

// Hands ownership to the caller, who frees the whole subtree by dropping the result. Gives nullptr
// when the object is not in its parent's list.
std::unique_ptr<SceneObject> Scene::DetachObject(SceneObject& object) {
    auto& siblings = ListOf(object.parent);
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == &object) {
            std::unique_ptr<SceneObject> detached = std::move(*it);
            siblings.erase(it);
            detached->parent = nullptr;
            return detached;
        }
    }
    return nullptr;
}

// --- activation ---

void Scene::OnObjectActivated(SceneObject& object) {
    for (const Ref<SceneObject>& entry : Subtree(object)) {
        SceneObject* member = entry.Get();
        // Checked again for each member: it may have its own active flag off, or an earlier
        // notification may have deactivated it.
        if (member == nullptr || !member->activeInHierarchy) {
            continue;
        }
        if (IsConstructing()) {
            QueueCreation(*member);
        } else {
            NotifyActivated(*member);
        }
    }
}

void Scene::OnObjectDeactivated(SceneObject& object) {
    for (const Ref<SceneObject>& entry : Subtree(object)) {
        SceneObject* member = entry.Get();
        // An OnDisable earlier in this walk may have activated the member again; its components
        // are then left alone.
        if (member == nullptr || member->activeInHierarchy) {
            continue;
        }
        for (std::size_t i = 0; i < member->components.size(); ++i) {
            Component& component = *member->components[i];
            // Done for disabled components as well, for which DeactivateComponent returns at once.
            component.StopAllRoutines();
            DeactivateComponent(component);
        }
    }
}

// Each component gets OnCreate and then OnEnable before the next one gets its OnCreate. Calling
// this again on an active object is harmless to components already notified, as their flags
// suppress a second call.
void Scene::NotifyActivated(SceneObject& object) {
    // Indexed: a notification may add components to this object.
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        if (!object.activeInHierarchy) {
            return;
        }
        Component& component = *object.components[i];
        if (component.destroyed) {
            continue;
        }
        if (!component.created) {
            // Set before the call, so an OnCreate that switches its object off and on again does
            // not run twice.
            component.created = true;
            ComponentNotifications::Create(component);
        }
        // Both conditions are read after OnCreate, which may have disabled the component or
        // deactivated the object.
        if (component.enabled && object.activeInHierarchy) {
            ActivateComponent(component);
        }
    }
}

void Scene::ActivateComponent(Component& component) {
    // This flag pairs the notifications: no second OnEnable without an OnDisable between, and no
    // OnDisable without an earlier OnEnable.
    if (component.enableNotified || component.destroyed) {
        return;
    }
    component.enableNotified = true;
    // The slot is the index the component is about to take, 3 when the list holds three entries.
    // All of this state is in place before OnEnable runs, so a component that disables itself
    // there is taken out correctly.
    component.frameSlot = static_cast<std::ptrdiff_t>(frameList.size());
    frameList.push_back(&component);
    if (!component.started && !component.queuedForStart) {
        component.queuedForStart = true;
        startQueue.push_back(&component);
    }
    ComponentNotifications::Enable(component);
}

void Scene::DeactivateComponent(Component& component) {
    if (!component.enableNotified) {
        return;
    }
    component.enableNotified = false;
    if (component.frameSlot >= 0) {
        // The slot is blanked, not erased. Erasing would shift later entries, making a running
        // frame loop skip one and leaving the other components' slot numbers wrong.
        frameList[static_cast<std::size_t>(component.frameSlot)] = nullptr;
        ++frameListHoles;
        component.frameSlot = -1;
    }
    ComponentNotifications::Disable(component);
}

void Scene::QueueCreation(SceneObject& object) {
    // The flag keeps an object from being queued twice, for instance when it is activated and also
    // queued by Instantiate.
    if (!object.queuedForCreation) {
        object.queuedForCreation = true;
        creationQueue.emplace_back(object);
    }
}

void Scene::FinishConstruction() {
    while (!creationQueue.empty()) {
        std::vector<Ref<SceneObject>> batch;
        // The depth is already 0 here, so an Instantiate inside a notification opens and closes
        // its own scope and drains the queue in a nested call. Working on a local batch keeps this
        // loop's vector untouched.
        batch.swap(creationQueue);
        for (const Ref<SceneObject>& entry : batch) {
            if (SceneObject* object = entry.Get()) {
                object->queuedForCreation = false;
                // An object that is inactive now is dropped from the queue; its first activation
                // will create its components.
                if (object->activeInHierarchy) {
                    NotifyActivated(*object);
                }
            }
        }
    }
}

// --- frame phases ---

void Scene::RunFirstFrameCalls() {
    // Components enabled by a first-frame call get theirs in the same phase; the bound only
    // stops a chain that would never end.
    for (int pass = 0; pass < 64 && !startQueue.empty(); ++pass) {
        std::vector<Component*> batch;
        batch.swap(startQueue);
        for (Component* component : batch) {
            if (component == nullptr) {
                continue;
            }
            component->queuedForStart = false;
            // Not active and enabled now: it is queued again at its next activation.
            if (component->started || !component->enableNotified || component->destroyed) {
                continue;
            }
            // Set before the call, so the component takes part in this frame's OnFrame pass, which
            // follows, even if the call throws.
            component->started = true;
            ComponentNotifications::FirstFrame(*component);
        }
    }
}

void Scene::RunFrameUpdates() {
    // Notifications can append to the list but only blank existing slots, so the count taken here
    // stays within bounds. Entries are read by index because an append may move the storage.
    const std::size_t count = frameList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = frameList[i];
        if (component != nullptr && component->started) {
            ComponentNotifications::Frame(*component);
        }
    }
}

void Scene::RunAfterFrameUpdates() {
    const std::size_t count = frameList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = frameList[i];
        if (component != nullptr && component->started) {
            ComponentNotifications::AfterFrame(*component);
        }
    }
}

void Scene::BroadcastApplicationPause(bool paused) {
    const std::size_t count = frameList.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Being started is not required here, so a component can receive this between its OnEnable
        // and its OnBeforeFirstFrame.
        if (Component* component = frameList[i]) {
            Invoke(*component, [component, paused] { component->OnApplicationPause(paused); });
        }
    }
}

void Scene::BroadcastApplicationFocus(bool focused) {
    const std::size_t count = frameList.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = frameList[i]) {
            Invoke(*component, [component, focused] { component->OnApplicationFocus(focused); });
        }
    }
}

void Scene::BroadcastApplicationQuit() {
    const std::size_t count = frameList.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = frameList[i]) {
            Invoke(*component, [component] { component->OnApplicationQuit(); });
        }
    }
}

void Scene::RunEndOfFrame() {
    const double now = runtime.GetTime().GameTimeAsDouble();
    std::vector<DelayedDestroy> waiting;
    std::vector<DelayedDestroy> due;
    // Entries whose object has died are dropped. A request made at game time 10.0 with 2.5 seconds
    // is due at 12.5: it waits in a frame at 12.4 and is carried out in one at 12.6.
    for (DelayedDestroy& entry : delayedDestroys) {
        if (!entry.object) {
            continue;
        }
        (now >= entry.dueGameTime ? due : waiting).push_back(std::move(entry));
    }
    delayedDestroys = std::move(waiting);
    for (const DelayedDestroy& entry : due) {
        if (SceneObject* object = entry.object.Get()) {
            RequestDestroy(*object);
        }
    }
    // Destruction notifications may ask for more destruction; it happens in this frame too, up to
    // a bound that only a chain without end reaches (the rest waits for the next frame).
    for (int pass = 0; pass < 256 && (!destroyQueue.empty() || !componentDestroyQueue.empty()); ++pass) {
        std::vector<Ref<Component>> components;
        // Single components go before whole objects in each pass. Both queues are swapped out
        // first, so new requests go to the next pass.
        components.swap(componentDestroyQueue);
        for (const Ref<Component>& entry : components) {
            if (Component* component = entry.Get()) {
                DestroyNow(*component);
            }
        }
        std::vector<Ref<SceneObject>> objects;
        objects.swap(destroyQueue);
        for (const Ref<SceneObject>& entry : objects) {
            if (SceneObject* object = entry.Get()) {
                DestroyNow(*object);
            }
        }
    }
    // No frame loop is walking the list at this point, so entries may move.
    CompactFrameList();
    if (reloadRequested) {
        PerformLoad();
    }
}

void Scene::CompactFrameList() {
    if (frameListHoles == 0) {
        return;
    }
    std::size_t kept = 0;
    // Closes the gaps in place; the write position never passes the read position. From A, hole,
    // B, A keeps slot 0, B moves to slot 1 and the size becomes 2.
    for (Component* component : frameList) {
        if (component != nullptr) {
            component->frameSlot = static_cast<std::ptrdiff_t>(kept);
            frameList[kept++] = component;
        }
    }
    frameList.resize(kept);
    frameListHoles = 0;
}

// --- destruction ---

void Scene::RequestDestroy(SceneObject& object) {
    if (!object.destroyRequested) {
        object.destroyRequested = true;
        destroyQueue.emplace_back(object);
    }
}

void Scene::RequestDestroy(Component& component) {
    if (!component.destroyRequested) {
        component.destroyRequested = true;
        componentDestroyQueue.emplace_back(component);
    }
}

void Scene::RequestDestroyAfter(SceneObject& object, double seconds) {
    // A delay that is zero, negative, infinite or not a number counts as a plain request, carried
    // out at the next end of frame.
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        RequestDestroy(object);
        return;
    }
    delayedDestroys.push_back({Ref<SceneObject>(object), runtime.GetTime().GameTimeAsDouble() + seconds});
}

// Works in two passes: the whole subtree is disabled and marked before the first OnDestroy runs,
// so an OnDestroy never runs while part of the subtree is still enabled.
void Scene::NotifyDestruction(SceneObject& root) {
    const std::vector<Ref<SceneObject>> objects = Subtree(root);
    for (const Ref<SceneObject>& entry : objects) {
        if (SceneObject* object = entry.Get()) {
            for (const auto& component : object->components) {
                component->StopAllRoutines();
                DeactivateComponent(*component);
                component->destroyed = true;
            }
        }
    }
    for (const Ref<SceneObject>& entry : objects) {
        if (SceneObject* object = entry.Get()) {
            for (std::size_t i = 0; i < object->components.size(); ++i) {
                Component& component = *object->components[i];
                if (component.created) {
                    // Cleared before the call, so OnDestroy runs at most once per component.
                    component.created = false;
                    ComponentNotifications::Destroy(component);
                }
            }
        }
    }
}

// Comes after the notifications, so that weak references within the subtree still resolve during
// OnDisable and OnDestroy, and before the memory is freed.
void Scene::MarkSubtreeDead(SceneObject& root) {
    root.Visit([this](SceneObject& object) {
        for (const auto& component : object.components) {
            ForgetComponent(*component);
            component->MarkDead();
        }
        object.MarkDead();
        return true;
    });
}

// Removes the raw pointers that the scene holds to a component. It must run before the component
// is freed, or a later frame phase would follow a dangling pointer.
void Scene::ForgetComponent(Component& component) {
    component.destroyed = true;
    if (component.routineCount > 0) {
        runtime.GetRoutines().StopAllOf(component);
    }
    if (component.frameSlot >= 0) {
        frameList[static_cast<std::size_t>(component.frameSlot)] = nullptr;
        ++frameListHoles;
        component.frameSlot = -1;
    }
    // Deactivation leaves a waiting entry in the start queue, so it has to be blanked here.
    if (component.queuedForStart) {
        for (Component*& queued : startQueue) {
            if (queued == &component) {
                queued = nullptr;
            }
        }
        component.queuedForStart = false;
    }
}

void Scene::DestroyNow(SceneObject& object) {
    NotifyDestruction(object);
    MarkSubtreeDead(object);
    // Read before detaching, which clears the parent and frees the object.
    SceneObject* formerParent = object.parent;
    // Dropping the detached subtree frees it.
    DetachObject(object);
    NotifyChildrenChanged(formerParent);
}

void Scene::DestroyNow(Component& component) {
    component.StopAllRoutines();
    DeactivateComponent(component);
    component.destroyed = true;
    if (component.created) {
        component.created = false;
        ComponentNotifications::Destroy(component);
    }
    ForgetComponent(component);
    component.MarkDead();
    // The erase below frees the component, so neither it nor the iterator may be used afterwards.
    auto& list = component.owner->components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &component) {
            list.erase(it);
            break;
        }
    }
}

void Scene::Clear() {
    if (!runtime.IsInFrame()) {
        ClearNow();
        return;
    }
    // Objects may be in the middle of a notification: they go at the end of the frame.
    for (const auto& root : roots) {
        RequestDestroy(*root);
    }
}

void Scene::ClearNow() {
    const std::vector<SceneObject*> all = GetRoots();
    // Every root present at the start is notified before any is marked dead, so one root's
    // OnDestroy can still reach objects under another through a Ref.
    for (SceneObject* root : all) {
        NotifyDestruction(*root);
    }
    for (const auto& root : roots) {
        MarkSubtreeDead(*root);
    }
    roots.clear();
    // What these lists named is gone by now, so pending creations, first-frame calls and
    // destructions are dropped with it.
    frameList.clear();
    frameListHoles = 0;
    startQueue.clear();
    creationQueue.clear();
    destroyQueue.clear();
    componentDestroyQueue.clear();
    delayedDestroys.clear();
}

} // namespace Engine
