#pragma once

#include "engine/json/JsonValue.hpp"
#include "game/tasks/ITaskImplementation.hpp"

#include <memory>

namespace Quelt {

class Gameplay;

// The saved record of a task's rule: each kind writes and reads its own record, chosen by the
// kind's type word ("Type").
class TaskImplementationConverter {
public:
    // A rule whose Type names no kind, or whose object is not of the kind it names, is a JsonError.
    static Engine::JsonValue Write(const ITaskImplementation& implementation);
    // "Unsupported task type: " + the Type for a record of no known kind; a record whose members
    // do not fit its kind is a JsonError.
    static std::unique_ptr<ITaskImplementation> Read(const Engine::JsonValue& record, Gameplay& gameplay);
};

} // namespace Quelt
