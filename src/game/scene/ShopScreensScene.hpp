#pragma once

namespace Engine {
class SceneObject;
}

namespace Quelt {

class HideableTabsSwitcher;
class SceneKit;
class ScreenSwitching;
class ScreensButtonsSwitcher;
class ShopBooksScreen;
class ShopFoodScreen;
class ShopFurnitureScreen;
class ShopTransportScreen;
class SlidingScreensGroup;
class StatusWarnings;

// The shop tab group: the tab row over four sliding shops (food, books, transport, furniture),
// each a baked list of rows with a buy button.
class ShopScreensScene {
public:
    struct Context {
        ScreensButtonsSwitcher* bottomBar = nullptr;
        ScreenSwitching* screenSwitching = nullptr;
        StatusWarnings* statusWarnings = nullptr;
    };
    struct Parts {
        ShopFoodScreen* foodScreen = nullptr;
        ShopBooksScreen* booksScreen = nullptr;
        ShopTransportScreen* transportScreen = nullptr;
        ShopFurnitureScreen* furnitureScreen = nullptr;
        HideableTabsSwitcher* tabs = nullptr;
        SlidingScreensGroup* slidingScreensGroup = nullptr;
    };

    static Parts Build(const SceneKit& kit, Engine::SceneObject& screens, const Context& context);
};

} // namespace Quelt
