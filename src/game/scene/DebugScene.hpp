#pragma once

namespace Engine {
class SceneObject;
}

namespace Quelt {

class DebugUI;
class MainOverlayTest;
class MainOverlayTopBar;
class SceneKit;

namespace Debugging {
class DebugObject;
class FPSCounter;
} // namespace Debugging

// The developer tools: the debug panel over the whole canvas (opened from the settings popup's
// hidden entry), and the frame counter and the top-bar exercise under a debug marker, which keeps
// them hidden in the game as it ships.
class DebugScene {
public:
    struct Parts {
        DebugUI* debugUI = nullptr;
        Debugging::DebugObject* debugTools = nullptr;
        MainOverlayTest* overlayTest = nullptr;
        Debugging::FPSCounter* fpsCounter = nullptr;
    };

    // Built after the popups, so the panel lies above them.
    static Parts Build(const SceneKit& kit, Engine::SceneObject& root, MainOverlayTopBar& topBar);
};

} // namespace Quelt
