/*
 * Gives the registrar an action that raises the click event.
 */
#include "game/ui/ScreenSwitchSimpleButton.hpp"

namespace Quelt {

ScreenSwitchSimpleButton::ScreenSwitchSimpleButton(const Registrar& registrar) {
    if (registrar) {
        // A weak pointer, so that the action alone doesn't keep the event alive.
        std::weak_ptr<Engine::Event<>> event = onClicked;
        registrar([event] {
            if (auto alive = event.lock()) {
                alive->Raise();
            }
        });
    }
}

} // namespace Quelt
