#pragma once

#include "engine/scene/Component.hpp"

namespace Quelt {

// A haptic tick on every change of the toggle on the same object, on and off alike.
class RegularToggleHaptic : public Engine::Component {
protected:
    void OnCreate() override;
};

} // namespace Quelt
