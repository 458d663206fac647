#pragma once

#include "game/scene/ScreensContext.hpp"

namespace Engine {
class SceneObject;
}

namespace Quelt {

class HideableTabsSwitcher;
class JobsScreen;
class SceneKit;
class TabButton;
class TabSwitcher;
class WorkScreen;
class WorkTabsCheckOutIcons;

// The work tab group: the tab row, the work screen with its big tap button and the jobs list.
class WorkScreensScene {
public:
    using Context = ScreensContext;
    struct Parts {
        WorkScreen* workScreen = nullptr;
        JobsScreen* jobsScreen = nullptr;
        WorkTabsCheckOutIcons* tabsCheckOutIcons = nullptr;
        // The business tab waits for its screen, which the business screens' builder pairs with it.
        TabSwitcher* tabSwitcher = nullptr;
        HideableTabsSwitcher* tabRow = nullptr;
        TabButton* businessTab = nullptr;
        TabButton* casinoTab = nullptr;
    };

    static Parts Build(const SceneKit& kit, Engine::SceneObject& screens, const Context& context);
};

} // namespace Quelt
