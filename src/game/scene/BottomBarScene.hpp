/*
 * Declares a stateless builder that takes a kit and a root object and hands back raw pointers to
 * the pieces of the bottom button row, so that the caller can wire them into other screens.
 */
#pragma once

namespace Engine {
class Button;
class SceneObject;
} // namespace Engine

namespace Quelt {

class CheckOutIcon;
class SceneKit;
class ScreensButtonsSwitcher;
class StatusWarning;

// The row of main-screen buttons along the bottom edge.
class BottomBarScene {
public:
    // Pointers start out null, so a piece that was not filled in can be told by a null test.
    struct Parts {
        ScreensButtonsSwitcher* switcher = nullptr;
        Engine::Button* homeButton = nullptr;
        Engine::Button* workButton = nullptr;
        Engine::Button* educationButton = nullptr;
        Engine::Button* shopButton = nullptr;
        CheckOutIcon* homeCheckOutIcon = nullptr;
        StatusWarning* homeStatusWarning = nullptr;
        CheckOutIcon* workCheckOutIcon = nullptr;
        CheckOutIcon* educationsCheckOutIcon = nullptr;
        Engine::SceneObject* inputsBlock = nullptr;
    };

    static Parts Build(const SceneKit& kit, Engine::SceneObject& root);
};

} // namespace Quelt
