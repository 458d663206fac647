#pragma once

namespace Engine {
class SceneObject;
}

namespace Quelt {

class ActionPerformUI;
class SceneKit;
class StatusWarnings;

// The shared feedback label above the bottom bar, and the progress overlay of timed actions.
class FeedbackScene {
public:
    static StatusWarnings& BuildFeedbackLabel(const SceneKit& kit, Engine::SceneObject& root);
    static ActionPerformUI& BuildActionOverlay(const SceneKit& kit, Engine::SceneObject& layer);
};

} // namespace Quelt
