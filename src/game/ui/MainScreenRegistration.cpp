/*
 * Connects a main-area screen to the switchers around it. RegisterMainScreen passes the screen's
 * open and close callbacks to each switcher that is set, and MarkOpened and MarkClosed later
 * report what the screen did. Each pointer is tested on its own, so a missing switcher does not
 * stop the others.
 */
#include "game/ui/MainScreenRegistration.hpp"

#include "engine/ui/InterfaceRect.hpp"
#include "game/ui/HideableTabsSwitcher.hpp"
#include "game/ui/ScreenSlideCloseBehaviour.hpp"
#include "game/ui/ScreenSwitching.hpp"
#include "game/ui/ScreensButtonsSwitcher.hpp"
#include "game/ui/SlidingScreensGroup.hpp"

namespace Quelt {

void MainScreenSwitchers::MarkOpened(Engine::SceneObject& screen, bool asReturn) const {
    if (mainButtonsSwitcher) {
        mainButtonsSwitcher->SetButtonForScreen(screen);
    }
    if (tabSwitcher) {
        tabSwitcher->RegisterScreenSwitched(screen, asReturn);
    }
}

// Leaves the bottom bar alone: only the tab row is told of a close.
void MainScreenSwitchers::MarkClosed(const Engine::SceneObject& screen) const {
    if (tabSwitcher) {
        tabSwitcher->RegisterScreenClosed(screen);
    }
}

void RegisterMainScreen(Engine::SceneObject& screen, const MainScreenSwitchers& switchers,
                        const std::function<void()>& open, const std::function<void()>& close) {
    if (switchers.mainButtonsSwitcher) {
        switchers.mainButtonsSwitcher->RegisterDefaultOpenBehaviour(screen, open);
    }
    if (switchers.tabSwitcher) {
        switchers.tabSwitcher->RegisterDefaultOpenBehaviour(screen, open);
    }
    if (switchers.slidingScreensGroup) {
        // The same close callback goes here and to the screen switching below, so both routes end
        // in one action.
        switchers.slidingScreensGroup->RegisterCloseBehaviour(
            screen, ScreenSlideCloseBehaviour(screen.GetComponent<Engine::InterfaceRect>(), close));
    }
    if (switchers.screenSwitching) {
        switchers.screenSwitching->RegisterDisableImplementation(screen, close);
    }
}

} // namespace Quelt
