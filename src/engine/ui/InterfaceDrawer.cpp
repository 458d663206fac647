/*
 * Walks the object tree from each root canvas and lets the enabled drawables append to the draw
 * list. DrawObject passes the rectangle, world map and opacity it worked out for an object down to
 * the children, so parents are placed before their descendants. An inactive or fully transparent
 * object ends the walk for its whole subtree.
 */
#include "engine/ui/InterfaceDrawer.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/DrawPlacement.hpp"
#include "engine/ui/InterfaceDrawable.hpp"
#include "engine/ui/InterfaceNode.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/InterfaceTree.hpp"
#include "engine/ui/Mask.hpp"

namespace Engine {

namespace {

void DrawObject(const SceneObject& object, const Rect& parentRect, const Affine2& parentWorld, float alpha,
                DrawList& list) {
    if (!object.IsActiveSelf()) {
        return;
    }
    const InterfaceNode node = InterfaceNode::Of(object);
    alpha = node.Alpha(alpha);
    if (alpha <= 0.0f) {
        return;
    }
    // PlaceIn may write the object's local position, which PlacementOf reads on the next line, so
    // the two cannot be swapped.
    const Rect local = node.rect ? node.rect->PlaceIn(parentRect) : parentRect;
    const Affine2 world = parentWorld * InterfaceRect::PlacementOf(object);

    // A mask that hides its graphic suppresses all drawables of its own object, yet the children
    // are still drawn and clipped.
    const bool clips = node.mask != nullptr;
    if (!clips || node.mask->GetShowMaskGraphic()) {
        GraphicDrawContext context{list, world, local, alpha, Canvas::ReferenceSize.y};
        if (node.roles != nullptr) {
            for (const ComponentRole& role : *node.roles) {
                if (role.drawable != nullptr && role.component->IsEnabled()) {
                    role.drawable->Draw(context);
                }
            }
        } else {
            // An object without a rectangle (a particle emitter, say) draws in its parent's rectangle.
            for (std::size_t i = 0; i < object.GetComponentCount(); ++i) {
                const Component& component = object.GetComponentAt(i);
                const auto* drawable = dynamic_cast<const IInterfaceDrawable*>(&component);
                if (drawable != nullptr && component.IsEnabled()) {
                    drawable->Draw(context);
                }
            }
        }
    }
    if (clips) {
        // Pushed after the object's own drawing, so the clip affects only the children. The region
        // is axis-aligned: a rotated mask clips to its enclosing box. The early returns all come
        // before this point, which keeps PushClip and PopClip paired.
        list.PushClip(DrawPlacement::Bounds(world, local, Canvas::ReferenceSize.y));
    }
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        DrawObject(object.GetChild(i), local, world, alpha, list);
    }
    if (clips) {
        list.PopClip();
    }
}

} // namespace

void InterfaceDrawer::Build(Scene& scene, DrawList& list) {
    for (Canvas* canvas : InterfaceTree::RootCanvases(scene)) {
        canvas->FitToReference();
        const SceneObject& root = canvas->GetSceneObject();
        // A root starts from an empty parent rectangle, the same value GetParentRect gives when no
        // ancestor has one, and from full opacity.
        DrawObject(root, Rect{}, InterfaceTree::ParentWorld(root), 1.0f, list);
    }
}

} // namespace Engine
