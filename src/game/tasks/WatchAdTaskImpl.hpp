#pragma once

#include "engine/json/JsonValue.hpp"
#include "game/tasks/ITaskImplementation.hpp"
#include "game/tasks/TaskProgress.hpp"

#include <memory>

namespace Quelt {

// Watch an advertisement: done only when the advertisement service forces it. The flag is not
// saved, so a restored ad task is never complete.
class WatchAdTaskImpl : public ITaskImplementation {
public:
    static constexpr const char* TypeWord = "watch_ad";

    std::string Type() const override { return TypeWord; }
    float Progress() const override { return TaskCompletedRatio(forceCompleted); }
    bool Completed() const override { return forceCompleted; }
    void ForceComplete() override { forceCompleted = true; }

    // {"Type", "Completed"}: the computed value, never read back.
    static Engine::JsonValue Serialize(const WatchAdTaskImpl& task);
    static std::unique_ptr<WatchAdTaskImpl> Deserialize(const Engine::JsonValue& record);

private:
    bool forceCompleted = false;
};

} // namespace Quelt
