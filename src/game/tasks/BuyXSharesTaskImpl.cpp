/*
 * Counts the shares bought of one stock in big integers, from the purchase event until the target
 * is met. The constructor, ForceComplete and the event handler share one rule: a completed task
 * does not listen. The record keeps both counts, so Deserialize can pass them back through the
 * constructor, which then decides whether to subscribe.
 */
#include "game/tasks/BuyXSharesTaskImpl.hpp"

#include "game/gameplay/Gameplay.hpp"
#include "game/tasks/TaskProgress.hpp"
#include "game/tasks/TaskRecordFields.hpp"

namespace Quelt {

BuyXSharesTaskImpl::BuyXSharesTaskImpl(Gameplay& gameplay, const Stock& stock, Engine::BigInteger requiredSharesGain,
                                       Engine::BigInteger currentSharesGain)
    : stock(stock), requiredSharesGain(std::move(requiredSharesGain)), currentSharesGain(std::move(currentSharesGain)) {
    // A task restored with its target already met never subscribes, so later purchases leave its
    // count alone.
    if (!Completed()) {
        listener.Listen(gameplay.OnSharesBought, [this](const Stock* bought, const Engine::BigInteger& amount) {
            OnSharesBought(bought, amount);
        });
    }
}

float BuyXSharesTaskImpl::Progress() const {
    // The doubles serve only this ratio and may round large counts; Completed compares the exact
    // integers.
    return TaskProgressRatio(currentSharesGain.ToDouble(), requiredSharesGain.ToDouble());
}

void BuyXSharesTaskImpl::ForceComplete() {
    currentSharesGain = requiredSharesGain;
    listener.Stop();
}

void BuyXSharesTaskImpl::OnSharesBought(const Stock* bought, const Engine::BigInteger& amount) {
    // Stocks are matched by address, so the event must pass the same object that the task refers
    // to. With 90 of 100 counted, buying 25 gives 115: the excess is kept.
    if (bought == &stock) {
        currentSharesGain = currentSharesGain + amount;
    }
    if (Completed()) {
        listener.Stop();
    }
}

Engine::JsonValue BuyXSharesTaskImpl::Serialize(const BuyXSharesTaskImpl& task) {
    Engine::JsonObject record = TaskRecordFields::NewRecord(TypeWord);
    record.Set("stock_id", task.stock.ID);
    record.Set("required_gain", TaskRecordFields::DigitsString(task.requiredSharesGain));
    record.Set("current_gain", TaskRecordFields::DigitsString(task.currentSharesGain));
    return record;
}

std::unique_ptr<BuyXSharesTaskImpl> BuyXSharesTaskImpl::Deserialize(const Engine::JsonValue& record,
                                                                    Gameplay& gameplay) {
    const std::string id = TaskRecordFields::Text(record, "stock_id");
    const Stock& stock = TaskRecordFields::Require(gameplay.GameConfiguration().FindStock(id), "stock", id);
    return std::make_unique<BuyXSharesTaskImpl>(gameplay, stock,
                                                TaskRecordFields::BigIntegerText(record, "required_gain"),
                                                TaskRecordFields::BigIntegerText(record, "current_gain"));
}

} // namespace Quelt
