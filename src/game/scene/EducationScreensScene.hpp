#pragma once

namespace Engine {
class SceneObject;
}

namespace Quelt {

class ActionPerformUI;
class EducationScreen;
class SceneKit;
class ScreenSwitching;
class ScreensButtonsSwitcher;
class StatusWarnings;
class StudyScreen;

// The school: the list of educations and the study screen with its big tap button.
class EducationScreensScene {
public:
    struct Context {
        ScreensButtonsSwitcher* bottomBar = nullptr;
        ScreenSwitching* screenSwitching = nullptr;
        StatusWarnings* statusWarnings = nullptr;
        ActionPerformUI* actionPerformUI = nullptr;
    };
    struct Parts {
        EducationScreen* educationScreen = nullptr;
        StudyScreen* studyScreen = nullptr;
    };

    static Parts Build(const SceneKit& kit, Engine::SceneObject& screens, const Context& context);
};

} // namespace Quelt
