#pragma once

namespace Engine {
class SceneObject;
}

namespace Quelt {

class SceneKit;

namespace Tutorial {
class TutorialTools;
}

// The tutorial's tools over the whole canvas: the screen lock with its four panels, the texts,
// the pointing hand and the (inactive) skip button. Built above the screens and bars, below the
// popups, so a level-up shown during the tutorial can still be closed.
class TutorialScene {
public:
    static Tutorial::TutorialTools& Build(const SceneKit& kit, Engine::SceneObject& root);
};

} // namespace Quelt
