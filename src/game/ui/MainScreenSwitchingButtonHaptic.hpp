#pragma once

#include "engine/scene/Component.hpp"

namespace Quelt {

// A haptic tick on every click of the bottom-bar button on the same object.
class MainScreenSwitchingButtonHaptic : public Engine::Component {
protected:
    void OnCreate() override;
};

} // namespace Quelt
