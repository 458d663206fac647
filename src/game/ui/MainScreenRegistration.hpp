#pragma once

#include "engine/scene/Ref.hpp"

#include <functional>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Quelt {

class HideableTabsSwitcher;
class ScreenSwitching;
class ScreensButtonsSwitcher;
class SlidingScreensGroup;

// The switchers a screen of the main area registers with before its first frame; any may be unset.
struct MainScreenSwitchers {
    ScreensButtonsSwitcher* mainButtonsSwitcher = nullptr;
    HideableTabsSwitcher* tabSwitcher = nullptr;
    SlidingScreensGroup* slidingScreensGroup = nullptr;
    ScreenSwitching* screenSwitching = nullptr;

    // The bottom bar lights the screen's button and the tab row records it as the open tab.
    void MarkOpened(Engine::SceneObject& screen, bool asReturn) const;
    // The tab row forgets the screen.
    void MarkClosed(const Engine::SceneObject& screen) const;
};

// Registers the screen's opening with its bottom bar and tab row, its slide-out with its sliding group
// and its closing with its screen switching.
void RegisterMainScreen(Engine::SceneObject& screen, const MainScreenSwitchers& switchers,
                        const std::function<void()>& open, const std::function<void()>& close);

// A call of the screen's method that does nothing once the screen is destroyed.
template <class Screen, class Owner, class... Args>
std::function<void(Args...)> WhileAlive(Screen& screen, void (Owner::*method)(Args...)) {
    return [self = Engine::Ref<Screen>(&screen), method](Args... args) {
        if (Screen* alive = self.Get()) {
            (alive->*method)(args...);
        }
    };
}

} // namespace Quelt
