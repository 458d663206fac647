#pragma once

#include <memory>

namespace Engine {

// Shared by an object and every weak reference to it: tells whether the object still exists.
struct LifeToken {
    bool alive = true;
};

// Base of everything that lives in a scene and can be destroyed: scene objects and their
// components. Weak references (Ref<T>) and tweens watch the life token to learn of destruction.
class Object {
public:
    Object() = default;
    // A copy is a new object with a life of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    // False once the object has been destroyed (always true while it can be reached normally).
    bool IsAlive() const { return life->alive; }
    const std::shared_ptr<const LifeToken>& GetLifeToken() const { return readOnlyLife; }

protected:
    // Called by the scene when the object's destruction takes effect.
    void MarkDead() { life->alive = false; }

private:
    std::shared_ptr<LifeToken> life = std::make_shared<LifeToken>();
    std::shared_ptr<const LifeToken> readOnlyLife = life;
};

} // namespace Engine
