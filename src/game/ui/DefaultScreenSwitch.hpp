#pragma once

#include <functional>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Quelt {

class ScreenSwitching;
class SlidingScreensGroup;

// Switches to the screen with the default behaviour for its sliding group: a forward switch runs
// openImpl(false), a later return to it openImpl(true). Without a screen switching the screen opens at once.
void SwitchWithDefaultBehaviour(ScreenSwitching* screenSwitching, Engine::SceneObject& screen,
                                SlidingScreensGroup* slidingScreensGroup, const std::function<void(bool)>& openImpl);

} // namespace Quelt
