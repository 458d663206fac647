#include "engine/ui/Canvas.hpp"

#include "engine/scene/Scene.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/LayoutSystem.hpp"
#include "engine/ui/Screen.hpp"

#include <algorithm>

namespace Engine {

float Canvas::ScaleFactor() {
    return std::min(Screen::Width() / ReferenceSize.x, Screen::Height() / ReferenceSize.y);
}

bool Canvas::IsRootCanvas() const {
    const SceneObject* parent = GetSceneObject().GetParent();
    return parent == nullptr || Of(*parent) == nullptr;
}

Canvas* Canvas::Of(const SceneObject& object) {
    return object.GetComponentInParent<Canvas>(true);
}

void Canvas::OnCreate() {
    FitToReference();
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
    if (!(rect.GetGeometry() == geometry)) {
        rect.SetGeometry(geometry);
    }
}

void Canvas::ForceUpdateCanvases(Scene& scene) {
    for (Canvas* canvas : scene.FindObjectsOfType<Canvas>()) {
        if (canvas->IsRootCanvas() && canvas->IsActiveAndEnabled()) {
            canvas->FitToReference();
            if (auto* rect = canvas->GetSceneObject().GetComponent<InterfaceRect>()) {
                LayoutSystem::Rebuild(*rect);
            }
        }
    }
}

} // namespace Engine
