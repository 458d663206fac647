#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Rect.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Affine2.hpp"

namespace Engine {

class DrawList;
class InterfaceRect;

// What a graphic needs to draw itself: its placement on the canvas and the opacity of its canvas groups.
struct GraphicDrawContext {
    DrawList& list;
    Affine2 world;
    Rect local;
    float alpha = 1.0f;
    float canvasHeight = 960.0f;
};

// Something drawn in an interface rectangle, and a possible target of pointer rays.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    // A tint laid over the colour by a button's pressed or disabled look.
    Color GetStateTint() const { return stateTint; }
    void SetStateTint(Color value) { stateTint = value; }
    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    // The colour the graphic is drawn in: its colour, the state tint and the canvas groups' alpha.
    Color DrawColor(float groupAlpha) const;

    virtual void Draw(GraphicDrawContext& context) const = 0;
    // Whether a point of the rectangle's own space hits the graphic (the whole rectangle by default).
    virtual bool HitsLocalPoint(Vector2 localPoint, const Rect& local) const { return local.Contains(localPoint); }

    InterfaceRect* GetRect() const;

private:
    Color color = Color::White();
    Color stateTint = Color::White();
    bool raycastTarget = true;
};

} // namespace Engine
