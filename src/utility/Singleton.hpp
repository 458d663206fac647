#pragma once

#include "engine/log/Log.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

#include <string>

// Base of a scene component of which one instance is registered for the whole class. The
// registration outlives scene reloads; a destroyed instance counts as absent, so a later one
// takes its place.
template <class T> class Singleton : public Engine::Component {
public:
    static T* GetInstance() { return Instance().Get(); }

protected:
    // Runs when this component has become the registered instance.
    virtual void OnAwake() {}

    void OnCreate() final {
        if (Instance() != nullptr) {
            Engine::Log::Error("Singleton instance already exists: " + GetName(), GetName());
            return;
        }
        Instance() = Engine::Ref<T>(static_cast<T*>(this));
        OnAwake();
    }

private:
    static Engine::Ref<T>& Instance() {
        static Engine::Ref<T> instance;
        return instance;
    }
};
