#pragma once

#include "game/scene/ScreensContext.hpp"

namespace Engine {
class SceneObject;
}

namespace Quelt {

class SceneKit;
class StatsScreen;

// The statistics screen, opened from the top bar's avatar over the current screen.
class StatsScreenScene {
public:
    using Context = ScreensContext;

    static StatsScreen& Build(const SceneKit& kit, Engine::SceneObject& screens, const Context& context);
};

} // namespace Quelt
