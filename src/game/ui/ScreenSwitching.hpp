#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/scene/SceneObject.hpp"
#include "game/ui/ISwitchScreenBehaviour.hpp"

#include <functional>
#include <map>
#include <memory>

namespace Quelt {

class SlidingScreensGroup;

// Keeps exactly one current screen and the one before it, and runs one switch at a time: a
// switch asked for while another is animating is dropped, not queued.
class ScreenSwitching : public Engine::Component {
public:
    Engine::SceneObject* CurrentScreen() const { return currentScreen.Get(); }
    Engine::SceneObject* PreviousScreen() const { return previousScreen.Get(); }
    bool IsSwitchingInProgress() const { return *switchingInProgress; }

    void Switch(std::shared_ptr<ISwitchScreenBehaviour> screenBehaviour, bool asReturn);
    // Back to the previous screen by its own behaviour's return path.
    void PerformReturn();
    // Hides the current screen and forgets it; the previous pair stays.
    void CloseCurrent();

    void RegisterDisableImplementation(Engine::SceneObject& screen, std::function<void()> disableAction);
    void DisableScreen(Engine::SceneObject& screen);

    // A behaviour that slides within the group (when both screens belong to it) and zooms otherwise.
    std::shared_ptr<ISwitchScreenBehaviour> CreateDefaultSwitchScreenBehaviour(
        Engine::SceneObject& screen, SlidingScreensGroup* slidingScreensGroup, std::function<void()> openAction,
        std::function<void()> onAnimationFinished = nullptr, std::function<void()> returnAction = nullptr);

private:
    Engine::Ref<Engine::SceneObject> currentScreen;
    Engine::RuntimeField<std::shared_ptr<ISwitchScreenBehaviour>> currentScreenSwitchBehaviour;
    Engine::Ref<Engine::SceneObject> previousScreen;
    Engine::RuntimeField<std::shared_ptr<ISwitchScreenBehaviour>> previousScreenSwitchBehaviour;
    Engine::RuntimeField<std::map<const Engine::SceneObject*, std::function<void()>>> screenDisableImplementation;
    Engine::RuntimeField<bool> switchingInProgress;
};

} // namespace Quelt
