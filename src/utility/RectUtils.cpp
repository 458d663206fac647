/*
 * Changes single coordinates of an interface rectangle. Where a rectangle setter takes a whole
 * pair, the other coordinate is read back first and passed in unchanged.
 */
#include "utility/RectUtils.hpp"

#include "engine/ui/InterfaceRect.hpp"

namespace Quelt::Utility {

void RectUtils::SetAnchorXMin(Engine::InterfaceRect& rect, float newValue) {
    rect.SetAnchorMinX(newValue);
}
void RectUtils::SetAnchorXMax(Engine::InterfaceRect& rect, float newValue) {
    rect.SetAnchorMaxX(newValue);
}

void RectUtils::SetAnchorsX(Engine::InterfaceRect& rect, float newValue) {
    // Both anchors get the same x and keep their own y: with 0.5, anchors (0, 0.2) and (1, 0.8)
    // become (0.5, 0.2) and (0.5, 0.8).
    rect.SetAnchors({newValue, rect.GetAnchorMin().y}, {newValue, rect.GetAnchorMax().y});
}

void RectUtils::SetAnchorsY(Engine::InterfaceRect& rect, float newValue) {
    rect.SetAnchors({rect.GetAnchorMin().x, newValue}, {rect.GetAnchorMax().x, newValue});
}

void RectUtils::SetOffsetXMin(Engine::InterfaceRect& rect, float newValue) {
    // The current y has to be passed along, since the setter replaces both coordinates.
    rect.SetOffsetMin({newValue, rect.GetOffsetMin().y});
}

void RectUtils::SetOffsetXMax(Engine::InterfaceRect& rect, float newValue) {
    rect.SetOffsetMax({newValue, rect.GetOffsetMax().y});
}

void RectUtils::SetAnchoredPositionX(Engine::InterfaceRect& rect, float newValue) {
    rect.SetAnchoredPosition({newValue, rect.GetAnchoredPosition().y});
}

void RectUtils::SetAnchoredPositionY(Engine::InterfaceRect& rect, float newValue) {
    rect.SetAnchoredPosition({rect.GetAnchoredPosition().x, newValue});
}

} // namespace Quelt::Utility
