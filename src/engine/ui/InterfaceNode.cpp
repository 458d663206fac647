/*
 * Gathers an object's enabled canvas groups and mask from its cached roles, then combines them
 * with the values handed down from the parent.
 */
#include "engine/ui/InterfaceNode.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/Mask.hpp"

namespace Engine {

InterfaceNode InterfaceNode::Of(const SceneObject& object) {
    InterfaceNode node;
    node.rect = InterfaceRect::Of(object);
    if (node.rect == nullptr) {
        // Not an interface object: no groups or masks of its own to honour.
        return node;
    }
    // Points into the rectangle's own cache, so the node is meant for short use: a rebuild of the
    // roles replaces the entries.
    node.roles = &node.rect->GetRoles();
    for (const ComponentRole& role : *node.roles) {
        if (!role.component->IsEnabled()) {
            continue;
        }
        if (const CanvasGroup* group = role.group) {
            node.hasGroup = true;
            // Several groups on one object combine: alphas 0.5 and 0.5 give 0.25, and one group
            // that does not block is enough to clear groupBlocks.
            node.groupAlpha *= group->GetAlpha();
            node.groupBlocks = node.groupBlocks && group->GetBlocksRaycasts();
            node.ignoreParentGroups = node.ignoreParentGroups || group->GetIgnoreParentGroups();
        } else if (role.mask != nullptr) {
            // With several enabled masks the last one wins.
            node.mask = role.mask;
        }
    }
    return node;
}

float InterfaceNode::Alpha(float parentAlpha) const {
    if (!hasGroup) {
        return parentAlpha;
    }
    // Under a parent alpha of 0.8, a group alpha of 0.25 gives 0.2, or 0.25 when parents are
    // ignored.
    return ignoreParentGroups ? groupAlpha : parentAlpha * groupAlpha;
}

bool InterfaceNode::Blocks(bool parentBlocks) const {
    if (!hasGroup) {
        return parentBlocks;
    }
    return ignoreParentGroups ? groupBlocks : parentBlocks && groupBlocks;
}

} // namespace Engine
