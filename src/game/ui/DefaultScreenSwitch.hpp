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
// `asReturn` switches as a return (the slide comes from the other side).
void SwitchWithDefaultBehaviour(ScreenSwitching* screenSwitching, Engine::SceneObject& screen,
                                SlidingScreensGroup* slidingScreensGroup, const std::function<void(bool)>& openImpl,
                                bool asReturn = false);
// The same for a screen that opens alike forward and on a return.
void SwitchWithDefaultBehaviour(ScreenSwitching* screenSwitching, Engine::SceneObject& screen,
                                SlidingScreensGroup* slidingScreensGroup, const std::function<void()>& open,
                                bool asReturn = false);

} // namespace Quelt
