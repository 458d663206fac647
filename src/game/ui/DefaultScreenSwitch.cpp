#include "game/ui/DefaultScreenSwitch.hpp"

#include "game/ui/ScreenSwitching.hpp"

namespace Quelt {

void SwitchWithDefaultBehaviour(ScreenSwitching* screenSwitching, Engine::SceneObject& screen,
                                SlidingScreensGroup* slidingScreensGroup, const std::function<void(bool)>& openImpl) {
    if (screenSwitching == nullptr) {
        openImpl(false);
        return;
    }
    screenSwitching->Switch(
        screenSwitching->CreateDefaultSwitchScreenBehaviour(
            screen, slidingScreensGroup, [openImpl] { openImpl(false); }, nullptr, [openImpl] { openImpl(true); }),
        false);
}

} // namespace Quelt
