#pragma once

#include "engine/events/Event.hpp"
#include "engine/json/JsonValue.hpp"
#include "game/tasks/ITaskImplementation.hpp"
#include "game/tasks/TaskEventListener.hpp"

namespace Quelt {

// A task done at the first occurrence of one event of the rules object (an upgrade).
class UpgradeTaskImpl : public ITaskImplementation {
public:
    float Progress() const override { return completed ? 1.0f : 0.0f; }
    bool Completed() const override { return completed; }
    void SetCompleted(bool value) { completed = value; }
    void ForceComplete() override;

    bool Listening() const { return listener.Listening(); }

    // {"Type", "Completed"}.
    static Engine::JsonValue Serialize(const UpgradeTaskImpl& task);
    static bool ReadCompleted(const Engine::JsonValue& record);

protected:
    // A task restored as completed does not listen.
    UpgradeTaskImpl(Engine::Event<>& event, bool completed);

private:
    bool completed;
    TaskEventListener<> listener;
};

} // namespace Quelt
