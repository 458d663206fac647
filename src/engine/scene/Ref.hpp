#pragma once

#include "engine/scene/Object.hpp"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {

// A weak reference to a scene object or component: reads as none once its target is destroyed.
// References between objects of a scene are held as Ref<T>, never as raw pointers.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : pointer(target), token(target ? ObjectOf(target).GetLifeToken() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& other) : pointer(other.pointer), token(other.token) {}

    // The target, or nullptr when there is none or it has been destroyed.
    T* Get() const { return token && token->alive ? pointer : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() {
        pointer = nullptr;
        token.reset();
    }

    // Identity comparisons: two references are equal when they name the same live target,
    // and a reference to a destroyed target equals none.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    template <class U> friend class Ref;

    static const Object& ObjectOf(const T* target) { return static_cast<const Object&>(*target); }

    T* pointer = nullptr;
    std::shared_ptr<const LifeToken> token;
};

} // namespace Engine
