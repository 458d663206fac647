#pragma once

#include "game/scene/ScreensContext.hpp"

namespace Engine {
class SceneObject;
}

namespace Quelt {

class HideableTabsSwitcher;
class SceneKit;
class ShopBooksScreen;
class ShopFoodScreen;
class ShopFurnitureScreen;
class ShopTransportScreen;
class SlidingScreensGroup;

// The shop tab group: the tab row over four sliding shops (food, books, transport, furniture),
// each a baked list of rows with a buy button.
class ShopScreensScene {
public:
    using Context = ScreensContext;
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
