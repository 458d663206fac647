#include "game/unlocks/MoneyUnlockRequirement.hpp"

#include "game/gameplay/Gameplay.hpp"

namespace Quelt {

// Judged on the rules object the requirement was made for; the argument is the same one.
bool MoneyUnlockRequirement::IsMet(Gameplay& /*judged*/) const {
    return gameplay->GameState().Money >= minimalMoney;
}

std::string MoneyUnlockRequirement::GetNotificationText() const {
    return Gameplay::GetMoneyString(minimalMoney, true, false, false, true);
}

} // namespace Quelt
