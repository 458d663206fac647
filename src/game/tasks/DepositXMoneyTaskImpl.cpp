/*
 * Sums deposits as BigRational until they reach a target held as a double. The constructor
 * subscribes only while the target is unmet, and reaching it or forcing completion stops the
 * listener. The record stores the sum as unscaled digits plus scale, from which Deserialize
 * rebuilds it.
 */
#include "game/tasks/DepositXMoneyTaskImpl.hpp"

#include "engine/numeric/BigInteger.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/tasks/TaskProgress.hpp"
#include "game/tasks/TaskRecordFields.hpp"

namespace Quelt {

DepositXMoneyTaskImpl::DepositXMoneyTaskImpl(Gameplay& gameplay, double requiredDeposit, BigRational depositedMoney)
    : requiredDeposit(requiredDeposit), depositedMoney(std::move(depositedMoney)) {
    if (!Completed()) {
        listener.Listen(gameplay.OnMoneyDeposited, [this](const BigRational& amount) { OnMoneyDeposited(amount); });
    }
}

float DepositXMoneyTaskImpl::Progress() const {
    // With 99.5 deposited towards 100, the ratio is taken from 99.
    return TaskProgressRatio(static_cast<double>(depositedMoney), requiredDeposit);
}

bool DepositXMoneyTaskImpl::Completed() const {
    // The target is converted to BigRational rather than the sum to double, so the sum's fraction
    // counts: 99.5 does not complete a target of 100.
    return depositedMoney >= BigRational(requiredDeposit);
}

void DepositXMoneyTaskImpl::ForceComplete() {
    depositedMoney = BigRational(requiredDeposit);
    listener.Stop();
}

void DepositXMoneyTaskImpl::OnMoneyDeposited(const BigRational& amount) {
    depositedMoney += amount;
    if (Completed()) {
        listener.Stop();
    }
}

Engine::JsonValue DepositXMoneyTaskImpl::Serialize(const DepositXMoneyTaskImpl& task) {
    Engine::JsonObject record = TaskRecordFields::NewRecord(TypeWord);
    record.Set("requiredDeposit", task.requiredDeposit);
    Engine::JsonObject money;
    // Written from its digits as a number literal, so a large value does not lose precision by
    // passing through a double.
    money.Set("UnscaledValue", Engine::JsonValue::NumberFromLiteral(task.depositedMoney.UnscaledValue().ToString()));
    money.Set("Scale", task.depositedMoney.Scale());
    record.Set("depositedMoney", std::move(money));
    // For readers of the record only: Deserialize ignores it, since completion follows from the
    // two amounts.
    record.Set("Completed", task.Completed());
    return record;
}

std::unique_ptr<DepositXMoneyTaskImpl> DepositXMoneyTaskImpl::Deserialize(const Engine::JsonValue& record,
                                                                          Gameplay& gameplay) {
    const double required = TaskRecordFields::Number(record, "requiredDeposit");
    const Engine::JsonValue& money = TaskRecordFields::Member(record, "depositedMoney");
    const std::string digits = TaskRecordFields::Text(money, "UnscaledValue");
    const int scale = TaskRecordFields::Integer(money, "Scale");
    BigRational deposited;
    // Digits or a scale that BigRational rejects are reported as a record failure naming the
    // member, so callers meet one kind of error for a bad record.
    try {
        deposited = BigRational(std::string_view(digits), scale);
    } catch (const std::exception& error) {
        TaskRecordFields::Fail("The task record member \"depositedMoney\" is not a money value: " +
                               std::string(error.what()));
    }
    return std::make_unique<DepositXMoneyTaskImpl>(gameplay, required, std::move(deposited));
}

} // namespace Quelt
