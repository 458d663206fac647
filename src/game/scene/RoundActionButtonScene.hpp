#pragma once

#include "engine/math/Color.hpp"

namespace Engine {
class Button;
class InterfaceImage;
class ParticleSystem;
class SceneObject;
} // namespace Engine

namespace Quelt {

class SceneKit;

// The big round button of a tap action ("TapButton": an icon over a caption), the ring round it that
// fills as the action runs ("Progress"), and the burst that celebrates its end.
class RoundActionButtonScene {
public:
    struct Look {
        Engine::Color color;
        const char* icon = nullptr;
        const char* caption = nullptr;
        const char* burstName = nullptr;
        const char* burstSprite = nullptr;
        int burstCount = 20;
    };
    struct Parts {
        Engine::Button* button = nullptr;
        Engine::InterfaceImage* progressFill = nullptr;
        Engine::ParticleSystem* burst = nullptr;
    };

    // Centred across the screen at centreY (top-down).
    static Parts Build(const SceneKit& kit, Engine::SceneObject& screen, float centreY, const Look& look);
};

} // namespace Quelt
