#pragma once

#include "engine/scene/Component.hpp"

namespace Quelt::Debugging {

// Marks an object that exists only for debugging: the object switches itself off as it is
// created, so it and everything below it stay hidden in the game as it ships.
class DebugObject : public Engine::Component {
protected:
    void OnCreate() override;
};

} // namespace Quelt::Debugging
