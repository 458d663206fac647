#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Quelt {

// Keeps the object on the target's world position, after every frame.
class CopyPosition : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> target;

protected:
    void OnAfterFrame() override;
};

} // namespace Quelt
