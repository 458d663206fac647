#pragma once

#include "game/ui/IScreenSwitchButton.hpp"

#include <functional>
#include <memory>

namespace Quelt {

// Relays the clicks of whatever button the registrar subscribes the given action to.
class ScreenSwitchSimpleButton : public IScreenSwitchButton {
public:
    using Registrar = std::function<void(std::function<void()>)>;

    explicit ScreenSwitchSimpleButton(const Registrar& registrar);

    Engine::Event<>& OnClicked() override { return *onClicked; }

private:
    // Shared with the relay action, which may outlive this wrapper.
    std::shared_ptr<Engine::Event<>> onClicked = std::make_shared<Engine::Event<>>();
};

} // namespace Quelt
