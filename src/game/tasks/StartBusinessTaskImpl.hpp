/*
 * Declares a task that is met once its business has been started. There is no partial progress:
 * StateProgress is not overridden, so the base class reports 0 or 1.
 */
#pragma once

#include "engine/json/JsonValue.hpp"
#include "game/data/Business.hpp"
#include "game/tasks/StateTaskImpl.hpp"

#include <memory>

namespace Quelt {

// Start one business.
class StartBusinessTaskImpl : public StateTaskImpl {
public:
    static constexpr const char* TypeWord = "start_business";

    StartBusinessTaskImpl(Gameplay& gameplay, const Business& business) : StateTaskImpl(gameplay), business(business) {}

    std::string Type() const override { return TypeWord; }
    const Business& GetBusiness() const { return business; }

    // {"Type", "business_id"}.
    static Engine::JsonValue Serialize(const StartBusinessTaskImpl& task);
    static std::unique_ptr<StartBusinessTaskImpl> Deserialize(const Engine::JsonValue& record, Gameplay& gameplay);

protected:
    bool StateMet() const override;

private:
    // Refers to an object held elsewhere, which must outlive the task.
    const Business& business;
};

} // namespace Quelt
