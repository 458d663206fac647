#include "engine/scene/Object.hpp"

namespace Engine {

Object::~Object() {
    // Weak references that outlive the object read as none.
    MarkDead();
}

} // namespace Engine
