/*
 * Wraps a screen's open function in the default switch behaviour and hands it to the screen
 * switching, or calls it directly when there is none.
 */
#include "game/ui/DefaultScreenSwitch.hpp"

#include "game/ui/ScreenSwitching.hpp"

namespace Quelt {

void SwitchWithDefaultBehaviour(ScreenSwitching* screenSwitching, Engine::SceneObject& screen,
                                SlidingScreensGroup* slidingScreensGroup, const std::function<void(bool)>& openImpl,
                                bool asReturn) {
    // With no switching, openImpl gets false even if asReturn is true.
    if (screenSwitching == nullptr) {
        openImpl(false);
        return;
    }
    // The callbacks copy openImpl, since they may run after this function and its reference
    // parameter are gone.
    screenSwitching->Switch(
        screenSwitching->CreateDefaultSwitchScreenBehaviour(
            screen, slidingScreensGroup, [openImpl] { openImpl(false); }, nullptr, [openImpl] { openImpl(true); }),
        asReturn);
}

void SwitchWithDefaultBehaviour(ScreenSwitching* screenSwitching, Engine::SceneObject& screen,
                                SlidingScreensGroup* slidingScreensGroup, const std::function<void()>& open,
                                bool asReturn) {
    if (screenSwitching == nullptr) {
        open();
        return;
    }
    screenSwitching->Switch(screenSwitching->CreateDefaultSwitchScreenBehaviour(screen, slidingScreensGroup, open),
                            asReturn);
}

} // namespace Quelt
