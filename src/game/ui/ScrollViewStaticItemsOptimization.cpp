/*
 * Fixes a list's layout after one rebuild, then keeps active only the rows that overlap the
 * viewport. BakeOn finds or adds the component on the list's own object and passes the rows to
 * Bake, which stores them, settles the layout and switches the layout components off.
 * UpdateVisibility runs at the end of Bake and after each frame, and does nothing until rows have
 * been baked.
 */
#include "game/ui/ScrollViewStaticItemsOptimization.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/LayoutSystem.hpp"
#include "engine/ui/LinearLayoutGroup.hpp"

namespace Quelt {

void ScrollViewStaticItemsOptimization::OnCreate() {
    scrollView = Engine::Ref<Engine::ScrollView>(GetSceneObject().GetComponent<Engine::ScrollView>());
}

Engine::InterfaceRect* ScrollViewStaticItemsOptimization::ScrollViewPort() const {
    return scrollView ? scrollView->GetViewport() : nullptr;
}

Engine::InterfaceRect* ScrollViewStaticItemsOptimization::ScrollViewContent() const {
    return scrollView ? scrollView->GetContent() : nullptr;
}

void ScrollViewStaticItemsOptimization::BakeOn(Engine::ScrollView* list,
                                               std::vector<Engine::Ref<Engine::InterfaceRect>> rows) {
    if (list != nullptr) {
        list->GetSceneObject().GetOrAddComponent<ScrollViewStaticItemsOptimization>().Bake(std::move(rows));
    }
}

void ScrollViewStaticItemsOptimization::Bake(std::vector<Engine::Ref<Engine::InterfaceRect>> rows) {
    *items = std::move(rows);
    if (Engine::InterfaceRect* content = ScrollViewContent()) {
        // Rebuild while the fitter and the group are still enabled, so the rows get their final
        // places. Left on, they could lay the list out again whenever a row is deactivated.
        Engine::LayoutSystem::Rebuild(*content);
        Engine::SceneObject& object = content->GetSceneObject();
        if (auto* fitter = object.GetComponent<Engine::ContentSizeFitter>()) {
            fitter->SetEnabled(false);
        }
        if (auto* group = object.GetComponent<Engine::LinearLayoutGroup>()) {
            group->SetEnabled(false);
        }
    }
    UpdateVisibility();
}

void ScrollViewStaticItemsOptimization::UpdateVisibility() {
    Engine::InterfaceRect* viewport = ScrollViewPort();
    if (!items->has_value() || viewport == nullptr) {
        return;
    }
    const auto view = viewport->GetWorldCorners();
    const float viewBottom = view[0].y;
    const float viewTop = view[1].y;
    for (const auto& row : **items) {
        if (!row) {
            continue;
        }
        const auto corners = row->GetWorldCorners();
        // Strict overlap: with a viewport from 0 to 100, a row from 90 to 130 stays active and one
        // from 100 to 140 is switched off.
        const bool visible = corners[0].y < viewTop && corners[1].y > viewBottom;
        Engine::SceneObject& object = row->GetSceneObject();
        if (object.IsActiveSelf() != visible) {
            object.SetActive(visible);
        }
    }
}

} // namespace Quelt
