#pragma once

#include <utility>

namespace Engine {

// Wraps a component member that belongs to the running object only (a running tween, a
// subscription, a cache): copying the component, as cloning does, gives the copy a fresh
// default value instead of sharing the original's.
template <class T> class RuntimeField {
public:
    RuntimeField() = default;
    RuntimeField(T initial) : value(std::move(initial)) {}
    RuntimeField(const RuntimeField&) : value() {}
    RuntimeField& operator=(const RuntimeField&) { return *this; }
    RuntimeField& operator=(T newValue) {
        value = std::move(newValue);
        return *this;
    }

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
    operator const T&() const { return value; }
    T& Get() { return value; }
    const T& Get() const { return value; }

private:
    T value{};
};

} // namespace Engine
