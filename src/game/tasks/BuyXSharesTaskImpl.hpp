#pragma once

#include "engine/json/JsonValue.hpp"
#include "engine/numeric/BigInteger.hpp"
#include "game/data/Stock.hpp"
#include "game/tasks/ITaskImplementation.hpp"
#include "game/tasks/TaskEventListener.hpp"

#include <memory>

namespace Quelt {

class Gameplay;

// Buy a number of shares of one stock; counts of any size.
class BuyXSharesTaskImpl : public ITaskImplementation {
public:
    static constexpr const char* TypeWord = "buy_x_shares";

    BuyXSharesTaskImpl(Gameplay& gameplay, const Stock& stock, Engine::BigInteger requiredSharesGain,
                       Engine::BigInteger currentSharesGain = {});

    std::string Type() const override { return TypeWord; }
    float Progress() const override;
    bool Completed() const override { return currentSharesGain >= requiredSharesGain; }
    void ForceComplete() override;

    const Stock& GetStock() const { return stock; }
    const Engine::BigInteger& RequiredSharesGain() const { return requiredSharesGain; }
    const Engine::BigInteger& CurrentSharesGain() const { return currentSharesGain; }
    bool Listening() const { return listener.Listening(); }

    // {"Type", "stock_id", "required_gain", "current_gain"}, the counts as JSON strings of digits.
    static Engine::JsonValue Serialize(const BuyXSharesTaskImpl& task);
    // The counts read from a JSON string of digits or a JSON integer alike.
    static std::unique_ptr<BuyXSharesTaskImpl> Deserialize(const Engine::JsonValue& record, Gameplay& gameplay);

private:
    void OnSharesBought(const Stock* bought, const Engine::BigInteger& amount);

    const Stock& stock;
    Engine::BigInteger requiredSharesGain;
    Engine::BigInteger currentSharesGain;
    TaskEventListener<const Stock*, const Engine::BigInteger&> listener;
};

} // namespace Quelt
