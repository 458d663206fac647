#pragma once

// The authored interface with a game started on the small test tables plus a table of task
// templates (which the shared fixture's tables do not have).

#include "InterfaceSceneFixture.hpp"
#include "game/tasks/GameTaskDefinition.hpp"

#include <memory>
#include <vector>

namespace Quelt::Testing {

class HomeScreensFixture : public InterfaceSceneTest {
protected:
    // As StartGame, with the templates in the configuration.
    void StartGameWithTasks(std::vector<std::shared_ptr<const GameTaskDefinition>> definitions);
};

} // namespace Quelt::Testing
