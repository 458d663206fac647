#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/tween/Tween.hpp"

namespace Engine {

class CanvasGroup;
class Graphic;
class InterfaceImage;
class InterfaceRect;
class LayoutElement;

// Tweens of interface properties, on the runtime's tween machinery. Each tween's target is what it
// animates: the rectangle's scene object for placement tweens (as for the scene's own scale tweens), else
// the component; so killing by target finds it, and it dies with its target. A tween starts from the property's
// value when it begins playing, runs on the game clock with the default ease unless set otherwise.
namespace UiTweens {

Tween Alpha(CanvasGroup& group, float endValue, float duration);
// No snapping to whole units.
Tween AnchoredPosition(InterfaceRect& rect, Vector2 endValue, float duration);
Tween AnchoredPositionX(InterfaceRect& rect, float endValue, float duration);
Tween AnchoredPositionY(InterfaceRect& rect, float endValue, float duration);
Tween Scale(InterfaceRect& rect, Vector3 endValue, float duration);
Tween Scale(InterfaceRect& rect, float endUniform, float duration);
// One axis of the scale: 0 x, 1 y, 2 z.
Tween ScaleAxis(InterfaceRect& rect, int axis, float endValue, float duration);
Tween SizeDelta(InterfaceRect& rect, Vector2 endValue, float duration);
Tween AnchorMin(InterfaceRect& rect, Vector2 endValue, float duration);
Tween AnchorMax(InterfaceRect& rect, Vector2 endValue, float duration);
Tween FillAmount(InterfaceImage& image, float endValue, float duration);
Tween GraphicColor(Graphic& graphic, Color endValue, float duration);
// Preferred width and height of a layout element.
Tween PreferredSize(LayoutElement& element, Vector2 endValue, float duration);

} // namespace UiTweens
} // namespace Engine
