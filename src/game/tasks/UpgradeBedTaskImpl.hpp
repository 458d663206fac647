/*
 * Declares the bed variant of the upgrade task; progress, completion and saving come from the base
 * class.
 */
#pragma once

#include "engine/json/JsonValue.hpp"
#include "game/tasks/UpgradeTaskImpl.hpp"

#include <memory>

namespace Quelt {

class Gameplay;

// Upgrade the bed once.
class UpgradeBedTaskImpl : public UpgradeTaskImpl {
public:
    // Saved as the record's "Type" and matched on loading, so changing it makes existing records
    // fail to load.
    static constexpr const char* TypeWord = "upgrade_bed";

    explicit UpgradeBedTaskImpl(Gameplay& gameplay, bool completed = false);

    std::string Type() const override { return TypeWord; }

    static std::unique_ptr<UpgradeBedTaskImpl> Deserialize(const Engine::JsonValue& record, Gameplay& gameplay);
};

} // namespace Quelt
