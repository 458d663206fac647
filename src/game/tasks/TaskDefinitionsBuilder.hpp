#pragma once

#include "game/config/GameConfiguration.hpp"
#include "game/data/SheetsData.hpp"
#include "game/tasks/GameTaskDefinition.hpp"

#include <memory>
#include <vector>

namespace Quelt {

class Gameplay;

// Builds the task templates from the task rows of the game data, once, before play starts. Each
// row's type word selects its kind; its parameters are parsed, its item IDs resolved against the
// configuration and its description written here. Every task made from a template listens to
// and reads through the given rules object.
class TaskDefinitionsBuilder {
public:
    // In row order. A row that fails is logged twice (the failure, then which row) and skipped.
    static std::vector<std::shared_ptr<const GameTaskDefinition>>
    GetTasksDefinitions(const std::vector<SheetsData::TaskData>& rows, const GameConfiguration& configuration,
                        Gameplay& gameplay);

    // One row's template; any failure is an exception saying what is wrong.
    static std::shared_ptr<const GameTaskDefinition>
    CreateDefinition(const SheetsData::TaskData& row, const GameConfiguration& configuration, Gameplay& gameplay);
};

} // namespace Quelt
