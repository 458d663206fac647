/*
 * Builds tweens from a getter, a setter, an end value and a duration, one small function per
 * interface property. Each function wraps its object in two closures and hands them to Make, which
 * creates the tween and ties it to an owner. Functions taking a rectangle use its scene object as
 * owner; the others use the component itself.
 */
#include "engine/ui/UiTweens.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/LayoutElement.hpp"

namespace Engine::UiTweens {

namespace {

// Callers name T explicitly, because it cannot be deduced from a lambda passed as a std::function.
template <class T>
Tween Make(const Object& owner, std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    return Tweens::To<T>(std::move(getter), std::move(setter), end, duration).SetTarget(owner);
}

// Returns a reference into the caller's vector, so a write through it changes that vector. An axis
// other than 0 or 1 selects z.
float& AxisOf(Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

} // namespace

Tween Alpha(CanvasGroup& group, float endValue, float duration) {
    // The closures copy a plain pointer, which does not keep the group alive. They depend on the
    // tween ending with its target, so the owner given to Make must not outlive what the pointer
    // refers to. The functions below follow the same pattern.
    CanvasGroup* g = &group;
    return Make<float>(
        group, [g] { return g->GetAlpha(); }, [g](float v) { g->SetAlpha(v); }, endValue, duration);
}

Tween AnchoredPosition(InterfaceRect& rect, Vector2 endValue, float duration) {
    InterfaceRect* r = &rect;
    return Make<Vector2>(
        rect.GetSceneObject(), [r] { return r->GetAnchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); },
        endValue, duration);
}

Tween AnchoredPositionX(InterfaceRect& rect, float endValue, float duration) {
    InterfaceRect* r = &rect;
    return Make<float>(
        rect.GetSceneObject(), [r] { return r->GetAnchoredPosition().x; },
        [r](float v) {
            // Reads the current y at each step instead of storing it at the start, so a tween of y
            // can run alongside without being overwritten.
            r->SetAnchoredPosition({v, r->GetAnchoredPosition().y});
        },
        endValue, duration);
}

Tween AnchoredPositionY(InterfaceRect& rect, float endValue, float duration) {
    InterfaceRect* r = &rect;
    return Make<float>(
        rect.GetSceneObject(), [r] { return r->GetAnchoredPosition().y; },
        [r](float v) {
            // The mirror case: x is read afresh and only y is driven.
            r->SetAnchoredPosition({r->GetAnchoredPosition().x, v});
        },
        endValue, duration);
}

Tween Scale(InterfaceRect& rect, Vector3 endValue, float duration) {
    InterfaceRect* r = &rect;
    return Make<Vector3>(
        rect.GetSceneObject(), [r] { return r->GetLocalScale(); }, [r](Vector3 v) { r->SetLocalScale(v); }, endValue,
        duration);
}

Tween Scale(InterfaceRect& rect, float endUniform, float duration) {
    // The start may still be uneven: from (1, 2, 1) to a uniform 3, each axis travels its own
    // distance and all end at 3.
    return Scale(rect, Vector3{endUniform, endUniform, endUniform}, duration);
}

Tween ScaleAxis(InterfaceRect& rect, int axis, float endValue, float duration) {
    InterfaceRect* r = &rect;
    // Out-of-range axes are pulled to the nearest valid one: -1 becomes 0 and 5 becomes 2.
    const int index = axis < 0 ? 0 : axis > 2 ? 2 : axis;
    return Make<float>(
        rect.GetSceneObject(),
        [r, index] {
            Vector3 scale = r->GetLocalScale();
            return AxisOf(scale, index);
        },
        [r, index](float v) {
            Vector3 scale = r->GetLocalScale();
            // Changes a local copy only; SetLocalScale then writes it back with the other two axes
            // as they are at this step.
            AxisOf(scale, index) = v;
            r->SetLocalScale(scale);
        },
        endValue, duration);
}

Tween SizeDelta(InterfaceRect& rect, Vector2 endValue, float duration) {
    InterfaceRect* r = &rect;
    return Make<Vector2>(
        rect.GetSceneObject(), [r] { return r->GetSizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, endValue,
        duration);
}

Tween AnchorMin(InterfaceRect& rect, Vector2 endValue, float duration) {
    InterfaceRect* r = &rect;
    return Make<Vector2>(
        rect.GetSceneObject(), [r] { return r->GetAnchorMin(); }, [r](Vector2 v) { r->SetAnchorMin(v); }, endValue,
        duration);
}

Tween AnchorMax(InterfaceRect& rect, Vector2 endValue, float duration) {
    InterfaceRect* r = &rect;
    return Make<Vector2>(
        rect.GetSceneObject(), [r] { return r->GetAnchorMax(); }, [r](Vector2 v) { r->SetAnchorMax(v); }, endValue,
        duration);
}

Tween FillAmount(InterfaceImage& image, float endValue, float duration) {
    InterfaceImage* i = &image;
    return Make<float>(
        image, [i] { return i->GetFillAmount(); }, [i](float v) { i->SetFillAmount(v); }, endValue, duration);
}

// The whole colour is driven, alpha included, so an end value meant to change only the tint has to
// repeat the current alpha.
Tween GraphicColor(Graphic& graphic, Color endValue, float duration) {
    Graphic* g = &graphic;
    return Make<Color>(
        graphic, [g] { return g->GetColor(); }, [g](Color v) { g->SetColor(v); }, endValue, duration);
}

// Joins two separate properties into one vector so that a single tween moves both over the same
// time; the setter splits them again.
Tween PreferredSize(LayoutElement& element, Vector2 endValue, float duration) {
    LayoutElement* e = &element;
    return Make<Vector2>(
        element,
        [e] {
            return Vector2{e->GetPreferredWidth(), e->GetPreferredHeight()};
        },
        [e](Vector2 v) {
            e->SetPreferredWidth(v.x);
            e->SetPreferredHeight(v.y);
        },
        endValue, duration);
}

} // namespace Engine::UiTweens
