#pragma once

#include "engine/events/Event.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"

#include <optional>
#include <string>

namespace Quelt::Tutorial {

// Blocks every touch except inside a hole around one target rectangle, optionally darkening the
// rest. Four panels (below, above, left and right of the hole) take the touches and report them;
// a touch inside the hole reaches whatever lies below. The lock must cover its canvas: the panels
// are placed in canvas units from the canvas's bottom-left corner.
class TutorialScreenLock : public Engine::Component {
public:
    // Extra room around the target, in canvas units.
    class Padding {
    public:
        Padding() = default;
        Padding(float left, float right, float top, float bottom)
            : left(left), right(right), top(top), bottom(bottom) {}
        float Left() const { return left; }
        float Right() const { return right; }
        float Top() const { return top; }
        float Bottom() const { return bottom; }

    private:
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    // The shade drawn over the locked area while the lock is visible.
    Engine::Color lockColor = Engine::Color::Black();

    Engine::Event<>& OnLockedAreaPress() { return *onLockedAreaPress; }

    // Locks everything: one panel over the whole canvas, shaded.
    void LockWholeScreen();
    void LockEverythingExceptTarget(Engine::InterfaceRect* newTarget) {
        LockEverythingExceptTarget(newTarget, std::nullopt, true);
    }
    // Without padding the hole is the target's bounds; not visible still blocks, fully transparent.
    void LockEverythingExceptTarget(Engine::InterfaceRect* newTarget, std::optional<Padding> newPadding,
                                    bool isVisible);
    void Hide();
    // Places the panels around the target (when there is one) and colours them.
    void UpdatePanels();
    // A touch-catching panel under the lock that reports its clicks; it starts inactive.
    Engine::InterfaceImage& CreatePanel(const std::string& name);
    // Places a panel by its lower-left corner, in canvas units from the canvas's lower-left corner.
    static void SetPanel(Engine::InterfaceRect& rectangle, Engine::Vector2 position, Engine::Vector2 size);

    Engine::InterfaceImage* Top() const { return top.Get(); }
    Engine::InterfaceImage* Bottom() const { return bottom.Get(); }
    Engine::InterfaceImage* Left() const { return left.Get(); }
    Engine::InterfaceImage* Right() const { return right.Get(); }
    Engine::InterfaceRect* Target() const { return target.Get(); }
    bool IsVisible() const { return visible; }

protected:
    void OnCreate() override;
    void OnAfterFrame() override { UpdatePanels(); }

private:
    void SetPanelsActive(bool active);
    Engine::Vector2 CanvasSize() const;

    Engine::Ref<Engine::InterfaceRect> canvasRect;
    Engine::Ref<Engine::InterfaceImage> top;
    Engine::Ref<Engine::InterfaceImage> bottom;
    Engine::Ref<Engine::InterfaceImage> left;
    Engine::Ref<Engine::InterfaceImage> right;
    Engine::Ref<Engine::InterfaceRect> target;
    Padding padding;
    bool visible = false;
    Engine::RuntimeField<Engine::Event<>> onLockedAreaPress;
};

} // namespace Quelt::Tutorial
