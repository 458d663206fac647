#pragma once

#include "engine/json/JsonValue.hpp"
#include "game/tasks/CountingTaskImpl.hpp"

namespace Quelt {

class Gameplay;

// Work a number of times: one count per work performed.
class WorkXTimesTaskImpl : public CountingTaskImpl<> {
public:
    static constexpr const char* TypeWord = "work_x_times";

    WorkXTimesTaskImpl(Gameplay& gameplay, int requiredCount, int progress = 0);

    std::string Type() const override { return TypeWord; }

    // {"Type", "requiredCount", "progress"}.
    static Engine::JsonValue Serialize(const WorkXTimesTaskImpl& task);
    static std::unique_ptr<WorkXTimesTaskImpl> Deserialize(const Engine::JsonValue& record, Gameplay& gameplay);

protected:
    int AmountOf() const override { return 1; }
};

} // namespace Quelt
