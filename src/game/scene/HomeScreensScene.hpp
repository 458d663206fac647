#pragma once

#include "game/scene/ScreensContext.hpp"

namespace Engine {
class SceneObject;
}

namespace Quelt {

class BookshelfScreen;
class FridgeScreen;
class HomeScreen;
class SceneKit;
class TasksListPopupScreen;

// The home screens: the scrolled flat with its furniture, the fridge and bookshelf lists, and the
// tasks board that lies over the screens' area.
class HomeScreensScene {
public:
    using Context = ScreensContext;
    struct Parts {
        HomeScreen* homeScreen = nullptr;
        FridgeScreen* fridgeScreen = nullptr;
        BookshelfScreen* bookshelfScreen = nullptr;
        TasksListPopupScreen* tasksListPopupScreen = nullptr;
    };

    // The screens go into `screens`; the tasks board gets a layer of its own under `root`, placed
    // over the screens' area (top `areaTop`, height `areaHeight`), so the bars stay usable.
    static Parts Build(const SceneKit& kit, Engine::SceneObject& root, Engine::SceneObject& screens, float areaTop,
                       float areaHeight, const Context& context);
};

} // namespace Quelt
