#pragma once

#include "engine/math/Vector2.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "game/ui/TapHand.hpp"

namespace Quelt::Tutorial {

// The pointing hand of the tutorial: taps at the centre of a target and follows it while it moves.
class TutorialHandController : public Engine::Component {
public:
    // The side the hand comes from.
    enum class Direction { UpperRight = 0, BottomRight = 1, BottomLeft = 2, UpperLeft = 3 };

    static constexpr float UpperRotationDegrees = 75.0f;

    Engine::Ref<TapHand> tapHand;

    void ShowAt(Engine::InterfaceRect* newTarget, Direction handFromDirection) {
        ShowAt(newTarget, handFromDirection, {0.0f, 0.0f});
    }
    void ShowAt(Engine::InterfaceRect* newTarget, Direction handFromDirection, Engine::Vector2 newOffset);
    // Hides the hand; the target stays stored.
    void Hide();
    void UpdatePosition();

    Engine::InterfaceRect* Target() const { return target.Get(); }
    Engine::Vector2 Offset() const { return offset; }

protected:
    void OnCreate() override;
    void OnAfterFrame() override { UpdatePosition(); }

private:
    Engine::InterfaceRect* HandRect() const;

    Engine::Ref<Engine::InterfaceRect> target;
    Engine::Vector2 offset;
};

} // namespace Quelt::Tutorial
