#pragma once

namespace Engine {
class SceneObject;
}

namespace Quelt {

class ActionPerformUI;
class BookshelfScreen;
class FridgeScreen;
class SceneKit;
class ScreenSwitching;
class ScreensButtonsSwitcher;
class StatusWarnings;

// The fridge and bookshelf screens: a header, a shop button, a pooled list and an empty state.
class HouseholdListsScene {
public:
    struct Context {
        ScreensButtonsSwitcher* bottomBar = nullptr;
        ScreenSwitching* screenSwitching = nullptr;
        StatusWarnings* statusWarnings = nullptr;
        ActionPerformUI* actionPerformUI = nullptr;
    };

    static FridgeScreen& BuildFridge(const SceneKit& kit, Engine::SceneObject& screens, const Context& context);
    static BookshelfScreen& BuildBookshelf(const SceneKit& kit, Engine::SceneObject& screens, const Context& context);
};

} // namespace Quelt
