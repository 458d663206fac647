#pragma once

#include "game/scene/ScreensContext.hpp"

namespace Engine {
class SceneObject;
}

namespace Quelt {

class EducationScreen;
class SceneKit;
class StudyScreen;

// The school: the list of educations and the study screen with its big tap button.
class EducationScreensScene {
public:
    using Context = ScreensContext;
    struct Parts {
        EducationScreen* educationScreen = nullptr;
        StudyScreen* studyScreen = nullptr;
    };

    static Parts Build(const SceneKit& kit, Engine::SceneObject& screens, const Context& context);
};

} // namespace Quelt
