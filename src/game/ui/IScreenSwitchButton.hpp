#pragma once

#include "engine/events/Event.hpp"

namespace Quelt {

// A button of a row that chooses the screen shown.
class IScreenSwitchButton {
public:
    virtual ~IScreenSwitchButton() = default;
    virtual Engine::Event<>& OnClicked() = 0;
};

} // namespace Quelt
