#pragma once

#include "engine/json/JsonValue.hpp"
#include "game/tasks/StateTaskImpl.hpp"

#include <memory>

namespace Quelt {

// Own a dumbbell: the stamina training station is above level 0.
class BuyDumbbellTaskImpl : public StateTaskImpl {
public:
    static constexpr const char* TypeWord = "buy_dumbbell";

    explicit BuyDumbbellTaskImpl(Gameplay& gameplay) : StateTaskImpl(gameplay) {}

    std::string Type() const override { return TypeWord; }

    // {"Type", "Completed"}: the computed value, never read back.
    static Engine::JsonValue Serialize(const BuyDumbbellTaskImpl& task);
    // Nothing is read: the task is made anew on the rules object.
    static std::unique_ptr<BuyDumbbellTaskImpl> Deserialize(const Engine::JsonValue& record, Gameplay& gameplay);

protected:
    bool StateMet() const override;
};

} // namespace Quelt
