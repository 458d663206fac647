/*
 * Declares a task that is judged by the current game state instead of by counted events, which is
 * why its record needs no progress fields.
 */
#pragma once

#include "engine/json/JsonValue.hpp"
#include "game/data/Transport.hpp"
#include "game/tasks/StateTaskImpl.hpp"

#include <memory>

namespace Quelt {

// Own one transport.
class BuyTransportTaskImpl : public StateTaskImpl {
public:
    static constexpr const char* TypeWord = "buy_transport";

    BuyTransportTaskImpl(Gameplay& gameplay, const Transport& transport)
        : StateTaskImpl(gameplay), transport(transport) {}

    std::string Type() const override { return TypeWord; }
    const Transport& GetTransport() const { return transport; }

    // {"Type", "transport_id"}.
    static Engine::JsonValue Serialize(const BuyTransportTaskImpl& task);
    static std::unique_ptr<BuyTransportTaskImpl> Deserialize(const Engine::JsonValue& record, Gameplay& gameplay);

protected:
    bool StateMet() const override;

private:
    // Not owned: the transport must outlive the task, because StateMet and Serialize both reach it
    // through this reference.
    const Transport& transport;
};

} // namespace Quelt
