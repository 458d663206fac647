#pragma once

namespace Engine {
class SceneObject;
}

namespace Quelt {

class SceneKit;
class ScreenSwitching;
class ScreensButtonsSwitcher;
class StatsScreen;
class StatusWarnings;

// The statistics screen, opened from the top bar's avatar over the current screen.
class StatsScreenScene {
public:
    struct Context {
        ScreensButtonsSwitcher* bottomBar = nullptr;
        ScreenSwitching* screenSwitching = nullptr;
        StatusWarnings* statusWarnings = nullptr;
    };

    static StatsScreen& Build(const SceneKit& kit, Engine::SceneObject& screens, const Context& context);
};

} // namespace Quelt
