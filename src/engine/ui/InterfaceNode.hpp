#pragma once

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/ComponentRoles.hpp"

#include <vector>

namespace Engine {

class IInterfaceDrawable;
class InterfaceRect;
class Mask;

// What the tree walks need of one object, gathered in one pass over its components: its rectangle, the
// combined effect of its enabled canvas groups and whether an enabled mask clips its children. Objects
// without a rectangle take no part in the interface.
struct InterfaceNode {
    const InterfaceRect* rect = nullptr;
    // The roles of the object's components; null for an object without a rectangle.
    const std::vector<ComponentRole>* roles = nullptr;
    const Mask* mask = nullptr;
    bool hasGroup = false;
    float groupAlpha = 1.0f;
    bool groupBlocks = true;
    bool ignoreParentGroups = false;

    static InterfaceNode Of(const SceneObject& object);

    // The opacity and ray blocking below this object, given those above it.
    float Alpha(float parentAlpha) const;
    bool Blocks(bool parentBlocks) const;
};

} // namespace Engine
