/*
 * Casts each component of an object to its interface roles once and hands out the stored result
 * until the object's components change. Of asks Matches whether the stored pointers still line up
 * with the object's list, and rebuilds the whole vector if not. The returned reference is to the
 * member itself, so a later rebuild changes what an earlier caller sees.
 */
#include "engine/ui/ComponentRoles.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LinearLayoutGroup.hpp"
#include "engine/ui/Mask.hpp"

namespace Engine {

bool ComponentRoles::Matches(const SceneObject& object) const {
    if (roles.size() != object.GetComponentCount()) {
        return false;
    }
    for (std::size_t i = 0; i < roles.size(); ++i) {
        // Order matters as well as membership: two swapped components force a rebuild, which keeps
        // roles[i] describing component i.
        if (roles[i].component != &object.GetComponentAt(i)) {
            return false;
        }
    }
    return true;
}

const std::vector<ComponentRole>& ComponentRoles::Of(const SceneObject& object) {
    if (Matches(object)) {
        return roles;
    }
    roles.clear();
    roles.reserve(object.GetComponentCount());
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        ComponentRole role;
        // Failed casts leave null, and one component can fill several fields: an InterfaceImage
        // sets drawable, graphic and contributor.
        role.component = &component;
        role.drawable = dynamic_cast<const IInterfaceDrawable*>(&component);
        role.graphic = dynamic_cast<const Graphic*>(&component);
        role.group = dynamic_cast<const CanvasGroup*>(&component);
        role.mask = dynamic_cast<const Mask*>(&component);
        role.contributor = dynamic_cast<const LayoutContributor*>(&component);
        role.element = dynamic_cast<const LayoutElement*>(&component);
        role.layoutGroup = dynamic_cast<LinearLayoutGroup*>(&component);
        role.fitter = dynamic_cast<ContentSizeFitter*>(&component);
        roles.push_back(role);
    }
    return roles;
}

} // namespace Engine
