#pragma once

#include "game/scene/ScreensContext.hpp"

namespace Engine {
class SceneObject;
}

namespace Quelt {

class BookshelfScreen;
class FridgeScreen;
class SceneKit;

// The fridge and bookshelf screens: a header, a shop button, a pooled list and an empty state.
class HouseholdListsScene {
public:
    using Context = ScreensContext;

    static FridgeScreen& BuildFridge(const SceneKit& kit, Engine::SceneObject& screens, const Context& context);
    static BookshelfScreen& BuildBookshelf(const SceneKit& kit, Engine::SceneObject& screens, const Context& context);
};

} // namespace Quelt
