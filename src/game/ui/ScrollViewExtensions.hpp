#pragma once

namespace Engine {
class InterfaceRect;
class ScrollView;
} // namespace Engine

namespace Quelt {

class ScrollViewExtensions {
public:
    // Scrolls a vertical list so the target row sits in the middle of the viewport, within the
    // list's ends; content shorter than the viewport stays at the top.
    static void CenterOnItem(Engine::ScrollView& scrollView, const Engine::InterfaceRect& target);
};

} // namespace Quelt
