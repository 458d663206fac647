/*
 * Starts a game on the test tables with the given task templates added and the main interface
 * bound to its rules.
 */
#include "HomeScreensFixture.hpp"

#include "game/ui/MainUI.hpp"

namespace Quelt::Testing {

void HomeScreensFixture::StartGameWithTasks(std::vector<std::shared_ptr<const GameTaskDefinition>> definitions) {
    if (driver.GetFrameCount() == 0) {
        driver.RunFrame();
    }
    gameplay = &driver.GetScene().CreateObject("Rules").AddComponent<Gameplay>();
    gameplay->SetUtcClock([this] { return now; });
    MainUI* hub = parts.mainUI;
    // Set before StartGameplay, so the hook is in place when the game starts.
    gameplay->Hooks().BindInterface = [hub](Gameplay& rules) { hub->SetGameplay(rules); };
    auto built = tables.Build();
    built->SetTasks(std::move(definitions));
    configuration = built;
    gameplay->StartGameplay(configuration);
}

} // namespace Quelt::Testing
