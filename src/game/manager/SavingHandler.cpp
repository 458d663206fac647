/*
 * Saves the progress from two sources, a game-time interval checked on frames and the
 * application's pause, focus and quit events. Both end in SaveIfStarted, which passes the rules
 * object's current state to the save system. Until Setup has supplied both references, no call
 * saves anything.
 */
#include "game/manager/SavingHandler.hpp"

#include "engine/time/Time.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/save_system/GameSaveSystem.hpp"

namespace Quelt {

void SavingHandler::Setup(SaveSystem::GameSaveSystem& saves, Gameplay& rules) {
    saveSystem = saves;
    gameplay = rules;
    lastUpdateTime = Engine::Time::GameTimeAsDouble();
}

void SavingHandler::OnFrame() {
    if (!saveSystem) {
        return;
    }
    const double now = Engine::Time::GameTimeAsDouble();
    if (now - lastUpdateTime >= autoSaveIntreval) {
        // The next interval counts from this frame, and the time moves on even when nothing is
        // saved.
        lastUpdateTime = now;
        SaveIfStarted();
    }
}

// Each of these moments saves, whichever way the flag points.
void SavingHandler::OnApplicationPause(bool /*paused*/) {
    SaveIfStarted();
}

void SavingHandler::OnApplicationFocus(bool /*focused*/) {
    SaveIfStarted();
}

void SavingHandler::OnApplicationQuit() {
    SaveIfStarted();
}

void SavingHandler::SaveIfStarted() {
    if (saveSystem && gameplay && gameplay->Started()) {
        saveSystem->Save(gameplay->GameState());
    }
}

} // namespace Quelt
