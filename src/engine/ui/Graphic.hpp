#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Rect.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/InterfaceDrawable.hpp"

namespace Engine {

class InterfaceRect;

// Something drawn in an interface rectangle, and a possible target of pointer rays.
class Graphic : public Component, public IInterfaceDrawable {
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

    // Whether a point of the rectangle's own space hits the graphic (the whole rectangle by default).
    virtual bool HitsLocalPoint(Vector2 localPoint, const Rect& local) const { return local.Contains(localPoint); }

    InterfaceRect* GetRect() const;

private:
    Color color = Color::White();
    Color stateTint = Color::White();
    bool raycastTarget = true;
};

} // namespace Engine
