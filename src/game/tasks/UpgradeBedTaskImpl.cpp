/*
 * Binds the shared upgrade task to the bed upgrade event and restores it from the saved flag, so a
 * finished task comes back without listening.
 */
#include "game/tasks/UpgradeBedTaskImpl.hpp"

#include "game/gameplay/Gameplay.hpp"

namespace Quelt {

UpgradeBedTaskImpl::UpgradeBedTaskImpl(Gameplay& gameplay, bool completed)
    : UpgradeTaskImpl(gameplay.OnBedUpgrade, completed) {}

std::unique_ptr<UpgradeBedTaskImpl> UpgradeBedTaskImpl::Deserialize(const Engine::JsonValue& record,
                                                                    Gameplay& gameplay) {
    return std::make_unique<UpgradeBedTaskImpl>(gameplay, ReadCompleted(record));
}

} // namespace Quelt
