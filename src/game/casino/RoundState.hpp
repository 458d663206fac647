/*
 * Phases of a round; the table enables its buttons in PlayerTurn.
 */
#pragma once

#include <cstdint>

namespace Quelt::Casino {

enum class RoundState : std::int32_t { Idle = 0, PlayerTurn = 1, DealerTurn = 2, RoundOver = 3 };

} // namespace Quelt::Casino
