#pragma once

#include "engine/scene/Component.hpp"

namespace Quelt {

// A haptic tick on every click of the button on the same object.
class RegularButtonHaptic : public Engine::Component {
protected:
    void OnBeforeFirstFrame() override;
};

} // namespace Quelt
