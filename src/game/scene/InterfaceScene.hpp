#pragma once

namespace Engine {
class Scene;
class SceneObject;
} // namespace Engine

namespace Quelt {

namespace Tutorial {
class TutorialTools;
}

class ActionPerformUI;
class LoadingScreen;
class MainUI;
class PopupsStack;
class PrivacyPolicyPopup;
class ScreenSwitching;
class ScreensButtonsSwitcher;
class SlidingScreensGroup;
class StatusWarnings;

// The authored interface: one reference canvas with the screens area, the top and bottom bars,
// the feedback label, the loading screen and the popups, every reference set.
class InterfaceScene {
public:
    struct Parts {
        Engine::SceneObject* root = nullptr;
        Engine::SceneObject* screens = nullptr;
        MainUI* mainUI = nullptr;
        ScreenSwitching* screenSwitching = nullptr;
        SlidingScreensGroup* mainScreensGroup = nullptr;
        ScreensButtonsSwitcher* bottomBar = nullptr;
        StatusWarnings* statusWarnings = nullptr;
        ActionPerformUI* actionOverlay = nullptr;
        PopupsStack* popupsStack = nullptr;
        PrivacyPolicyPopup* privacyPolicyPopup = nullptr;
        LoadingScreen* loadingScreen = nullptr;
        Tutorial::TutorialTools* tutorialTools = nullptr;
    };

    // Registers the theme's sprites and builds the interface under a new root object "Interface".
    static Parts Build(Engine::Scene& scene);
};

} // namespace Quelt
