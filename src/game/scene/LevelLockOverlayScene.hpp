#pragma once

namespace Engine {
class InterfaceImage;
class RichTextLabel;
class SceneObject;
} // namespace Engine

namespace Quelt {

class SceneKit;

// The cover of a list row's button while the row is locked ("Locked"): the required level over a thin
// bar of the level reached towards it. The bar clips its fill, which runs on past the end once the
// level is past the required one and the row still waits for another requirement.
class LevelLockOverlayScene {
public:
    struct Parts {
        Engine::SceneObject* overlay = nullptr;
        Engine::InterfaceImage* face = nullptr;
        Engine::RichTextLabel* levelText = nullptr;
        Engine::InterfaceImage* levelFill = nullptr;
    };

    // Over the raised button's whole face, down to its lip, so none of the face shows round it. A
    // face that takes touches keeps them from the button below.
    static Parts Build(const SceneKit& kit, Engine::SceneObject& button, float buttonWidth, bool takesTouches);
};

} // namespace Quelt
