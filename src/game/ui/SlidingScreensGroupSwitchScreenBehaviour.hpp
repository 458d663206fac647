#pragma once

#include "engine/scene/Ref.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "game/ui/ISwitchScreenBehaviour.hpp"

#include <functional>

namespace Quelt {

class ScreenSwitching;
class SlidingScreensGroup;

// The one switch behaviour: slides between two screens of the same group, zooms in over the
// current screen otherwise, and zooms the screen being left away on a return.
class SlidingScreensGroupSwitchScreenBehaviour : public ISwitchScreenBehaviour {
public:
    SlidingScreensGroupSwitchScreenBehaviour(Engine::SceneObject& screen, Engine::InterfaceRect* rect,
                                             ScreenSwitching& screenSwitching, SlidingScreensGroup* slidingScreensGroup,
                                             std::function<void()> openAction, std::function<void()> onSlideFinished,
                                             std::function<void()> returnAction);

    Engine::SceneObject* Screen() const override { return screen.Get(); }
    void SwitchFrom(Engine::SceneObject* fromScreen, std::function<void()> onFinished) override;
    void ReturnFrom(Engine::SceneObject* fromScreen, std::function<void()> onFinished) override;

private:
    static void SetInput(Engine::SceneObject* first, Engine::SceneObject* second, bool enabled);

    Engine::Ref<Engine::SceneObject> screen;
    Engine::Ref<Engine::InterfaceRect> rect;
    Engine::Ref<ScreenSwitching> screenSwitching;
    Engine::Ref<SlidingScreensGroup> slidingScreensGroup;
    std::function<void()> openAction;
    std::function<void()> returnAction;
    std::function<void()> onSlideFinished;
};

} // namespace Quelt
