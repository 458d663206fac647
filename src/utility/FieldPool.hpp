#pragma once

#include "engine/log/Log.hpp"
#include "engine/scene/CloneMap.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneObject.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Quelt::Utility {

// The rows of an on-screen list: clones of one template row, made on demand, reused in the same
// order and only deactivated when the list shrinks. Row i shows data item i. A plain member of
// the screen that owns it; the owner remaps it when the screen is cloned.
template <class T> class FieldPool {
public:
    FieldPool() = default;
    explicit FieldPool(T* templateRow) : instanceTemplate(templateRow) {}

    const std::vector<Engine::Ref<T>>& Instances() const { return instances; }
    T* InstanceTemplate() const { return instanceTemplate.Get(); }
    void SetInstanceTemplate(T* templateRow) { instanceTemplate = templateRow; }

    // Hides the template row.
    void Init() {
        if (T* templateRow = instanceTemplate.Get()) {
            templateRow->GetSceneObject().SetActive(false);
        }
    }

    // A new active row, cloned from the template as the last child of the template's parent.
    T& CreateInstance() {
        Init();
        T* templateRow = instanceTemplate.Get();
        if (templateRow == nullptr) {
            throw std::logic_error("FieldPool has no template row to clone");
        }
        T& row = templateRow->GetSceneObject().GetScene().Instantiate(*templateRow);
        row.GetSceneObject().SetActive(true);
        instances.emplace_back(row);
        return row;
    }

    // Exactly the first count rows active afterwards, creating rows as needed.
    void PrepareInstances(int count) {
        Init();
        if (count < 0) {
            Engine::Log::Error("FieldPool asked for a negative number of rows: " + std::to_string(count));
            count = 0;
        }
        // Rows destroyed from outside the pool no longer count.
        instances.erase(std::remove_if(instances.begin(), instances.end(),
                                       [](const Engine::Ref<T>& row) { return row == nullptr; }),
                        instances.end());
        const auto wanted = static_cast<std::size_t>(count);
        while (instances.size() < wanted) {
            CreateInstance();
        }
        for (std::size_t i = 0; i < instances.size(); ++i) {
            instances[i]->GetSceneObject().SetActive(i < wanted);
        }
    }

    // Removes the row from the pool and destroys its object at the end of the frame.
    void DestroyInstance(T& instance) {
        const auto found = std::find(instances.begin(), instances.end(), &instance);
        if (found != instances.end()) {
            instances.erase(found);
        }
        instance.GetSceneObject().Destroy();
    }

    void RemapReferences(const Engine::CloneMap& map) {
        map.Remap(instanceTemplate);
        map.Remap(instances);
    }

private:
    Engine::Ref<T> instanceTemplate;
    std::vector<Engine::Ref<T>> instances;
};

} // namespace Quelt::Utility
