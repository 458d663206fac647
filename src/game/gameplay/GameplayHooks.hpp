#pragma once

#include <functional>

namespace Quelt {

class Gameplay;

// Steps of start of play and of the frame loop that other parts of the game carry out: the
// interface hub, the guided first play-through and the daily tasks. Each step is skipped while
// its hook is unset, so the rules run on their own (tests, benchmarks, a run without a window).
struct GameplayHooks {
    // Start of play, after the session starts: hands the rules object to the interface hub,
    // which builds and binds every screen (MainUI.SetGameplay).
    std::function<void(Gameplay&)> BindInterface;
    // Start of play, last step, only while the core tutorial is not finished: makes and starts
    // the core-loop tutorial with the tutorial tools, the rules object and the interface hub.
    std::function<void(Gameplay&)> StartCoreTutorial;
    // Start of play, when the saved task list is missing or empty: builds the daily offer.
    std::function<void(Gameplay&)> GenerateTasks;
    // Frame loop, when the daily-task reset is due: advances the reset time and renews the offer.
    std::function<void(Gameplay&)> RestartDailyTasks;
    // Frame loop, after the daily check, when the advertisement-task reset is due.
    std::function<void(Gameplay&)> RestartAdTask;
};

} // namespace Quelt
