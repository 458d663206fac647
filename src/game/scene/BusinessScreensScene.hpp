#pragma once

#include "game/scene/WorkScreensScene.hpp"

namespace Engine {
class SceneObject;
}

namespace Quelt {

class BusinessManageScreen;
class BusinessScreen;
class SceneKit;

// The business list in the work tab group, and the manage screen of one started business.
class BusinessScreensScene {
public:
    struct Parts {
        BusinessScreen* businessScreen = nullptr;
        BusinessManageScreen* businessManageScreen = nullptr;
    };

    // Pairs the list with the work group's business tab and appends it to the sliding group.
    static Parts Build(const SceneKit& kit, Engine::SceneObject& screens, const WorkScreensScene::Context& context,
                       const WorkScreensScene::Parts& work);
};

} // namespace Quelt
