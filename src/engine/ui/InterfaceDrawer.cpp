#include "engine/ui/InterfaceDrawer.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/DrawPlacement.hpp"
#include "engine/ui/InterfaceDrawable.hpp"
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
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->IsEnabled()) {
            alpha = group->GetIgnoreParentGroups() ? group->GetAlpha() : alpha * group->GetAlpha();
        }
    }
    if (alpha <= 0.0f) {
        return;
    }
    const auto* rect = object.GetComponent<InterfaceRect>();
    const Rect local = rect ? rect->PlaceIn(parentRect) : parentRect;
    const Affine2 world = parentWorld * InterfaceRect::PlacementOf(object);

    const auto* mask = object.GetComponent<Mask>();
    const bool clips = mask != nullptr && mask->IsEnabled();
    if (!clips || mask->GetShowMaskGraphic()) {
        GraphicDrawContext context{list, world, local, alpha, Canvas::ReferenceSize.y};
        for (std::size_t i = 0; i < object.GetComponentCount(); ++i) {
            Component& component = object.GetComponentAt(i);
            if (!component.IsEnabled()) {
                continue;
            }
            if (const auto* drawable = dynamic_cast<const IInterfaceDrawable*>(&component)) {
                drawable->Draw(context);
            }
        }
    }
    if (clips) {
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
        DrawObject(root, Rect{}, InterfaceTree::ParentWorld(root), 1.0f, list);
    }
}

} // namespace Engine
