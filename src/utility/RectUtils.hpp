#pragma once

namespace Engine {
class InterfaceRect;
}

namespace Quelt::Utility {

// Sets one coordinate of a rectangle's anchors, offsets or anchored position and keeps every other one
// (progress fills are sized between two anchors with these).
class RectUtils {
public:
    static void SetAnchorXMin(Engine::InterfaceRect& rect, float newValue);
    static void SetAnchorXMax(Engine::InterfaceRect& rect, float newValue);
    static void SetAnchorsX(Engine::InterfaceRect& rect, float newValue);
    static void SetAnchorsY(Engine::InterfaceRect& rect, float newValue);
    static void SetOffsetXMin(Engine::InterfaceRect& rect, float newValue);
    static void SetOffsetXMax(Engine::InterfaceRect& rect, float newValue);
    static void SetAnchoredPositionX(Engine::InterfaceRect& rect, float newValue);
    static void SetAnchoredPositionY(Engine::InterfaceRect& rect, float newValue);
};

} // namespace Quelt::Utility
