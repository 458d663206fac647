/*
 * Scrolls a view vertically so that an item sits in the middle, or as near to it as the ends of
 * the content allow.
 */
#include "game/ui/ScrollViewExtensions.hpp"

#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/ScrollView.hpp"

#include <algorithm>

namespace Quelt {

void ScrollViewExtensions::CenterOnItem(Engine::ScrollView& scrollView, const Engine::InterfaceRect& target) {
    Engine::InterfaceRect* content = scrollView.GetContent();
    Engine::InterfaceRect* viewport = scrollView.GetViewport();
    if (content == nullptr || viewport == nullptr) {
        return;
    }
    const float contentHeight = content->GetSize().y;
    const float contentPivot = content->GetPivot().y;
    const float targetY = target.GetAnchoredPosition().y;
    const float targetHeight = target.GetSize().y;
    const float targetPivot = target.GetPivot().y;
    const float viewHeight = viewport->GetSize().y;
    // Distance from the content's top to the item's centre, less half the view. Content 1000 with
    // pivot 1, item at -500, 100 high with pivot 0.5, view 400: 0 + 500 - 200 = 300.
    float y =
        contentHeight * (1.0f - contentPivot) - (targetY + targetHeight * (0.5f - targetPivot)) - viewHeight * 0.5f;
    // The inner max keeps the range valid when the content is shorter than the view; y is then 0.
    y = std::clamp(y, 0.0f, std::max(0.0f, contentHeight - viewHeight));
    content->SetAnchoredPosition({content->GetAnchoredPosition().x, y});
}

} // namespace Quelt
