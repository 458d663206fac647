#pragma once

#include <vector>

namespace Engine {

class CanvasGroup;
class Component;
class ContentSizeFitter;
class Graphic;
class IInterfaceDrawable;
class LayoutContributor;
class LayoutElement;
class LinearLayoutGroup;
class Mask;
class SceneObject;

// One component of an interface object and the interface roles it plays, found once by casting.
struct ComponentRole {
    Component* component = nullptr;
    const IInterfaceDrawable* drawable = nullptr;
    const Graphic* graphic = nullptr;
    const CanvasGroup* group = nullptr;
    const Mask* mask = nullptr;
    const LayoutContributor* contributor = nullptr;
    const LayoutElement* element = nullptr;
    LinearLayoutGroup* layoutGroup = nullptr;
    ContentSizeFitter* fitter = nullptr;
};

// The roles of an object's components, kept until its component list changes: the layout, drawing and
// pointer walks visit every interface object every frame, and casting each component each time would
// dominate their cost.
class ComponentRoles {
public:
    // The roles for the object's components as they are now.
    const std::vector<ComponentRole>& Of(const SceneObject& object);

private:
    bool Matches(const SceneObject& object) const;
    std::vector<ComponentRole> roles;
};

} // namespace Engine
