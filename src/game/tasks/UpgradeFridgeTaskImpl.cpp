/*
 * Binds the shared upgrade task to the fridge upgrade event; a record without a boolean
 * "Completed" fails before the task is built.
 */
#include "game/tasks/UpgradeFridgeTaskImpl.hpp"

#include "game/gameplay/Gameplay.hpp"

namespace Quelt {

UpgradeFridgeTaskImpl::UpgradeFridgeTaskImpl(Gameplay& gameplay, bool completed)
    : UpgradeTaskImpl(gameplay.OnFridgeUpgrade, completed) {}

std::unique_ptr<UpgradeFridgeTaskImpl> UpgradeFridgeTaskImpl::Deserialize(const Engine::JsonValue& record,
                                                                          Gameplay& gameplay) {
    return std::make_unique<UpgradeFridgeTaskImpl>(gameplay, ReadCompleted(record));
}

} // namespace Quelt
