/*
 * Declares the fridge variant of the upgrade task, which adds only its event and type word to the
 * base class.
 */
#pragma once

#include "engine/json/JsonValue.hpp"
#include "game/tasks/UpgradeTaskImpl.hpp"

#include <memory>

namespace Quelt {

class Gameplay;

// Upgrade the fridge once.
class UpgradeFridgeTaskImpl : public UpgradeTaskImpl {
public:
    // Existing records carry this word, so it must stay as it is for them to load.
    static constexpr const char* TypeWord = "upgrade_fridge";

    explicit UpgradeFridgeTaskImpl(Gameplay& gameplay, bool completed = false);

    std::string Type() const override { return TypeWord; }

    static std::unique_ptr<UpgradeFridgeTaskImpl> Deserialize(const Engine::JsonValue& record, Gameplay& gameplay);
};

} // namespace Quelt
