/*
 * Fits root canvases to the reference size and keeps the list of enabled ones. The enable, disable
 * and destroy hooks maintain that list, while ForceUpdateCanvases fits each root before rebuilding
 * its layout, which depends on the root's size.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/scene/Scene.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/InterfaceTree.hpp"
#include "engine/ui/LayoutSystem.hpp"
#include "engine/ui/Screen.hpp"

#include <algorithm>

namespace Engine {

float Canvas::ScaleFactor() {
    // The smaller ratio lets the whole reference area fit: a 1080 x 1440 screen gives 2 and 1.5,
    // so 1.5 is used.
    return std::min(Screen::Width() / ReferenceSize.x, Screen::Height() / ReferenceSize.y);
}

bool Canvas::IsRootCanvas() const {
    const SceneObject* parent = GetSceneObject().GetParent();
    // The search starts at the parent, since Of also looks at the object itself and would find
    // this canvas.
    return parent == nullptr || Of(*parent) == nullptr;
}

Canvas* Canvas::Of(const SceneObject& object) {
    return object.GetComponentInParent<Canvas>(true);
}

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
void Forget(Canvas* canvas) {
    std::erase(Registry(), canvas);
}
} // namespace

const std::vector<Canvas*>& Canvas::Enabled() {
    return Registry();
}

void Canvas::OnCreate() {
    FitToReference();
}

void Canvas::OnEnable() {
    // Removing first rules out a duplicate entry and puts a canvas enabled again at the end.
    Forget(this);
    Registry().push_back(this);
}

void Canvas::OnDisable() {
    Forget(this);
}
void Canvas::OnDestroy() {
    Forget(this);
}

void Canvas::FitToReference() {
    if (!IsRootCanvas()) {
        return;
    }
    auto& rect = GetSceneObject().GetOrAddComponent<InterfaceRect>();
    RectGeometry geometry;
    geometry.anchorMin = geometry.anchorMax = {0.0f, 0.0f};
    geometry.pivot = {0.0f, 0.0f};
    geometry.sizeDelta = ReferenceSize;
    // An unchanged rectangle is left alone, as this runs before each layout and draw.
    if (!(rect.GetGeometry() == geometry)) {
        rect.SetGeometry(geometry);
    }
}

void Canvas::ForceUpdateCanvases(Scene& scene) {
    for (Canvas* canvas : InterfaceTree::RootCanvases(scene)) {
        canvas->FitToReference();
        if (auto* rect = InterfaceRect::Of(canvas->GetSceneObject())) {
            LayoutSystem::Rebuild(*rect);
        }
    }
}

} // namespace Engine
