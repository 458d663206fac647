#pragma once

#include "engine/json/JsonValue.hpp"
#include "game/money/BigRational.hpp"
#include "game/tasks/ITaskImplementation.hpp"
#include "game/tasks/TaskEventListener.hpp"

#include <memory>

namespace Quelt {

class Gameplay;

// Deposit an amount of money in the bank, summed over every deposit since the task's start.
class DepositXMoneyTaskImpl : public ITaskImplementation {
public:
    static constexpr const char* TypeWord = "deposit_x_money";

    DepositXMoneyTaskImpl(Gameplay& gameplay, double requiredDeposit, BigRational depositedMoney = {});

    std::string Type() const override { return TypeWord; }
    // The deposited money's whole part over the target.
    float Progress() const override;
    bool Completed() const override;
    void ForceComplete() override;

    double RequiredDeposit() const { return requiredDeposit; }
    const BigRational& DepositedMoney() const { return depositedMoney; }
    bool Listening() const { return listener.Listening(); }

    // {"Type", "requiredDeposit", "depositedMoney": {"UnscaledValue", "Scale"}, "Completed"}.
    static Engine::JsonValue Serialize(const DepositXMoneyTaskImpl& task);
    static std::unique_ptr<DepositXMoneyTaskImpl> Deserialize(const Engine::JsonValue& record, Gameplay& gameplay);

private:
    void OnMoneyDeposited(const BigRational& amount);

    double requiredDeposit;
    BigRational depositedMoney;
    TaskEventListener<const BigRational&> listener;
};

} // namespace Quelt
