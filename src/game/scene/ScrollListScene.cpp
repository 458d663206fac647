/*
 * Builds a scrolling list as a masked viewport with one content object inside. Rows added to the
 * content are stacked by its layout group, the size fitter turns their total into the content's
 * height, and the scroll view moves that content behind the mask. The caller parents rows to the
 * returned content.
 */
#include "game/scene/ScrollListScene.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/LinearLayoutGroup.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/ScrollView.hpp"
#include "game/scene/SceneKit.hpp"

namespace Quelt {

ScrollListScene::Parts ScrollListScene::Build(const SceneKit& kit, Engine::SceneObject& parent, float x, float y,
                                              float width, float height, const Spacing& spacing) {
    Engine::SceneObject& viewport = kit.Box("List", parent, x, y, width, height).GetSceneObject();
    // A clear graphic: the list takes drags anywhere inside, and the mask clips to it.
    viewport.AddComponent<Engine::InterfaceImage>().SetColor(Engine::Color::Clear());
    viewport.AddComponent<Engine::Mask>().SetShowMaskGraphic(false);
    auto& content = kit.Box("Content", viewport, 0, 0, width, 0);
    content.SetAnchors({0, 1}, {1, 1});
    // Box left the width in the size delta, which now adds to the stretched anchors: a 500 wide
    // list would get 1000 wide content. The top-left pivot from Box stays, so the content grows
    // downwards.
    content.SetSizeDelta({0, 0});
    auto& group = content.GetSceneObject().AddComponent<Engine::VerticalLayoutGroup>();
    group.SetSpacing(spacing.between);
    group.SetPadding(spacing.padding);
    // Keeps rows at their own height instead of sharing out spare space.
    group.Settings().childForceExpandHeight = false;
    // Replaces the starting height of 0: two 80 high rows with 4 between give 164 plus the
    // vertical padding.
    content.GetSceneObject().AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(Engine::FitMode::PreferredSize);
    auto& scroll = viewport.AddComponent<Engine::ScrollView>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    return {&scroll, &content.GetSceneObject()};
}

} // namespace Quelt
