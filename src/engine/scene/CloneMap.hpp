#pragma once

#include "engine/scene/Ref.hpp"

#include <unordered_map>
#include <vector>

namespace Engine {

class Object;

// Built while a subtree is cloned: maps every original object and component to its copy, so
// that references inside the clone can be re-pointed to the copy. References to anything
// outside the cloned subtree stay as they are.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { copies[&original] = &copy; }

    // The copy of the original, or nullptr when it lies outside the cloned subtree.
    Object* CopyOf(const Object* original) const {
        const auto found = copies.find(original);
        return found == copies.end() ? nullptr : found->second;
    }

    template <class T> void Remap(Ref<T>& reference) const {
        T* target = reference.Get();
        if (target == nullptr) {
            return;
        }
        if (Object* copy = CopyOf(static_cast<const Object*>(target))) {
            reference = Ref<T>(dynamic_cast<T*>(copy));
        }
    }

    template <class T> void Remap(std::vector<Ref<T>>& references) const {
        for (Ref<T>& reference : references) {
            Remap(reference);
        }
    }

private:
    std::unordered_map<const Object*, Object*> copies;
};

} // namespace Engine
