/*
 * Blocks touches with four panels laid around a rectangular opening, or with one panel over the
 * whole canvas. The public calls store the target, padding and visibility, and UpdatePanels turns
 * them into panel positions and colours. A click on any panel raises the locked-area event, so
 * callers can also use the lock as a tap-anywhere surface.
 */
#include "game/tutorial/TutorialScreenLock.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "utility/PointerEvents.hpp"

#include <algorithm>

namespace Quelt::Tutorial {

void TutorialScreenLock::OnCreate() {
    if (Engine::Canvas* canvas = Engine::Canvas::Of(GetSceneObject())) {
        canvasRect = Engine::InterfaceRect::Of(canvas->GetSceneObject());
    }
    top = &CreatePanel("Top");
    bottom = &CreatePanel("Bottom");
    left = &CreatePanel("Left");
    right = &CreatePanel("Right");
}

Engine::InterfaceImage& TutorialScreenLock::CreatePanel(const std::string& name) {
    Engine::SceneObject& object = GetSceneObject().CreateChild(name);
    auto& rect = object.AddComponent<Engine::InterfaceRect>();
    SetPanel(rect, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto& image = object.AddComponent<Engine::InterfaceImage>();
    image.SetColor(lockColor);
    image.SetRaycastTarget(true);
    auto& relay = object.AddComponent<PointerEvents>();
    relay.OnClick().Subscribe([this](Engine::PointerEventData&) { onLockedAreaPress->Raise(); });
    // A new panel has no size and is inactive, so nothing is blocked until a lock call switches it
    // on.
    object.SetActive(false);
    return image;
}

// Anchors and pivot all sit at the lower left, so position and size are plain distances from the
// canvas's lower-left corner. UpdatePanels relies on this.
void TutorialScreenLock::SetPanel(Engine::InterfaceRect& rectangle, Engine::Vector2 position, Engine::Vector2 size) {
    rectangle.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rectangle.SetPivot({0.0f, 0.0f});
    rectangle.SetAnchoredPosition(position);
    rectangle.SetSizeDelta(size);
}

Engine::Vector2 TutorialScreenLock::CanvasSize() const {
    return canvasRect ? canvasRect->GetSize() : Engine::Vector2{};
}

void TutorialScreenLock::LockWholeScreen() {
    // Without a target, the UpdatePanels call at the end skips the layout and only sets the
    // colour, so the full-screen panel placed here is kept.
    target = nullptr;
    visible = true;
    SetPanelsActive(true);
    const Engine::Vector2 size = CanvasSize();
    if (bottom) {
        SetPanel(*bottom->GetRect(), {0.0f, 0.0f}, size);
    }
    for (Engine::InterfaceImage* panel : {top.Get(), left.Get(), right.Get()}) {
        if (panel != nullptr) {
            SetPanel(*panel->GetRect(), {0.0f, 0.0f}, {0.0f, 0.0f});
        }
    }
    UpdatePanels();
}

void TutorialScreenLock::LockEverythingExceptTarget(Engine::InterfaceRect* newTarget, std::optional<Padding> newPadding,
                                                    bool isVisible) {
    target = newTarget;
    padding = newPadding.value_or(Padding{});
    visible = isVisible;
    UpdatePanels();
}

void TutorialScreenLock::Hide() {
    // Dropping the target matters as much as hiding the panels: with one still stored, the next
    // UpdatePanels would switch them on again.
    target = nullptr;
    SetPanelsActive(false);
}

void TutorialScreenLock::SetPanelsActive(bool active) {
    for (Engine::InterfaceImage* panel : {top.Get(), bottom.Get(), left.Get(), right.Get()}) {
        if (panel != nullptr) {
            panel->GetSceneObject().SetActive(active);
        }
    }
}

void TutorialScreenLock::UpdatePanels() {
    if (target && canvasRect && top && bottom && left && right) {
        SetPanelsActive(true);
        const Engine::Rect canvas = canvasRect->GetRect();
        const float width = canvas.width;
        const float height = canvas.height;
        const Engine::Vector2 corner = canvas.Min();
        const Engine::Rect bounds = Engine::InterfaceRect::CalculateRelativeBounds(*canvasRect, *target);
        // Subtracting the canvas corner moves the bounds into the lower-left coordinates of
        // SetPanel. On a 1000 by 600 canvas with its corner at (-500, -300), a target from (-100,
        // -50) to (100, 50) with a padding of 20 on each side gives low (380, 230) and high (620,
        // 370).
        Engine::Vector2 low = bounds.Min() - corner - Engine::Vector2{padding.Left(), padding.Bottom()};
        Engine::Vector2 high = bounds.Max() - corner + Engine::Vector2{padding.Right(), padding.Top()};
        low = {std::clamp(low.x, 0.0f, width), std::clamp(low.y, 0.0f, height)};
        high = {std::clamp(high.x, 0.0f, width), std::clamp(high.y, 0.0f, height)};
        // A negative padding larger than the target can cross the two corners over.
        const float x0 = std::min(low.x, high.x);
        const float x1 = std::max(low.x, high.x);
        const float y0 = std::min(low.y, high.y);
        const float y1 = std::max(low.y, high.y);
        // Bottom and top span the full width, while left and right fill only the band between
        // them, so the panels never overlap and the shade is even. In the example above, bottom is
        // 230 high, top starts at 370 and is 230 high, and the side panels are 380 wide and 140
        // high.
        SetPanel(*bottom->GetRect(), {0.0f, 0.0f}, {width, y0});
        SetPanel(*top->GetRect(), {0.0f, y1}, {width, height - y1});
        SetPanel(*left->GetRect(), {0.0f, y0}, {x0, y1 - y0});
        SetPanel(*right->GetRect(), {x1, y0}, {width - x1, y1 - y0});
    }
    // Transparent panels still catch touches.
    const Engine::Color color = visible ? lockColor : Engine::Color::Clear();
    for (Engine::InterfaceImage* panel : {top.Get(), bottom.Get(), left.Get(), right.Get()}) {
        if (panel != nullptr) {
            panel->SetColor(color);
        }
    }
}

} // namespace Quelt::Tutorial
