#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace Quelt {

class Gameplay;

namespace SaveSystem {
class GameSaveSystem;
}

// Saves the progress every AutoSaveIntreval seconds of game time, and whenever the application is
// paused or resumed, loses or gains focus, or quits. Nothing is saved before the rules object has
// started (there is no progress record until then).
class SavingHandler : public Engine::Component {
public:
    float AutoSaveIntreval() const { return autoSaveIntreval; }

    // Starts the interval from the current game time.
    void Setup(SaveSystem::GameSaveSystem& saveSystem, Gameplay& gameplay);

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

protected:
    void OnFrame() override;

private:
    void SaveIfStarted();

    float autoSaveIntreval = 30.0f;
    Engine::Ref<SaveSystem::GameSaveSystem> saveSystem;
    Engine::Ref<Gameplay> gameplay;
    // Game time of the last automatic save or of Setup; a double, so the interval stays exact in
    // sessions of any length.
    double lastUpdateTime = 0.0;
};

} // namespace Quelt
