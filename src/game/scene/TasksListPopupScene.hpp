#pragma once

namespace Engine {
class SceneObject;
}

namespace Quelt {

class SceneKit;
class TasksListPopupScreen;

// The tasks board: a dimmed background, the board with its two tabs, the daily rows and the
// life-goals panel.
class TasksListPopupScene {
public:
    static TasksListPopupScreen& Build(const SceneKit& kit, Engine::SceneObject& layer);
};

} // namespace Quelt
